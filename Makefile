# make run  : install what is missing, build, start Penrook
# make test : install what is missing, build, run every test through ctest
# make sanitize, make tsan, make fuzz: the sanitizer and fuzz runs (clang),
#             each in a build tree of its own
BUILD ?= build
JOBS  ?= $(shell nproc)
BUILD_TYPE ?= RelWithDebInfo

.PHONY: all deps configure build run test bench clean package package-test sanitize tsan fuzz

all: build

deps:
	@scripts/install-deps

configure: deps
	@[ -f $(BUILD)/CMakeCache.txt ] || cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/penrook

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=$${QT_QPA_PLATFORM:-offscreen} ctest --output-on-failure -j $(JOBS)

# One table of the core's times and memory beside those of GNU diction and
# style, which it installs first (without them their rows read n/a). With
# Google Benchmark flags in BENCH_ARGS the benchmarks run plainly instead, e.g.
# BENCH_ARGS=--benchmark_filter=BM_ for the small ones outside the table.
# The figures are those of a release build, made in a tree of its own.
BENCH_BUILD ?= build-release
bench: deps
	@scripts/install-deps bench || echo "diction could not be installed: its rows read n/a"
	@[ -f $(BENCH_BUILD)/CMakeCache.txt ] || cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release
	@cmake --build $(BENCH_BUILD) -j $(JOBS) --target penrook_bench
	$(BENCH_BUILD)/bench/penrook_bench $(BENCH_ARGS)

# The Debian package penrook_<version>_<arch>.deb, built by CPack from the
# install rules and left in this folder.
package: build
	@rm -f penrook_*.deb $(BUILD)/penrook_*.deb
	cd $(BUILD) && cpack
	mv $(BUILD)/penrook_*.deb .

# Extracts the package and checks its files and that the program in it starts.
package-test: package
	tests/install/check-install.sh --deb penrook_*.deb $(BUILD)/tests/libpenrook_startup_probe.so

clean:
	rm -rf $(BUILD)

# ---- Sanitizer and fuzz runs, built with clang in trees of their own.
FUZZ_SECONDS ?= 60
CLANG_CMAKE = -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=None \
  -DCMAKE_CXX_FLAGS="-O1 -gline-tables-only" -DPENROOK_BUILD_BENCH=OFF
SAN_ENV = ASAN_OPTIONS=detect_stack_use_after_return=1:strict_string_checks=1 \
  UBSAN_OPTIONS=print_stacktrace=1 QT_QPA_PLATFORM=offscreen

sanitize: deps
	@[ -f build-asan/CMakeCache.txt ] || cmake -S . -B build-asan $(CLANG_CMAKE) -DPENROOK_SANITIZE=address,undefined
	@$(SAN_ENV) cmake --build build-asan -j $(JOBS)
	# The install test loads a probe library ahead of the installed program,
	# which the address sanitizer's runtime refuses; the plain build runs it.
	cd build-asan && $(SAN_ENV) ctest --output-on-failure -j $(JOBS) -E '^install_rules$$'

tsan: deps
	@[ -f build-tsan/CMakeCache.txt ] || cmake -S . -B build-tsan $(CLANG_CMAKE) -DPENROOK_SANITIZE=thread
	@cmake --build build-tsan -j $(JOBS) --target penrook_core_tests
	cd build-tsan && TSAN_OPTIONS=halt_on_error=1 ctest --output-on-failure -j $(JOBS) -R '^(RunTest|RunStress)\.'

fuzz: deps
	@[ -f build-fuzz/CMakeCache.txt ] || cmake -S . -B build-fuzz $(CLANG_CMAKE) -DPENROOK_SANITIZE=address,undefined -DPENROOK_FUZZ=ON
	@cmake --build build-fuzz -j $(JOBS) --target penrook_fuzz penrook_core_tests
	@scripts/fuzz build-fuzz $(FUZZ_SECONDS)
