# The two entry points: `make run` builds and starts the editor in a window,
# `make test` builds and runs every test (plain and sanitized builds).
JOBS ?= $(shell nproc)

.PHONY: run test build setup bench fuzz screenshots clean

setup:
	@sh tools/setup.sh

build: setup
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build -j $(JOBS)

run: build
	cd run && ../build/zirpen

test: setup
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build -j $(JOBS)
	cd build && ctest --output-on-failure -j $(JOBS)
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DZIRPEN_SANITIZE=ON
	cmake --build build-asan -j $(JOBS)
	cd build-asan && ctest --output-on-failure -j $(JOBS)

bench: build
	./build/zirpen_bench

clean:
	rm -rf build build-asan build-fuzz

FUZZ_SECONDS ?= 600
fuzz: setup
	cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang -DZIRPEN_FUZZ=ON -DBUILD_TESTING=OFF
	cmake --build build-fuzz -j $(JOBS) --target xload_fuzz xload_seeds voc_fuzz
	rm -rf build-fuzz/corpus && mkdir -p build-fuzz/corpus/xload build-fuzz/corpus/xload-seeds build-fuzz/corpus/voc
	./build-fuzz/xload_seeds build-fuzz/corpus/xload-seeds
	./build-fuzz/xload_fuzz -max_total_time=$(FUZZ_SECONDS) build-fuzz/corpus/xload build-fuzz/corpus/xload-seeds
	./build-fuzz/voc_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=70000 build-fuzz/corpus/voc

screenshots: build
	sh tools/screenshots.sh build
