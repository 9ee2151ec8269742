#!/bin/sh
# Runs the whole test suite over the sanitizer build in the folder $1 with $2 parallel
# jobs.  A fault that AddressSanitizer or LeakSanitizer finds in any program (the ones the
# tests start in tmux and through hand-overs included) ends that program and leaves its
# report in $1/sanitizer-logs; any report there fails the run.  UndefinedBehaviorSanitizer
# ends the program with status 1 and its report on standard error (the GCC runtime writes
# no log file for it), which fails the test that started it: the tests check how the
# programs end and what they show.
build=$1
jobs=$2
logs="$(cd "$build" && pwd)/sanitizer-logs"
rm -rf "$logs" && mkdir -p "$logs"
ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:abort_on_error=0:log_path=$logs/asan"
UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
# What third-party libraries keep for the life of the process (fontconfig, loaded by the
# PDF sheet) is no leak of ours; the count of what was left out is not written either.
LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")" && pwd)/lsan.supp:print_suppressions=0"
export ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS
status=0
(cd "$build" && ctest --output-on-failure -j "$jobs" -E terminal_test) || status=1
# In a real terminal LeakSanitizer cannot check: its stop of the program at exit, while
# the terminal goes away, makes the kernel send the stopped program SIGHUP and SIGCONT,
# and the check never ends.  The terminal tests run without it.
(cd "$build" && ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0" \
  ctest --output-on-failure -j "$jobs" -R terminal_test) || status=1
# No program of the build may outlive the tests (one that does hangs somewhere).
bin=$(cd "$build/bin" && pwd)
for proc in /proc/[0-9]*; do
  exe=$(readlink "$proc/exe" 2>/dev/null) || continue
  case "$exe" in
    "$bin"/*)
      echo "still running after the tests: ${proc#/proc/} $exe" >&2
      kill -9 "${proc#/proc/}" 2>/dev/null
      status=1
      ;;
  esac
done
python3 -m unittest discover -s tools -p 'test_*.py' || status=1
if [ -n "$(ls -A "$logs")" ]; then
  for f in "$logs"/*; do
    echo "=== $f"
    cat "$f"
  done
  echo "The sanitizers reported faults (above)." >&2
  status=1
fi
exit $status
