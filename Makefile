# Set-up, build, test and run on Debian 12. `make test` and `make run` install what is missing first.
# SANITIZE=1 selects the clang build with AddressSanitizer and UBSan (its own build folder): CI runs
# the README's test command with it, so one compilation serves the tests, the sanitizers, the
# benchmarks (which CI runs briefly as a check) and the fuzz targets (linked beside the tests).
# The plain build uses the system's compiler (g++ on Debian).
SANITIZE ?=
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

ifeq ($(SANITIZE),1)
BUILD ?= build-asan
CONFIG_FLAGS = -DCMAKE_BUILD_TYPE=Debug -DBKW_SANITIZE=ON -DBKW_BUILD_BENCH=ON -DBKW_BUILD_FUZZ=ON \
	-DBKW_SHARED_LIBS=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
TEST_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:check_initialization_order=1:strict_init_order=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
else
BUILD ?= build
CONFIG_FLAGS =
TEST_ENV =
endif

.PHONY: deps configure build test run clean

deps:
	./scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -G Ninja $(CONFIG_FLAGS) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen $(TEST_ENV) ctest --output-on-failure -j $(JOBS)

run: build
	./$(BUILD)/src/app/orvane

clean:
	rm -rf build build-asan
