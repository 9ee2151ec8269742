#!/usr/bin/env bash
# End-to-end test in a real terminal (tmux): from the main menu of KM2 to menu 1 in KM, a
# reading typed in hiragana, a writing of its list registered, back to KM2's main menu, and
# the name seen in the listing of menu 4 (KM3).
set -euo pipefail
bin=$(cd "$1" && pwd)
fixture="$(cd "$(dirname "$0")" && pwd)/fixtures/menu1"
. "$(dirname "$0")/terminal_test_support.sh"
command -v iconv >/dev/null || { echo "iconv is missing"; exit 1; }
session="km_menu1_$$"
cp -r "$fixture" "$dir/work"
printf '0\r\n' > "$dir/work/SIJI.DAT"  # start at the main menu
tmux new-session -d -s "$session" -x 80 -y 25 \
  "cd '$dir/work' && KM_DELAY_UNIT_US=0 KM_CLOCK='2026-12-20 10:00:00' '$bin/KM2' 山田 2 1; echo \"EXIT=\$?\" > '$dir/status'; sleep 5"

keys() { tmux send-keys -t "$session" -- "$1" Enter; sleep 0.2; }

expect "希望する作業の番号を入れてリターンして下さい。"
keys "1"
expect "名前の読みを、ひらがなかカタカナで入れてリターンして下さい。"
keys "ゆか"
expect "「ユカ」と読む男の子の名前の書き方です。"
expect "(   1) 由花    5  7          20     10     10     12  女の子の名前"
expect "検討する名前の番号を打ってリターンしてください。"
keys "1"
expect "今の名前の例にある女の子の名前です。"
expect "【由】"
expect "この名前を山田家の男の子の名前の候補にしますか？"
keys "1"
expect "「由花」を名前の候補表の第３候補群に入れました。"
keys ""
expect "検討する名前の番号を打ってリターンしてください。"
keys "900"
expect "希望する作業の番号を入れてリターンして下さい。"
keys "4"
expect "画面を確認されたら何かキーを押して下さい"
keys ""
expect "第３候補群に入っている男の子の名前の候補を紹介します。"
expect "由花     5    7"

table=$(iconv -f CP932 -t UTF-8 "$dir/work/名候補男.DAT")
grep -q '^3,"由",5,5,5,5,"ﾕ","ﾖｼ"' <<<"$table" || { echo "candidate line 1 wrong:"; echo "$table"; exit 1; }
grep -q '^"花",7,7,7,7,"ｶ","ﾊﾅ"' <<<"$table" || { echo "candidate line 2 wrong:"; echo "$table"; exit 1; }

tmux send-keys -t "$session" C-d
for _ in $(seq 100); do [ -f "$dir/status" ] && break; sleep 0.1; done
[ -f "$dir/status" ] || { echo "the program did not end"; exit 1; }
echo "1 passed, 0 failed"
