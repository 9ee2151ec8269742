#!/usr/bin/env bash
# The delivered files of the data generator, read and written again through the modules of
# the suite that own them, come out byte for byte the same (tests/work_files.py).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exec python3 "$here/work_files.py" "$1/km_work_files" "$here/../data"
