#!/usr/bin/env bash
# The installed command in a real terminal (tmux): a first start shows on KM's first
# screen that the work folder was made; a later start that finds a file missing asks on
# the terminal whether to copy it back, takes the answer typed there, and KM's first
# screen then says what was copied.
set -euo pipefail
build=$(cd "$1/.." && pwd)
. "$(dirname "$0")/terminal_test_support.sh"
home="$dir/home"
mkdir "$home"
env -i PATH=/usr/bin:/bin HOME="$home" cmake --install "$build" --prefix "$home/.local" >/dev/null
work="$home/.local/share/nazuke/work"
fail() { echo "FAIL: $1"; echo "--- screen:"; screen; exit 1; }

start() {  # start NAME: nazuke of the temporary user in a session of its own
  session="km_install_$1_$$"
  tmux new-session -d -s "$session" -x 80 -y 25 \
    "cd '$dir' && env -i PATH=/usr/bin:/bin HOME='$home' TERM=xterm-256color LANG=C.UTF-8 KM_DELAY_UNIT_US=0 '$home/.local/bin/nazuke'; echo \"EXIT=\$?\" > '$dir/$1.status'; sleep 5"
}
# True when the screen shows the text, rows joined: the long paths wrap.
shows_joined() {
  local text
  text=$(screen) || return 1
  text=${text//$'\n'/}
  [[ "$text" == *"$1"* ]]
}
ended_with() { [ "$(cat "$dir/$2.status" 2>/dev/null)" = "EXIT=$1" ]; }

start first
expect "お子さんの姓（苗字）を全角文字で入れてリターンして下さい。"
shows_joined "作業フォルダ $work を作りました。" || fail "the new work folder is not said on the first screen"
tmux send-keys -t "$session" C-d
wait_until ended_with 3 first || fail "the first start did not end with the end of input"

rm "$work/LA.DAT"
start declined
expect "コピーするなら１を、しないなら何も打たないでリターンして下さい。"
shows "LA.DAT" || fail "the missing file is not named"
tmux send-keys -t "$session" Enter
wait_until ended_with 2 declined || fail "a declined copy did not end with status 2"
shows_joined "作業フォルダ $work に、作業に要る次のファイルがありません。  LA.DAT配布のデータ $home/.local/share/nazuke/data にあるものは、nazuke で作業を開くと" ||
  fail "no report after the refusal"
[ ! -e "$work/LA.DAT" ] || fail "LA.DAT was copied though the copy was declined"

start copied
expect "コピーするなら１を、しないなら何も打たないでリターンして下さい。"
tmux send-keys -t "$session" 1 Enter
expect "お子さんの姓（苗字）を全角文字で入れてリターンして下さい。"
shows "LA.DAT を配布のデータからコピーしました。" || fail "the copy is not said on KM's first screen"
cmp -s "$work/LA.DAT" "$home/.local/share/nazuke/data/LA.DAT" || fail "LA.DAT was not copied"
tmux send-keys -t "$session" C-d
wait_until ended_with 3 copied || fail "KM did not end with the end of input"
echo "install terminal test passed"
