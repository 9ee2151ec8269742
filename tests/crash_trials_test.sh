#!/usr/bin/env bash
# Crash trials, a few kills for every rewrite (fixed seed); a large count is run by hand:
#   python3 tests/crash_trials.py build/bin tests/fixtures 0     (a kill at every operation)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exec python3 "$here/crash_trials.py" "$1" "$here/fixtures" 3 1
