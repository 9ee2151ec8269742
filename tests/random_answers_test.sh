#!/usr/bin/env bash
# Random answers to every program over the delivered data (fixed seeds).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exec python3 "$here/random_answers.py" "$1" "$here/../data" 0 40
