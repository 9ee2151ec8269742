#!/usr/bin/env bash
# Installation for one user: the build is installed into a temporary prefix, and the
# installed command, started from elsewhere with a temporary HOME, makes the user's work
# folder from the installed data, opens the work there (KM hands over to the installed KM2
# and KM4) and never overwrites the user's files on a later start.
set -euo pipefail
build=$(cd "$1/.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix="$tmp/prefix"
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/nazuke libexec/nazuke/KM libexec/nazuke/KM2 libexec/nazuke/KM3 libexec/nazuke/KM4 \
  share/nazuke/data/辞書.DAT share/nazuke/data/基本辞書男.DAT share/doc/nazuke/manual.md \
  share/man/man1/nazuke.1; do
  [ -e "$prefix/$f" ] || fail "not installed: $f"
done
[ ! -e "$prefix/share/nazuke/data/README.md" ] || fail "the data folder's README is installed as data"
grep -q 'マニュアル: '"$prefix"'/share/doc/nazuke/manual.md' <("$prefix/libexec/nazuke/KM2" --help) ||
  fail "KM2 --help does not name the installed manual"

# Opens the work: family name 佐藤, a girl, the eight stroke counts as proposed, then item
# 8 of the main menu (KM4's closing screen ends with status 0).
answers=$'佐藤\n2\n\n\n\n\n\n\n\n\n8\n'
run() {  # run HOME XDG_DATA_HOME: the installed command from another directory, scripted
  (cd "$tmp" && printf '%s' "$answers" |
    env -i PATH=/usr/bin:/bin HOME="$1" ${2:+XDG_DATA_HOME="$2"} KM_DELAY_UNIT_US=0 \
      KM_CLOCK='2026-12-20 10:00:00' KM_SCREEN_LOG="$tmp/screen.log" "$prefix/bin/nazuke")
}

home="$tmp/home"
mkdir "$home"
out=$(run "$home" "") || fail "first start ended with status $?: $out"
work="$home/.local/share/nazuke"
[ -d "$work" ] || fail "no work folder $work"
grep -qF "作業フォルダ $work を作りました。" <<<"$out" || fail "the new folder is not reported: $out"
cmp -s "$work/基本辞書男.DAT" "$prefix/share/nazuke/data/基本辞書男.DAT" || fail "dictionary not copied"
grep -q '^--- screen KM2' "$tmp/screen.log" || fail "KM did not hand over to the installed KM2"
grep -qF '佐藤家の女の子ベビー　ナヅケミール選択メニュー' "$tmp/screen.log" || fail "no main menu"
[ "$(tr -d '\r' <"$work/DANJO.DAT")" = 2 ] || fail "the work was not opened in the work folder"
[ -z "$(ls -A "$tmp" | grep -v -e prefix -e home -e screen.log)" ] || fail "files left elsewhere"

# A later start keeps the user's files: a candidate table of the user stays as it is, and
# a delivered file the user has removed is not put back behind the user's back.
printf 'mine\r\n' >"$work/名候補女.DAT"
rm "$work/副辞書２.DAT"
first_answers=$answers
answers=$'1\n8\n'  # the work opened last time is continued, then item 8
out=$(run "$home" "") || fail "second start ended with status $?: $out"
answers=$first_answers
[ "$(cat "$work/名候補女.DAT")" = $'mine\r' ] || fail "the user's candidate table was overwritten"
[ ! -e "$work/副辞書２.DAT" ] || fail "a file was put into the existing work folder"
grep -qF "を作りました" <<<"$out" && fail "the existing folder was made again: $out"

# XDG_DATA_HOME puts the work folder elsewhere.
out=$(run "$home" "$tmp/data") || fail "start with XDG_DATA_HOME ended with status $?: $out"
[ -f "$tmp/data/nazuke/辞書.DAT" ] || fail "XDG_DATA_HOME is not used"

"$prefix/bin/nazuke" --help | grep -qF "作業フォルダ: $HOME/.local/share/nazuke" ||
  [ -n "${XDG_DATA_HOME:-}" ] || fail "nazuke --help does not name the work folder"
"$prefix/bin/nazuke" --version | grep -q '^nazuke' || fail "nazuke --version"
echo "install test passed"
