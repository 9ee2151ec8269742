#!/bin/sh
# Prints the first ten rows of menu 1's list for twenty common readings (ten boys', ten
# girls') and three family names, one line per list: "family sex reading: writing/kind ...",
# kind t for a name of today, r for another real name, c for a composed writing.
# Usage: sh bench/menu1_first_rows.sh [DATA_FOLDER [KM_PROGRAM]]  (default: data/ and build/bin/KM)
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
data=$(cd "${1:-$root/data}" && pwd)
km=${2:-$root/build/bin/KM}
tmp=$(mktemp -d "${TMPDIR:-/tmp}/menu1_rows.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
boys="はると そうた ゆうと りく いつき みなと かいと れん あおい ひなた"
girls="ゆい ひな めい えま ことは つむぎ りん さくら こはる ゆな"
for family in 山田 佐藤 小林; do
  for sex in 1 2; do
    if [ $sex = 1 ]; then readings=$boys; else readings=$girls; fi
    for reading in $readings; do
      rm -rf "$tmp/w" && cp -r "$data" "$tmp/w" && rm -f "$tmp/w/README.md" "$tmp/w/REPORT.md"
      # The family name, the sex, the preparations' questions left as they are, menu 1.
      (cd "$tmp/w" && printf '%s\n%s\n\n\n\n\n\n\n\n\n\n\n\n1\n%s\n' "$family" $sex "$reading" |
        KM_DELAY_UNIT_US=0 KM_SCREEN_LOG="$tmp/log" "$km" >/dev/null 2>&1) || true
      printf '%s %s %s: ' $family $sex "$reading"
      awk '/^--- screen/{n++} {buf[n]=buf[n] "\n" $0} END{print buf[n]}' "$tmp/log" |
        grep -aE '^\( *[0-9]+\)' | head -10 | awk '{
          t = ($0 ~ /字の組合せ/) ? "c" : ($0 ~ /今の名前/) ? "t" : "r"; printf "%s/%s ", $3, t }'
      echo
    done
  done
done
