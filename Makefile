# Every target first installs what is missing (Debian 12, through apt-get), then configures
# and builds. Build folders: build/ (optimised, with debug info), build-asan/ (sanitizers) and
# build-fuzz/ (the core's fuzz targets, built with clang and libFuzzer).
BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
# Seconds each fuzz target runs: "make fuzz" for a real search, "make test" a short one.
FUZZ_SECONDS      ?= 300
FUZZ_TEST_SECONDS ?= 15
# Memory one fuzz target may take (resident set, MB): more is a finding, not a slow run.
FUZZ_RSS_MB       ?= 1024
FUZZ_TARGETS := LaadBestandFuzz DecodeerFuzz SchrijversFuzz CsvFuzz SpoorFuzz
JOBS       ?= $(shell nproc)
CMAKE_GEN  := -G Ninja

.PHONY: all deps configure build run package test test-main test-asan test-fuzz fuzz fuzz-build fuzz-run bench screenshots clean

all: build

deps:
	@bash scripts/install-deps.sh

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD)/bin && ./korvain9

# The Debian package korvain9_<version>_<arch>.deb, in $(BUILD)/.
package: build
	cmake --build $(BUILD) --target package

# The package's own tests (built, unpacked, validated and started) run among the main tests.
test: test-main test-asan test-fuzz

test-main: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

$(ASAN_BUILD)/build.ninja: | deps
	cmake -S . -B $(ASAN_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DKORVAIN_SANITIZE=ON -DKORVAIN_BENCH=OFF \
	  -DKORVAIN_EXTERNE_TESTS=OFF

# Without the tests labelled "extern", whose subject is another program (LibreOffice, bash's
# completion, the package and its manual pages, the programs on an X server): there the
# sanitizers add little to the main run and the in-process tests, at a great cost in time.
test-asan: deps $(ASAN_BUILD)/build.ninja
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS) -LE extern

$(FUZZ_BUILD)/build.ninja: | deps
	cmake -S fuzz -B $(FUZZ_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++

fuzz-build: deps $(FUZZ_BUILD)/build.ninja
	cmake --build $(FUZZ_BUILD) -j $(JOBS)

# Each target starts from the seeds in fuzz/corpus and keeps what it finds in its own corpus
# under the build folder; a crash, a leak or a hang stops the run with its input saved in
# $(FUZZ_BUILD)/artifacts and fails the make. The targets run side by side, one per core
# ("fuzz" and "test-fuzz" run them with -j $(JOBS)), each with its output kept together.
FUZZ_RUNS := $(addprefix fuzz-run-,$(FUZZ_TARGETS))
.PHONY: $(FUZZ_RUNS)

fuzz-run: $(FUZZ_RUNS)

$(FUZZ_RUNS): fuzz-run-%:
	@mkdir -p $(FUZZ_BUILD)/artifacts $(FUZZ_BUILD)/corpus/$*
	@echo "== $*, $(FUZZ_SECONDS) s"
	@$(FUZZ_BUILD)/$* -max_total_time=$(FUZZ_SECONDS) -timeout=10 -max_len=16384 \
	  -rss_limit_mb=$(FUZZ_RSS_MB) -malloc_limit_mb=$(FUZZ_RSS_MB) \
	  -print_final_stats=1 -artifact_prefix=$(FUZZ_BUILD)/artifacts/$*- \
	  $(FUZZ_BUILD)/corpus/$* fuzz/corpus/$*

fuzz: fuzz-build
	@$(MAKE) --no-print-directory -j $(JOBS) --output-sync=target fuzz-run

test-fuzz: fuzz-build
	@$(MAKE) --no-print-directory -j $(JOBS) --output-sync=target fuzz-run \
	  FUZZ_SECONDS=$(FUZZ_TEST_SECONDS)

# The pictures in packaging/screenshots, taken from the built program by the tests that
# otherwise leave them in the build folder: the main window with the radio simulator's radio
# read in, the main window and the general settings under a dark desktop theme and in English,
# the ledger's window, the ports' window and the fleet window after a run of two simulated radios.
screenshots: build
	KORVAIN_SCHERMAFDRUK_MAP=$(CURDIR)/packaging/screenshots \
	  KORVAIN_SCHERMAFDRUK_VENSTERS=hoofdvenster,algemeen \
	  ctest --test-dir $(BUILD) --output-on-failure \
	  -R '^(EindTotEind\.|vensters_donker$$|vensters_engels$$|WerkplaatsMenu\.)'

# Only the benchmark programs: the folder also holds build directories named bench_*.
bench: build
	cmake --build $(BUILD) --target benchmarks -j $(JOBS)
	@set -e; for b in $(BUILD)/bench/bench_*; do \
	  if [ -f "$$b" ] && [ -x "$$b" ]; then echo "== $$b"; "$$b"; fi; \
	done

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
