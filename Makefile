# make run  : install what is missing, build, start Penrook
# make test : install what is missing, build, run every test through ctest
BUILD ?= build
JOBS  ?= $(shell nproc)
BUILD_TYPE ?= RelWithDebInfo

.PHONY: all deps configure build run test bench clean package package-test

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
bench: build
	@scripts/install-deps bench || echo "diction could not be installed: its rows read n/a"
	$(BUILD)/bench/penrook_bench $(BENCH_ARGS)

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
