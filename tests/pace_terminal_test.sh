#!/usr/bin/env bash
# End-to-end tests in a real terminal (tmux) of the pace of the screens at the delivered
# delay unit (no KM_DELAY_UNIT_US) and the standard speed of the fixtures: a key pressed
# while a screen is drawn finishes it at once and is not taken as an answer, and a key
# ends the closing screen (about 35 seconds otherwise).
set -euo pipefail
bin=$(cd "$1" && pwd)
fixtures="$(cd "$(dirname "$0")" && pwd)/fixtures"
. "$(dirname "$0")/terminal_test_support.sh"
keys() { tmux send-keys -t "$session" -- "$@"; }
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

start() {  # name fixture instruction program
  cp -r "$fixtures/$2" "$dir/$1"
  printf '%s\r\n' "$3" >"$dir/$1/SIJI.DAT"
  session="km_pace_$1_$$"
  tmux new-session -d -s "$session" -x 80 -y 25 \
    "cd '$dir/$1' && KM_CLOCK='2026-12-20 10:00:00' '$bin/$4' 山田 2 1; echo \"EXIT=\$?\" > '$dir/$1.status'; sleep 30"
}

# 1. Menu 3: the review's opening line stays for a long pause (about 5 seconds) before the
#    first name.  A key finishes it at once; the question of the name that follows holds
#    no answer typed.
start review candidates 3 KM3
expect "画面を確認されたら何かキーを押して下さい"
keys x
expect "どの候補群に入っている名前を検討しますか？"
keys 3 Enter
expect "第３候補群の名はこれで全てです。"
keys x
expect "ではこれから第３候補群に入っている名前の検討をして下さい。"
begin=$(now_ms)
keys 1
expect "移し変えますか"
elapsed=$(( $(now_ms) - begin ))
[ "$elapsed" -lt 2000 ] || fail "the review's screen took $elapsed ms after the key"
last=$(screen | grep -v '^$' | tail -n 1)
[ "$last" = "読みを決めるなら6を、作業をお開きにするなら900を打ってリターンしてください。" ] ||
  fail "the key went into the answer: $last"
review_ms=$elapsed

# 2. The closing screen of menu 8 ends at a key; its reminder stays in the terminal.
start closing work 8 KM4
expect "お疲れさまでした。"
begin=$(now_ms)
keys x
wait_until test -s "$dir/closing.status" || fail "the closing screen went on after the key"
elapsed=$(( $(now_ms) - begin ))
[ "$(cat "$dir/closing.status")" = "EXIT=0" ] || fail "status $(cat "$dir/closing.status")"
[ "$elapsed" -lt 3000 ] || fail "the closing screen took $elapsed ms after the key"
expect "最後の最後にくどいのですが"
echo "pace terminal test passed (review $review_ms ms, closing $elapsed ms after the key)"
