#!/usr/bin/env bash
# End-to-end test in a real terminal (tmux): the opening program, the main menu of KM2,
# the switch to KM3 and on to the closing screen of KM4, with the family name intact.
set -euo pipefail
bin=$1
fixture=$2
. "$(dirname "$0")/terminal_test_support.sh"
session="km_e2e_$$"
cp -r "$fixture" "$dir/work"
tmux new-session -d -s "$session" -x 80 -y 25 \
  "cd '$dir/work' && KM_DELAY_UNIT_US=0 KM_CLOCK='2026-12-20 10:00:00' '$bin/KM'; echo \"EXIT=\$?\" > '$dir/status'; sleep 5"

keys() { tmux send-keys -t "$session" -- "$1" Enter; }

expect "お子さんの姓（苗字）を全角文字で入れてリターンして下さい。"
keys "山田"
expect "女の子の名前なら２"
keys "2"
expect "「山」の"
for _ in 1 2 3 4 5 6 7 8; do keys ""; sleep 0.1; done
expect "山田家の女の子ベビー　ナヅケミール選択メニュー"
expect "希望する作業の番号を入れてリターンして下さい。"
# A full-width answer is a number too.  Item 4 is served by KM3: its screens are passed
# with Return until KM3 shows the main menu.
keys "４"
expect "画面を確認されたら何かキーを押して下さい"
for _ in $(seq 20); do
  shows "希望する作業の番号を入れてリターンして下さい。" && break
  keys ""
  sleep 0.2
done
expect "山田家の女の子ベビー"
grep -q "^4" "$dir/work/SIJI.DAT" || { echo "SIJI.DAT does not hold 4"; exit 1; }
# Back to KM2 with item 2: menu 2 asks KM3 for the method diagram, KM3 hands back with 15.
keys "2"
expect "┏山"
expect "画面を確認されたら何かキーを押して下さい"
keys ""
expect "画数条件表は"
grep -q "^15" "$dir/work/SIJI.DAT" || { echo "SIJI.DAT does not hold 15"; exit 1; }
for _ in $(seq 10); do
  shows "名前の文字数はいくつですか" && break
  keys ""
  sleep 0.2
done
keys ""
expect "山田家の女の子ベビー"
expect "希望する作業の番号を入れてリターンして下さい。"
keys "8"
expect "お疲れさまでした。山田家用"
for _ in $(seq 100); do [ -f "$dir/status" ] && break; sleep 0.1; done
grep -q "EXIT=0" "$dir/status" || { echo "closing did not end normally"; cat "$dir/status"; exit 1; }
grep -q "^0" "$dir/work/SIJI.DAT" || { echo "SIJI.DAT not 0"; exit 1; }

# Ctrl-C in the middle of a question ends the program with the terminal given back.
tmux new-session -d -s "${session}_int" -x 80 -y 25 \
  "trap '' INT; cd '$dir/work' && KM_DELAY_UNIT_US=0 '$bin/KM2' 山田 2 1; echo \"EXIT=\$?\" > '$dir/status2'; sleep 5"
session="${session}_int"
expect "希望する作業の番号を入れてリターンして下さい。"
tmux send-keys -t "$session" "12"
tmux send-keys -t "$session" C-c
for _ in $(seq 100); do [ -f "$dir/status2" ] && break; sleep 0.1; done
[ -f "$dir/status2" ] || { echo "Ctrl-C did not end the program"; exit 1; }
[ "$(tmux display -p -t "$session" '#{alternate_on}')" = 0 ] || { echo "alternate screen left on"; exit 1; }
tmux kill-session -t "$session" 2>/dev/null || true
session="${session%_int}"

# A terminal smaller than 80x25 is told so; made large enough, it shows the question.
tmux new-session -d -s "${session}_small" -x 60 -y 20 \
  "cd '$dir/work' && KM_DELAY_UNIT_US=0 '$bin/KM2' 山田 2 1; sleep 5"
session="${session}_small"
expect "端末の大きさが足りません。"
tmux resize-window -t "$session" -x 80 -y 25 2>/dev/null || tmux resize-pane -t "$session" -x 80 -y 25
expect "希望する作業の番号を入れてリターンして下さい。"
tmux kill-session -t "$session" 2>/dev/null || true
session="${session%_small}"
echo "3 passed, 0 failed"
