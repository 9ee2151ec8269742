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

.PHONY: all deps build programs run test test-asan fuzz fuzz-build install data bench format clean

all: build

# Installs what a fresh Debian machine lacks (as root); says what is missing otherwise.
deps:
	@sh tools/ensure_deps.sh

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

# The four programs only, quietly: the progress lines of the build go to
# $(BUILD)/programs.log, its errors and warnings (standard error) to the screen.
programs: deps
	@[ -x $(BUILD)/bin/KM ] || echo "プログラムを作っています（初めては数分かかります）…"
	@[ -f $(BUILD)/CMakeCache.txt ] || cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target KM KM2 KM3 KM4 >$(BUILD)/programs.log

# Creates work/ from the delivered files once, whole or not at all; a user's files are
# never overwritten.  KM checks the files every start reads and offers to copy missing
# delivered ones back before it opens the work; it shows on its first screen that work/
# was made.  A normal end and the end of input (status 3) are no errors of make.
run: programs
	@if [ -e work ] && [ ! -d work ]; then echo "work はフォルダでなくファイルです。別の名前に移してから、もう一度 make run として下さい。" >&2; exit 2; fi
	@notice=; if [ ! -d work ]; then \
	  rm -rf .work.new && cp -r data .work.new && \
	  rm -f .work.new/README.md .work.new/REPORT* .work.new/.gitattributes && \
	  mv -T .work.new work || exit 2; notice="work/ を作成しました。"; fi; \
	cd work || exit 2; \
	copied=$$("$(abspath $(BUILD))/bin/KM" --check-work) || exit $$?; \
	if [ -z "$$notice" ]; then notice=$$copied; elif [ -n "$$copied" ]; then \
	  notice=$$(printf '%s\n%s' "$$notice" "$$copied"); fi; \
	KM_START_NOTICE="$$notice" "$(abspath $(BUILD))/bin/KM"; status=$$?; \
	[ $$status -eq 0 ] || [ $$status -eq 3 ] || exit $$status

test: build
	@sh tools/ensure_deps.sh test
	@sh tools/check_format.sh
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
# and the manual (`make install PREFIX=/some/where` for another place).  Only the programs
# are built for it; the last lines say where nazuke went and how PATH finds it.
PREFIX ?= $(HOME)/.local
install: programs
	cmake --install $(BUILD) --prefix "$(PREFIX)"

data:
	sh tools/fetch_sources.sh && python3 tools/gen_data.py

bench: build
	$(BUILD)/bin/km_bench

# Formats every C++ source file by the root's .clang-format (make test checks it).
format:
	@sh tools/check_format.sh --fix

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
