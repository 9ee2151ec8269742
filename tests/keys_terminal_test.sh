#!/usr/bin/env bash
# End-to-end tests in a real terminal (tmux) of what the keyboard and the terminal do
# around the questions: keys typed ahead across a hand-over, a key and Return at a key
# pause, Ctrl-Z and fg, and the terminal closed while a correction waits to be written.
set -euo pipefail
bin=$(cd "$1" && pwd)
fixtures="$(cd "$(dirname "$0")" && pwd)/fixtures"
. "$(dirname "$0")/terminal_test_support.sh"
passed=0

# A fresh work directory from a fixture (SIJI.DAT holding the instruction when given),
# and a session running the command in it.
start() {  # name fixture command [instruction]
  rm -rf "${dir:?}/$1"
  cp -r "$fixtures/$2" "$dir/$1"
  [ -z "${4:-}" ] || printf '%s\r\n' "$4" > "$dir/$1/SIJI.DAT"
  session="km_keys_$1_$$"
  tmux new-session -d -s "$session" -x 80 -y 25 \
    "cd '$dir/$1' && KM_DELAY_UNIT_US=0 KM_CLOCK='2026-12-20 10:00:00' KM_SCREEN_LOG='$dir/$1.log' $3; echo \"EXIT=\$?\" > '$dir/$1.status'; sleep 5"
}
keys() { tmux send-keys -t "$session" -- "$@"; }
# The number of screens a program logged at its reads, and the nth of them.
logged() { grep -c "^--- screen $2" "$dir/$1.log" 2>/dev/null || true; }
logged_at_least() { [ "$(logged "$1" "$2")" -ge "$3" ]; }
screen_logged() {  # name program n
  awk -v head="--- screen $2" -v n="$3" '/^--- screen/ { i += ($0 == head) } $0 != head && i == n' \
    "$dir/$1.log"
}

# 1. "7", Return, Return typed at once at KM2's main menu: the second Return reaches KM4,
#    whose menu 7 takes it as the empty answer and goes back to the main menu.
start ahead work "'$bin/KM2' 山田 2 1"
expect "希望する作業の番号を入れてリターンして下さい。"
keys 7 Enter Enter
wait_until logged_at_least ahead KM4 2 || fail "the Return typed ahead did not reach KM4"
expect "希望する作業の番号を入れてリターンして下さい。"
shows "希望する作業のメニュー番号を入れて下さい。" && fail "menu 7 still asks"
passed=$((passed + 1))

# 2. A key and Return at once at a key pause: the Return goes with the key, and the next
#    question (the name length) waits for its own answer.  Had the Return answered it, the
#    main menu would have followed it in the log, and "2" and Return would not reach the
#    question after it.
start pause names "'$bin/KM2' 山田 2 1" 0
expect "希望する作業の番号を入れてリターンして下さい。"
keys 2 Enter
expect "画面を確認されたら何かキーを押して下さい"
keys x Enter
expect "名前の文字数はいくつですか。？"
keys 2 Enter                 # the question takes its answer as usual
expect "使用する漢字の画数の指定をコンピュータにさせますか？"
[ "$(logged pause KM2)" -eq 4 ] || fail "screens logged: $(logged pause KM2), not 4"
screen_logged pause KM2 3 | grep -qF "名前の文字数はいくつですか。？" ||
  fail "the Return answered the name length"
passed=$((passed + 1))

# 3. Ctrl-Z gives the terminal back to the shell; fg takes it again (raw mode) and draws
#    the whole screen anew.
rm -rf "$dir/stop"; cp -r "$fixtures/work" "$dir/stop"
session="km_keys_stop_$$"
tmux new-session -d -s "$session" -x 80 -y 25 "bash --norc --noprofile -i"
keys "cd '$dir/stop' && KM_DELAY_UNIT_US=0 KM_CLOCK='2026-12-20 10:00:00' '$bin/KM2' 山田 2 1" Enter
expect "希望する作業の番号を入れてリターンして下さい。"
before=$(screen)
keys C-z
expect "Stopped"
[ "$(tmux display -p -t "$session" '#{alternate_on}')" = 0 ] || fail "alternate screen left on at the stop"
tty=$(tmux display -p -t "$session" '#{pane_tty}')
keys "fg" Enter
shows_before() { [ "$(screen)" = "$before" ]; }
wait_until shows_before || fail "the screen was not drawn again after fg"
[[ " $(stty -F "$tty" -a) " == *[[:space:]]-icanon[[:space:]]* ]] || fail "raw mode not set again after fg"
keys 8 Enter
expect "お疲れさまでした。山田家用"
passed=$((passed + 1))

# 4. The terminal closes (SIGHUP) after a deletion confirmed in menu 7: the deletion is
#    written as at end of input.
start hangup dictionary_menu "'$bin/KM4' 山田 2 1"
expect "希望する作業のメニュー番号を入れて下さい。"
keys 1 Enter
expect "画面を確認されたら何かキーを押して下さい"
keys Enter
expect "上の中から作業内容を選択し"
keys 1 Enter
expect "この作業を止めるときは、何も打たないでリターンしてください。"
keys 那 Enter
expect "このデータの修正あるいは削除をしますか？"
keys 9 Enter
expect "さらに、修正あるいは、削除する字があれば入れて下さい。"
tmux kill-session -t "$session"
dictionary="$dir/hangup/小辞典.DAT"
holds() { local text; text=$(iconv -f CP932 -t UTF-8 "$dictionary") && grep -q "^\"$1\"" <<<"$text"; }
deleted() { ! holds 那; }
wait_until deleted || { echo "the deletion was lost"; exit 1; }
holds 利 || { echo "the dictionary lost 利"; exit 1; }
passed=$((passed + 1))

echo "$passed passed, 0 failed"
