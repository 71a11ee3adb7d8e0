# The two entry points: `make run` builds and starts the editor in a window,
# `make test` builds and runs every test (plain and sanitized builds, then
# the web page in Chromium).
JOBS ?= $(shell nproc)

# The page in Debian's Chromium, headless, against the native editor's
# headless host: every *.test.js in tests/web/, four at a time (they mostly
# wait for the page).
WEB_CHECKS = node --test --test-reporter=spec --test-concurrency=4 tests/web/

# Every build folder is a Ninja build (tools/setup.sh installs ninja-build);
# one made by an older checkout with make's generator is configured anew.
# Use: $(call configure,FOLDER) OPTIONS...
configure = if [ -f $(1)/CMakeCache.txt ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' $(1)/CMakeCache.txt; \
	then rm -rf $(1)/CMakeCache.txt $(1)/CMakeFiles; fi; cmake -S . -B $(1) -G Ninja

.PHONY: run test build setup bench fuzz screenshots clean install package web web-run web-test

setup:
	@sh tools/setup.sh

build: setup
	$(call configure,build) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build -j $(JOBS)

# Only what the window needs: the editor, its pictures and samples.
run: setup
	$(call configure,build) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build -j $(JOBS) --target zirpen run_pictures run_samples
	cd run && ../build/zirpen

test: setup
	$(call configure,build) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build -j $(JOBS)
	cd build && ctest --output-on-failure -j $(JOBS)
	$(call configure,build-asan) -DCMAKE_BUILD_TYPE=Debug -DZIRPEN_SANITIZE=ON \
	  -DZIRPEN_GENERATORS_FROM=$(CURDIR)/build
	cmake --build build-asan -j $(JOBS)
	cd build-asan && ctest --output-on-failure -j $(JOBS)
	JOBS=$(JOBS) sh tools/web_build.sh
	$(WEB_CHECKS)

# Installs the editor under PREFIX (DESTDIR is honoured), for example
# `make install PREFIX=$$HOME/.local`; builds only what is installed.
PREFIX ?= /usr/local
install: setup
	$(call configure,build) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build -j $(JOBS) --target zirpen_installed_files
	cmake --install build --prefix "$(PREFIX)"

# The Debian package build-package/zirpen_*.deb, from a Release build of
# only what it holds.
package: setup
	$(call configure,build-package) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
	cmake --build build-package -j $(JOBS) --target zirpen_installed_files
	cd build-package && cpack -G DEB

bench: build
	./build/zirpen_bench

clean:
	rm -rf build build-asan build-fuzz build-package build-web

# The editor in a web page: build-web/page (host/web/README.md); web-run
# serves it on http://localhost:8080/ with the headers it needs. The
# browser's libsndfile and codecs are built once into build-web-deps/.
web: setup
	JOBS=$(JOBS) sh tools/web_build.sh

web-run: web
	python3 host/web/serve.py build-web/page 8080

# The page in Debian's Chromium, headless (WEB_CHECKS above).
web-test: web
	cmake --build build -j $(JOBS) --target zirpen zirpen_sound_encode
	$(WEB_CHECKS)

FUZZ_SECONDS ?= 600
fuzz: setup
	$(call configure,build-fuzz) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang -DZIRPEN_FUZZ=ON -DBUILD_TESTING=OFF
	cmake --build build-fuzz -j $(JOBS) --target xload_fuzz xload_seeds voc_fuzz voc_seeds config_fuzz
	rm -rf build-fuzz/corpus && mkdir -p build-fuzz/corpus/xload build-fuzz/corpus/xload-seeds build-fuzz/corpus/voc build-fuzz/corpus/voc-seeds build-fuzz/corpus/config build-fuzz/corpus/config-seeds
	./build-fuzz/xload_seeds build-fuzz/corpus/xload-seeds
	./build-fuzz/xload_fuzz -max_total_time=$(FUZZ_SECONDS) build-fuzz/corpus/xload build-fuzz/corpus/xload-seeds
	./build-fuzz/voc_seeds build-fuzz/corpus/voc-seeds
	./build-fuzz/voc_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=70000 build-fuzz/corpus/voc build-fuzz/corpus/voc-seeds
	cp run/zirpen.ini tests/shell/fixtures/*.ini build-fuzz/corpus/config-seeds
	./build-fuzz/config_fuzz -max_total_time=$(FUZZ_SECONDS) -dict=fuzz/config.dict build-fuzz/corpus/config build-fuzz/corpus/config-seeds

screenshots: build
	sh tools/screenshots.sh build

# Random input over the editor (tests/monkey/): seeds from SEED on, one
# script each, until SECONDS are over; every failing seed is printed with
# its configuration and script.
SECONDS ?= 600
SEED ?= 1
.PHONY: monkey
monkey: setup
	$(call configure,build) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build -j $(JOBS) --target zirpen_monkey
	./build/zirpen_monkey $(SECONDS) $(SEED)
