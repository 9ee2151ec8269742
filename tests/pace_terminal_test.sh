#!/usr/bin/env bash
# End-to-end test in a real terminal (tmux) of the pace of the screens at the delivered
# delay unit: a key pressed while a screen is drawn finishes it at once, and a key ends
# the closing screen (about 35 seconds at the standard speed otherwise).
set -euo pipefail
bin=$(cd "$1" && pwd)
fixtures="$(cd "$(dirname "$0")" && pwd)/fixtures"
. "$(dirname "$0")/terminal_test_support.sh"
dir=$(mktemp -d)
session="km_pace_$$"
trap 'tmux kill-server 2>/dev/null || true; rm -rf "$dir"' EXIT
fail() { echo "$1"; echo "--- screen:"; screen; exit 1; }

cp -r "$fixtures/work" "$dir/work"
printf '8\r\n' >"$dir/work/SIJI.DAT"
# The standard speed (35) and the default delay unit: no KM_DELAY_UNIT_US.
tmux new-session -d -s "$session" -x 80 -y 25 \
  "cd '$dir/work' && KM_CLOCK='2026-12-20 10:00:00' '$bin/KM4' 山田 2 1; echo \"EXIT=\$?\" > '$dir/status'; sleep 30"
expect "お疲れさまでした。"
start=$(date +%s%N)
tmux send-keys -t "$session" x
wait_until test -s "$dir/status" || fail "the closing screen went on after the key"
elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))
[ "$(cat "$dir/status")" = "EXIT=0" ] || fail "status $(cat "$dir/status")"
[ "$elapsed_ms" -lt 3000 ] || fail "the closing screen took $elapsed_ms ms after the key"
# The reminder, the last text of the closing screen, stays in the terminal.
expect "最後の最後にくどいのですが"
echo "pace terminal test passed (the closing screen ended $elapsed_ms ms after the key)"
