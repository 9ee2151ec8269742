#!/usr/bin/env bash
# End-to-end test in a real terminal (tmux) of one session per work folder: the work open
# in one window, the suite started again on the same folder in a second window says so in
# plain words, stays out of the folder, and leaves the first window's work going.  Once the
# first window ends its work, the second can open it.
set -euo pipefail
bin=$(cd "$1" && pwd)
fixtures="$(cd "$(dirname "$0")" && pwd)/fixtures"
. "$(dirname "$0")/terminal_test_support.sh"
cp -r "$fixtures/work" "$dir/work"

window() {  # name command
  tmux new-session -d -s "km_lock_$1_$$" -x 80 -y 25 \
    "cd '$dir/work' && KM_DELAY_UNIT_US=0 KM_CLOCK='2026-12-20 10:00:00' $2; echo \"EXIT=\$?\"; sleep 30"
}

# The first window: the main menu of KM2, then menu 4 in KM3 (a hand-over).
window first "'$bin/KM2' 山田 2 1"
session="km_lock_first_$$"
expect "希望する作業の番号を入れてリターンして下さい。"
tmux send-keys -t "$session" 4 Enter
expect "画面を確認されたら何かキーを押して下さい"
first_pid=$(tmux list-panes -t "$session" -F '#{pane_pid}')
holder=$(pgrep -P "$first_pid" KM3 || true)
[ -n "$holder" ] || fail "no KM3 runs in the first window"
state=$(cd "$dir/work" && ls -l --time-style=+%s.%N)

# The second window: KM, as a parent starts the work.
window second "'$bin/KM'"
session="km_lock_second_$$"
expect "EXIT=4"
expect "この作業フォルダの作業は、別のウィンドウで開かれています。"
expect "プロセス番号　$holder（KM3）"
shows "姓（苗字）" && fail "the second window asked for the family name"
[ "$(cd "$dir/work" && ls -l --time-style=+%s.%N)" = "$state" ] || fail "a file of the folder changed"

# The first window goes on as before, and ends the work with 8.
session="km_lock_first_$$"
back_at_menu() {
  shows "希望する作業の番号を入れてリターンして下さい。" && return 0
  tmux send-keys -t "$session" Enter  # through the pauses of the list
  sleep 0.2
  return 1
}
wait_until back_at_menu || fail "the first window did not come back to the main menu"
tmux send-keys -t "$session" 8 Enter
expect "EXIT="

# Now the folder is free: the suite opens it in a new window.
window third "'$bin/KM'"
session="km_lock_third_$$"
expect "お子さんの姓（苗字）を全角文字で入れてリターンして下さい。"
echo "session lock terminal test: passed"
