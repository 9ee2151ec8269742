#!/usr/bin/env bash
# `make run`: builds the four programs only and quietly (the errors of a failing build
# still show), makes work/ from data/ once, lets KM check the work folder, and starts KM in
# it with the notice of a new work/ for its first screen; a normal end (0) and the end of
# input (3) end make quietly, a missing file (2) is reported by make as well.  make install
# builds the programs only, too.
#
# The build is a small stand-in project with the targets KM, KM2, KM3, KM4 and one more
# target, so that the test sees what is built without building the suite.
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
mkdir -p "$tmp/data"
printf '0\r\n' >"$tmp/data/SIJI.DAT"
printf 'notes\n' >"$tmp/data/README.md"

# A KM that notes where it ran and what it was asked, then ends with the status in the
# file STATUS (CHECK for --check-work).
cat >"$tmp/KM.in" <<'KM'
#!/bin/sh
if [ "${1-}" = --check-work ]; then
  echo checked >>checks
  cat ../COPIED 2>/dev/null  # what a copy back would say
  exit "$(cat ../CHECK)"
fi
pwd >ran_in
printf '%s' "${KM_START_NOTICE-}" >notice
exit "$(cat ../STATUS)"
KM
cat >"$tmp/build_program.sh" <<'SH'
if [ -e "$3/BROKEN" ] && [ "$1" = KM2 ]; then
  echo "km2_main.cpp:3:1: error: 'Broken' was not declared in this scope" >&2
  exit 1
fi
cp "$3/KM.in" "$2/$1" && chmod +x "$2/$1"
SH
cat >"$tmp/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(stand_in NONE)
# The options the Makefile may pass, as the real project has them (CI=true: warnings as errors).
option(KM_WERROR "warnings as errors" OFF)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
foreach(program KM KM2 KM3 KM4)
  add_custom_target(${program} ALL
    COMMAND sh ${CMAKE_SOURCE_DIR}/build_program.sh ${program} ${CMAKE_BINARY_DIR}/bin
      ${CMAKE_SOURCE_DIR})
endforeach()
add_custom_target(tests_and_benchmarks ALL COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/others)
CMAKE

run() {  # make run in $tmp; sets out and made
  set +e
  out=$(make --no-print-directory -C "$tmp" -f "$src/Makefile" -o deps run BUILD=build 2>&1 </dev/null)
  made=$?
  set -e
}

echo 0 >"$tmp/CHECK"
for status in 0 3 2; do
  echo "$status" >"$tmp/STATUS"
  rm -f "$tmp/work/ran_in"
  run
  [ "$(cat "$tmp/work/ran_in")" = "$tmp/work" ] || fail "KM did not run in work/: $out"
  if [ "$status" = 2 ]; then
    [ "$made" -ne 0 ] || fail "status 2 is not reported: $out"
  else
    [ "$made" -eq 0 ] || fail "status $status makes make fail: $out"
    ! grep -q 'Error' <<<"$out" || fail "status $status is reported: $out"
  fi
  # Quiet: nothing of make or of the build reaches the screen, but one line while the
  # programs are made for the first time.
  first="プログラムを作っています（初めては数分かかります）…"
  [ "$status" = 0 ] && [ "$out" = "$first" ] || [ -z "$out" ] || [ "$status" = 2 ] ||
    fail "make run is not quiet: $out"
done
[ -e "$tmp/build/bin/KM4" ] || fail "the programs were not built"
[ ! -e "$tmp/build/others" ] || fail "make run built more than the programs"
[ "$(wc -l <"$tmp/work/checks")" = 3 ] || fail "KM did not check the work folder at every start"
[ ! -e "$tmp/work/README.md" ] || fail "the data folder's README went into work/"

# The new work/ is said on KM's first screen, and only when it was made.
[ -z "$(cat "$tmp/work/notice")" ] || fail "a notice for a work/ that was there: $(cat "$tmp/work/notice")"
rm -rf "$tmp/work"
echo 0 >"$tmp/STATUS"
run
[ "$(cat "$tmp/work/notice")" = "work/ を作成しました。" ] || fail "work/ is not said to be made: $out"
cmp -s "$tmp/data/SIJI.DAT" "$tmp/work/SIJI.DAT" || fail "work/ is not made from data/"

# The files the check copied back are said on KM's first screen too.
echo "LA.DAT を配布のデータからコピーしました。" >"$tmp/COPIED"
run
[ "$(cat "$tmp/work/notice")" = "LA.DAT を配布のデータからコピーしました。" ] ||
  fail "the copy is not said on the first screen: $(cat "$tmp/work/notice")"
rm "$tmp/COPIED"

# A work folder the check finds incomplete: KM is not started, make reports the status.
echo 2 >"$tmp/CHECK"
rm -f "$tmp/work/ran_in"
run
[ "$made" -ne 0 ] || fail "a failed check is not reported: $out"
[ ! -e "$tmp/work/ran_in" ] || fail "KM was started after a failed check"
echo 0 >"$tmp/CHECK"

# A file at the place of work/: a clear message, nothing started.
rm -rf "$tmp/work"
echo mine >"$tmp/work"
run
[ "$made" -ne 0 ] || fail "a file at work/ is not reported"
grep -q 'work はフォルダでなくファイルです' <<<"$out" || fail "no clear message for a file at work/: $out"
[ "$(cat "$tmp/work")" = mine ] || fail "the file at work/ was changed"
rm "$tmp/work"

# make install builds the programs only, as make run does.
rm -rf "$tmp/build"
make --no-print-directory -C "$tmp" -f "$src/Makefile" -o deps install BUILD=build \
  PREFIX="$tmp/prefix" >/dev/null 2>&1 </dev/null || fail "make install failed"
[ -e "$tmp/build/bin/KM4" ] || fail "make install did not build the programs"
[ ! -e "$tmp/build/others" ] || fail "make install built more than the programs"

# A build that fails shows the compiler's error, and KM is not started.
touch "$tmp/BROKEN"
rm -f "$tmp/build/bin/KM2"
run
[ "$made" -ne 0 ] || fail "a failing build is not reported"
grep -qF "error: 'Broken' was not declared" <<<"$out" || fail "the compiler error is not shown: $out"
[ ! -e "$tmp/work" ] || fail "KM was started after a failing build"
echo "make run test passed"
