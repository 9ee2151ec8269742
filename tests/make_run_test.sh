#!/usr/bin/env bash
# `make run`: work/ is made from data/ once and KM is started in it; a normal end (0) and
# the end of input (3) end make quietly, a missing file (2) is reported by make as well.
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
mkdir -p "$tmp/data" "$tmp/fake/bin"
printf '0\r\n' >"$tmp/data/SIJI.DAT"
# A KM that ends with the status in the file STATUS, after noting where it ran.
cat >"$tmp/fake/bin/KM" <<'KM'
#!/bin/sh
pwd >ran_in
exit "$(cat ../STATUS)"
KM
chmod +x "$tmp/fake/bin/KM"
for status in 0 3 2; do
  echo "$status" >"$tmp/STATUS"
  set +e
  out=$(make --no-print-directory -C "$tmp" -f "$src/Makefile" -o build -o deps run BUILD=fake 2>&1)
  made=$?
  set -e
  [ "$(cat "$tmp/work/ran_in")" = "$tmp/work" ] || fail "KM did not run in work/"
  if [ "$status" = 2 ]; then
    [ "$made" -ne 0 ] || fail "status 2 is not reported: $out"
  else
    [ "$made" -eq 0 ] || fail "status $status makes make fail: $out"
    ! grep -q 'Error' <<<"$out" || fail "status $status is reported: $out"
  fi
done
grep -q 'work/ を作成しました。' <<<"$(rm -rf "$tmp/work"; echo 0 >"$tmp/STATUS";
  make --no-print-directory -C "$tmp" -f "$src/Makefile" -o build -o deps run BUILD=fake 2>&1)" ||
  fail "work/ is not made"
echo "make run test passed"
