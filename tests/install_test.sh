#!/usr/bin/env bash
# Installation for one user, as the README gives it: the build is installed into
# $HOME/.local of a temporary HOME (XDG_DATA_HOME unset), and the installed command,
# started from elsewhere in scripted mode, makes the work folder beside the installed data
# (never inside it), opens the work there with the family name's strokes from the
# dictionary (KM hands over to the installed KM2 and KM4), keeps the parents' files over a
# new install and a removal of the install, finds every state an earlier version left,
# and offers to copy missing delivered files back.
set -euo pipefail
build=$(cd "$1/.." && pwd)
source=$(cd "$(dirname "$0")/.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

install_into() {  # install_into HOME: the install of `make install` for that user
  env -i PATH=/usr/bin:/bin HOME="$1" cmake --install "$build" --prefix "$1/.local"
}
# Opens the work: family name 佐藤, a girl, the eight stroke counts as proposed, then item
# 8 of the main menu (KM4's closing screen ends with status 0).
opening=$'佐藤\n2\n\n\n\n\n\n\n\n\n8\n'
start() {  # start HOME ANSWERS [XDG_DATA_HOME]: the installed command from another directory
  rm -f "$tmp/screen.log"
  (cd "$tmp" && printf '%s' "$2" |
    env -i PATH=/usr/bin:/bin HOME="$1" ${3:+XDG_DATA_HOME="$3"} KM_DELAY_UNIT_US=0 \
      KM_CLOCK='2026-12-20 10:00:00' KM_SCREEN_LOG="$tmp/screen.log" "$1/.local/bin/nazuke" 2>&1)
}
on_screens() { grep -qF -- "$1" "$tmp/screen.log"; }
# The rows of the first screen joined: a text that wrapped reads whole.
# The first screen's rows joined, and whether it says a text.  The screen log drops the
# blanks at a row's end, so a blank where a long line wraps is lost: blanks are left out of
# both sides when they are compared.
first_screen() { sed -n '2,26p' "$tmp/screen.log" | tr -d '\n'; }
first_screen_says() { first_screen | tr -d ' ' | grep -qF "$(printf '%s' "$1" | tr -d ' ')"; }

home="$tmp/home"
mkdir "$home"
out=$(install_into "$home") || fail "install: $out"
prefix="$home/.local"
for f in bin/nazuke libexec/nazuke/KM libexec/nazuke/KM2 libexec/nazuke/KM3 libexec/nazuke/KM4 \
  share/nazuke/data/辞書.DAT share/nazuke/data/基本辞書男.DAT share/doc/nazuke/manual.md \
  share/man/man1/nazuke.1; do
  [ -e "$prefix/$f" ] || fail "not installed: $f"
done
[ ! -e "$prefix/share/nazuke/data/README.md" ] || fail "the data folder's README is installed as data"
grep -qF "nazuke を $prefix/bin/nazuke に入れました。" <<<"$out" || fail "the install does not say where nazuke went: $out"
grep -qF "export PATH=\"$prefix/bin:\$PATH\"" <<<"$out" || fail "the install does not give the PATH line: $out"
grep -qF "MANPATH" <<<"$out" || fail "the install does not say how man finds the page: $out"
grep -q 'マニュアル: '"$prefix"'/share/doc/nazuke/manual.md' <("$prefix/libexec/nazuke/KM2" --help) ||
  fail "KM2 --help does not name the installed manual"
# On PATH, the install says only where the command went.
out=$(env -i PATH="$prefix/bin:/usr/bin:/bin" HOME="$home" cmake --install "$build" --prefix "$prefix")
! grep -q 'export PATH' <<<"$out" || fail "the PATH line for a folder on PATH: $out"

# The first start makes the work folder beside the installed data and says so on KM's
# first screen; the strokes of 佐 and 藤 come from the installed dictionary.
out=$(start "$home" "$opening") || fail "first start ended with status $?: $out"
work="$prefix/share/nazuke/work"
[ -d "$work" ] || fail "no work folder $work"
first_screen_says "作業フォルダ $work を作りました。" ||
  fail "the new folder is not said on the first screen: $(first_screen)"
! grep -qF "を作りました" <<<"$out" || fail "the new folder is said behind the screens: $out"
on_screens "「佐」の画数（新字体の画数）は 7 画と辞書にあります。" || fail "the strokes of 佐 are not the dictionary's"
on_screens "「藤」の画数（新字体の画数）は 18 画と辞書にあります。" || fail "the strokes of 藤 are not the dictionary's"
! on_screens "辞書にない字" || fail "a family-name character is not found in the dictionary"
grep -q '^--- screen KM2' "$tmp/screen.log" || fail "KM did not hand over to the installed KM2"
on_screens '佐藤家の女の子ベビー　ナヅケミール選択メニュー' || fail "no main menu"
[ "$(tr -d '\r' <"$work/DANJO.DAT")" = 2 ] || fail "the work was not opened in the work folder"
diff -r -x README.md -x 'REPORT*' -x .gitattributes "$source/data" "$prefix/share/nazuke/data" >/dev/null ||
  fail "the installed data was changed"
[ -z "$(ls -A "$tmp" | grep -v -e home -e screen.log)" ] || fail "files left elsewhere"

# The parents' candidates stay through a new install over the same prefix; a delivered
# file that is not in use and that they removed is not put back behind their back.
candidates=$(head -c 300 "$source/tests/fixtures/candidates/名候補女.DAT" | head -n 3)
printf '%s\n' "$candidates" >"$work/名候補女.DAT"
rm "$work/副辞書２.DAT"
install_into "$home" >/dev/null
out=$(start "$home" $'1\n4\n\n\n\n\n\n\n8\n') || fail "start after a new install ended with status $?: $out"
[ "$(cat "$work/名候補女.DAT")" = "$candidates" ] || fail "the candidates were overwritten"
on_screens "恵那" || fail "the candidates are not listed after a new install"
[ ! -e "$work/副辞書２.DAT" ] || fail "a file was put into the existing work folder"
! on_screens "を作りました" || fail "the existing folder was made again"

# Removing the install as the README says leaves the work folder as it is.
before=$(cd "$work" && find . -type f -exec cksum {} + | sort)
rm -r "$prefix/bin/nazuke" "$prefix/libexec/nazuke" "$prefix/share/nazuke/data" \
  "$prefix/share/doc/nazuke" "$prefix/share/man/man1/nazuke.1"
[ "$(cd "$work" && find . -type f -exec cksum {} + | sort)" = "$before" ] ||
  fail "removing the install touched the work folder"
install_into "$home" >/dev/null

# A file the start needs is missing: the offer to copy it back.  No: status 2, naming the
# file and the folder, KM not started.  Yes: copied, the work opens.
rm "$work/LA.DAT" "$work/JOUKEN3.DAT"
out=$(start "$home" $'\n') && fail "a declined copy ended with status 0"
grep -qF "作業フォルダ $work に、作業に要る次のファイルがありません。" <<<"$out" || fail "no report: $out"
grep -qF "LA.DAT  JOUKEN3.DAT" <<<"$out" || grep -qF "JOUKEN3.DAT  LA.DAT" <<<"$out" || fail "the files are not named: $out"
[ ! -e "$tmp/screen.log" ] || fail "KM was started with files missing"
out=$(start "$home" $'1\n1\n8\n') || fail "start after the copy ended with status $?: $out"
first_screen_says "LA.DAT を配布のデータからコピーしました。" ||
  fail "the copy is not said on the first screen: $(first_screen)"
cmp -s "$work/LA.DAT" "$prefix/share/nazuke/data/LA.DAT" || fail "LA.DAT was not copied back"
on_screens '佐藤家の女の子ベビー　ナヅケミール選択メニュー' || fail "no main menu after the copy"

# XDG_DATA_HOME puts the work folder elsewhere; one inside the installed data is refused.
out=$(start "$home" "$opening" "$tmp/xdg") || fail "start with XDG_DATA_HOME ended with status $?: $out"
[ -f "$tmp/xdg/nazuke/work/辞書.DAT" ] || fail "XDG_DATA_HOME is not used"
out=$(start "$home" "$opening" "$prefix/share/nazuke/data") && fail "a work folder inside the data was taken"
grep -qF "重なっています" <<<"$out" || fail "no message for a work folder inside the data: $out"
[ ! -e "$prefix/share/nazuke/data/nazuke" ] || fail "a work folder was made inside the data"

# A file where the work folder belongs: a clear message, the file as it was.
mkdir -p "$tmp/plain/nazuke" && echo mine >"$tmp/plain/nazuke/work"
out=$(start "$home" "$opening" "$tmp/plain") && fail "a file at the work folder was taken"
grep -qF "作業フォルダの場所 $tmp/plain/nazuke/work に、フォルダでなくファイルがあります。" <<<"$out" ||
  fail "no clear message for a file at the work folder: $out"
[ "$(cat "$tmp/plain/nazuke/work")" = mine ] || fail "the file at the work folder was changed"

# What an earlier version left in ~/.local/share/nazuke, the work folder of that time:
#   data      only the installed data (an install into ~/.local before any start)
#   leftovers the files a start wrote beside the installed data (the opening, the family
#             strokes, the test table, the sex, the instruction) but no LA.DAT
#   earlier   a whole earlier work (the install was elsewhere): candidates, a removed
#             delivered file, a changed setting
#   halfway   an earlier work whose move into the work folder a kill interrupted
zenkai=$'"\x8d\xb2\x93\xa1",2,7,7,7,7,18,21,21,18,0,0,0,0\r\n'  # 佐藤, a girl
for state in data leftovers earlier halfway; do
  h="$tmp/old_$state"
  old="$h/.local/share/nazuke"
  mkdir -p "$old"
  install_into "$h" >/dev/null
  case $state in
    leftovers)
      printf '%s' "$zenkai" >"$old/ZENKAI.DAT"
      printf '\x07\x00\x07\x00\x07\x00\x07\x00' >"$old/SEI1.RND"
      printf '\x12\x00\x15\x00\x15\x00\x12\x00' >"$old/SEI2.RND"
      printf '\0\0\0\0\0\0\0\0' >"$old/SEI3.RND"
      for c in AA AB AC AD BA BB BC BD CA CB CC CD DA DB DC DD; do
        head -c 160 /dev/urandom >"$old/${c}1.RND"
      done
      printf '2\r\n' >"$old/DANJO.DAT"
      printf '0\r\n' >"$old/SIJI.DAT"
      ;;
    earlier | halfway)
      (cd "$source/data" && cp * "$old/") && rm -f "$old/README.md" "$old/REPORT.md"
      printf '%s' "$zenkai" >"$old/ZENKAI.DAT"
      printf '%s\n' "$candidates" >"$old/名候補女.DAT"
      rm "$old/副辞書２.DAT"
      printf '20,1\r\n' >"$old/JOUKEN3.DAT"
      if [ $state = halfway ]; then
        mkdir "$old/.work.new"
        mv "$old/名候補女.DAT" "$old/JOUKEN3.DAT" "$old/.work.new/"
      fi
      ;;
  esac
  before=$( (cd "$old" && find . -path ./data -prune -o -type f -print0 | sort -z |
    xargs -0 -r cksum | sed 's#\./\.work\.new/#./#') )
  # Ended at KM's first question, before the opening writes anything.
  set +e
  out=$(start "$h" "")
  status=$?
  set -e
  [ $status = 3 ] || fail "$state: start ended with status $status: $out"
  new="$old/work"
  [ -d "$new" ] || fail "$state: no work folder"
  [ -z "$(ls -A "$old" | grep -v -x -e data -e work)" ] || fail "$state: left behind: $(ls -A "$old")"
  after=$( (cd "$new" && find . -type f -print0 | sort -z | xargs -0 -r cksum) )
  # Every file the parents had is in the work folder as it was.
  while IFS= read -r line; do
    [ -z "$line" ] || grep -qxF "$line" <<<"$after" || fail "$state: lost or changed: $line"
  done <<<"$before"
  for f in LA.DAT JOUKEN1.DAT 基本辞書男.DAT 画表.DAT; do
    [ -f "$new/$f" ] || fail "$state: the work folder lacks $f"
  done
  case $state in
    data) first_screen_says "作業フォルダ $new を作りました。" || fail "data: not said" ;;
    leftovers) first_screen_says "配布のデータで補って" || fail "leftovers: not said" ;;
    earlier | halfway)
      first_screen_says "作業を、作業フォルダ $new に移しました。" || fail "$state: not said"
      [ ! -e "$new/副辞書２.DAT" ] || fail "$state: a removed delivered file was put back"
      ;;
  esac
  if [ $state != data ]; then
    first_screen_says "前回の続き（佐藤家・女の子）で始めますか。" || fail "$state: the last opening was not found"
    answers=$'1\n8\n'
  else
    answers=$opening
  fi
  out=$(start "$h" "$answers") || fail "$state: the next start ended with status $?: $out"
  on_screens '佐藤家の女の子ベビー　ナヅケミール選択メニュー' || fail "$state: no main menu"
  ! on_screens "移しました" || fail "$state: the move is said again"
done

"$prefix/bin/nazuke" --help | grep -qF "作業フォルダ: $HOME/.local/share/nazuke/work" ||
  [ -n "${XDG_DATA_HOME:-}" ] || fail "nazuke --help does not name the work folder"
"$prefix/bin/nazuke" --version | grep -q '^nazuke' || fail "nazuke --version"
echo "install test passed"
