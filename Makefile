# The two entry points: `make run` builds and starts the editor in a window,
# `make test` builds and runs every test (plain and sanitized builds).
JOBS ?= $(shell nproc)

.PHONY: run test build setup bench screenshots clean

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

screenshots: build
	sh tools/screenshots.sh build
