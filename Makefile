# A thin front for the CMake presets.
SOURCES = $(shell find src tests tools bench -name '*.h' -o -name '*.cpp')
FUZZ_SECONDS ?= 180

.PHONY: all play test bench soak fuzz format lint packages clean

all: build/release/build.ninja
	cmake --build --preset release

play: all
	build/release/bin/ramvel $(ARGS)

test: build/sanitize/build.ninja
	cmake --build --preset sanitize
	ctest --preset sanitize

bench: build/release/build.ninja
	cmake --build --preset release --target ramvel-bench ramvel-window-bench
	build/release/bin/ramvel-bench
	bench/window/measure.sh build/release/bin 1920 1080
	bench/window/measure.sh build/release/bin 2560 1440

soak: build/release/build.ninja build/sanitize/build.ninja
	cmake --build --preset release --target ramvel-soak
	cmake --build --preset sanitize --target ramvel-soak scenarios_tests
	build/release/bin/ramvel-soak campaign
	build/release/bin/ramvel-soak kill
	build/sanitize/bin/ramvel-soak monkey
	build/sanitize/bin/scenarios_tests --gtest_also_run_disabled_tests --gtest_filter='*.DISABLED_*'
	$(MAKE) fuzz

fuzz: build/fuzz/build.ninja
	cmake --build --preset fuzz
	tools/fuzz/run.sh build/fuzz $(FUZZ_SECONDS)

format: packages
	@clang-format -i $(SOURCES)

lint: all
	@clang-format --dry-run --Werror $(SOURCES)
	run-clang-tidy-16 -quiet -p build/release '^$(CURDIR)/(src|tools)/'

build/%/build.ninja: | packages
	cmake --preset $*

packages:
	@tools/install_packages.sh

clean:
	rm -rf build
