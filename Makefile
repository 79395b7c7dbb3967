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

# The Debian package: a Release build of the program alone (no tests), with Debian's hardening
# (fortified functions, stack protector, read-only relocations bound at start), then CPack, then lintian.
PACKAGE_BUILD ?= build-release
HARDENING = -D_FORTIFY_SOURCE=2 -fstack-protector-strong -Wformat
PACKAGE_FLAGS = -DCMAKE_BUILD_TYPE=Release -DBKW_BUILD_TESTS=OFF \
	-DCMAKE_C_FLAGS="$(HARDENING)" -DCMAKE_CXX_FLAGS="$(HARDENING)" \
	-DCMAKE_EXE_LINKER_FLAGS="-Wl,-z,relro -Wl,-z,now"

.PHONY: deps configure build test run package clean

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

package: deps
	./scripts/install-deps scripts/packages-package.txt
	cmake -S . -B $(PACKAGE_BUILD) -G Ninja $(PACKAGE_FLAGS) $(CMAKE_FLAGS)
	cmake --build $(PACKAGE_BUILD) -j $(JOBS)
	cd $(PACKAGE_BUILD) && cpack -G DEB
	lintian $(PACKAGE_BUILD)/orvane_*.deb

clean:
	rm -rf build build-asan $(PACKAGE_BUILD)
