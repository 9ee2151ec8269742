# Thin wrapper over CMake.  `make` builds, `make run` opens the work, `make test` runs every test.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=
ifeq ($(CI),true)
CMAKE_FLAGS += -DKM_WERROR=ON
endif

ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60

.PHONY: all deps build run test test-asan fuzz fuzz-build install data bench clean

all: build

# Installs what a fresh Debian machine lacks (as root); says what is missing otherwise.
deps:
	@sh tools/ensure_deps.sh

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

# Creates work/ from the delivered files once; a user's files are never overwritten.  A
# normal end and the end of input (status 3) are no errors of make.
run: build
	@if [ ! -d work ]; then cp -r data work && rm -f work/README.md work/REPORT* work/.gitattributes; echo "work/ を作成しました。"; fi
	@cd work && "$(abspath $(BUILD))/bin/KM"; status=$$?; [ $$status -eq 0 ] || [ $$status -eq 3 ] || exit $$status

test: build
	@sh tools/ensure_deps.sh test
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	python3 -m unittest discover -s tools -p 'test_*.py'
	@$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=3

# The whole suite again over a build with AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer (its own folder); any report of theirs fails it.
test-asan: deps
	@sh tools/ensure_deps.sh test
	cmake -S . -B $(ASAN_BUILD) $(CMAKE_FLAGS) -DKM_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	sh tools/test_asan.sh $(ASAN_BUILD) $(JOBS)

# The fuzz targets (clang, libFuzzer), each run for FUZZ_SECONDS seconds.
fuzz-build:
	@sh tools/ensure_deps.sh fuzz
	@[ -f $(FUZZ_BUILD)/CMakeCache.txt ] || cmake -S fuzz -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++
	cmake --build $(FUZZ_BUILD) -j $(JOBS)

fuzz: fuzz-build
	sh fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) $(JOBS)

# Installs for one user: the command $(PREFIX)/bin/nazuke, the programs, the delivered data
# and the manual (`make install PREFIX=/some/where` for another place).
PREFIX ?= $(HOME)/.local
install: build
	cmake --install $(BUILD) --prefix "$(PREFIX)"

data:
	sh tools/fetch_sources.sh && python3 tools/gen_data.py

bench: build
	$(BUILD)/bin/km_bench

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
