#!/usr/bin/env bash
# End-to-end test in a real terminal (tmux): from the main menu of KM2 through the search,
# the choice of a combination and of its kanji, to a name registered in 名候補男.DAT.
set -euo pipefail
bin=$(cd "$1" && pwd)
fixture="$(cd "$(dirname "$0")" && pwd)/fixtures/names"
. "$(dirname "$0")/terminal_test_support.sh"
command -v iconv >/dev/null || { echo "iconv is missing"; exit 1; }
session="km_names_$$"
cp -r "$fixture" "$dir/work"
printf '0\r\n' > "$dir/work/SIJI.DAT"  # start at the main menu
tmux new-session -d -s "$session" -x 80 -y 25 \
  "cd '$dir/work' && KM_DELAY_UNIT_US=0 KM_CLOCK='2026-12-20 10:00:00' '$bin/KM2' 山田 2 1; echo \"EXIT=\$?\" > '$dir/status'; sleep 5"

keys() { tmux send-keys -t "$session" -- "$1" Enter; sleep 0.2; }

expect "希望する作業の番号を入れてリターンして下さい。"
keys "2"
expect "画数条件表は「テスト条件表」です。"
keys ""
expect "名前の文字数はいくつですか。？"
keys "2"
expect "使用する漢字の画数の指定をコンピュータにさせますか？"
keys ""
expect "画数の組み合わせは以上です。"
keys ""
expect "合計すると"
keys ""
expect "どの画数の組み合わせの検討をしますか？"
keys ""
expect "検討する画数の組み合せの番号を打ってリターンしてください。"
keys "2"                       # (5,7)
expect "以上の字を画数の指定通りに組み合わせると"
keys ""
expect "この字を山田家の男の子の名前の１番目の 5 画の文字に使いますか？"
expect "【由】"
keys ""                        # not 由
expect "【央】"
keys "1"                       # 央
expect "これで名前の第１字目の文字候補の選択を終わります。"
keys "2"
expect "選択されたのは、以上の 1 字です。"
keys ""
expect "【花】"
keys ""
expect "【希】"
expect "望みの希"
keys "1"                       # 希
expect "これで名前の第２字目の文字候補の選択を終わります。"
keys "2"
expect "選択されたのは、以上の 1 字です。"
keys ""
expect "結局、名前の候補は１つでした。"
keys ""
expect "以上の 1 つの名が候補となっています。"
expect "央希"
keys ""                        # pick among them
expect "この名前を山田家の男の子の名前の候補にしますか？"
keys "1"
expect "名前「央希」の読みを決めて下さい。"
expect "オウキ"
keys "おうき"                  # the reading typed in hiragana
expect "名前の候補選択をとりあえず終わります。"
keys "2"
expect "さらに、名前の候補の選択をしますか？"
keys "900"
expect "希望する作業の番号を入れてリターンして下さい。"

table=$(iconv -f CP932 -t UTF-8 "$dir/work/名候補男.DAT")
grep -q '^3,"央",5,5,5,5,"ｵｳ","ﾅｶ"' <<<"$table" || { echo "candidate line 1 wrong:"; echo "$table"; exit 1; }
grep -q '^"希",7,7,7,7,"ｷ","ﾉｿﾞﾐ","","","","",">望みの希"' <<<"$table" \
  || { echo "candidate line 2 wrong:"; echo "$table"; exit 1; }
[ "$(wc -l <<<"$table")" -eq 3 ] || { echo "not three lines:"; echo "$table"; exit 1; }
grep -q '"央希",""' < <(iconv -f CP932 -t UTF-8 "$dir/work/LA.DAT") || { echo "LA.DAT wrong"; exit 1; }
[ "$(iconv -f CP932 -t UTF-8 "$dir/work/名読男.DAT")" = $'"央希","ｵｳｷ"\r' ] \
  || { echo "名読男.DAT wrong:"; cat -A "$dir/work/名読男.DAT"; exit 1; }

# The main menu takes the input again; ending the input there ends the program normally.
tmux send-keys -t "$session" C-d
for _ in $(seq 100); do [ -f "$dir/status" ] && break; sleep 0.1; done
[ -f "$dir/status" ] || { echo "the program did not end"; exit 1; }
[ "$(tmux display -p -t "$session" '#{alternate_on}')" = 0 ] || { echo "alternate screen left on"; exit 1; }
echo "1 passed, 0 failed"
