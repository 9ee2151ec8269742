#!/usr/bin/env bash
# A printer command that will not end: the program, asked to end (SIGINT, as Ctrl-C sends),
# ends the command and everything it started, keeps the printout in PRINTJOB.TXT and ends
# by the signal; nothing of the command is left running.
set -euo pipefail
bin=$1
src=$(cd "$(dirname "$0")/.." && pwd)
tmp=$(mktemp -d)
trap '[ -n "${KEEP:-}" ] || rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
work="$tmp/work"
cp -r "$src/tests/fixtures/candidates" "$work"
printf '5\r\n' >"$work/SIJI.DAT"
mkfifo "$tmp/answers"
# The command ignores SIGINT and SIGTERM, notes its process, and waits in a child of its own.
printer='|trap "" INT TERM; echo $$ > command.pid; sleep 60; cat >/dev/null'
(
  cd "$work"
  exec env KM_DELAY_UNIT_US=0 KM_PRINTER="$printer" "$bin/KM3" 山田 2 1 <"$tmp/answers" \
    >"$tmp/out" 2>"$tmp/err"
) &
km=$!
exec 3>"$tmp/answers"  # the answers stay open: the program waits for the command, not for input
for _ in $(seq 100); do [ -s "$work/command.pid" ] && break; sleep 0.1; done
[ -s "$work/command.pid" ] || fail "the printer command did not start: $(cat "$tmp/err")"
command_pid=$(cat "$work/command.pid")
kill -0 "$command_pid" 2>/dev/null || fail "the printer command is not running"
start=$(date +%s%N)
kill -INT "$km"
set +e
wait "$km"
status=$?
set -e
exec 3>&-
elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))
[ "$status" -eq 130 ] || fail "status $status, not 130 (ended by SIGINT): $(cat "$tmp/err")"
grep -q 'プリンターのコマンド「.*」は、プログラムの終了の指示で止めました。' "$tmp/err" ||
  fail "no report of the stopped command: $(cat "$tmp/err")"
grep -q 'PRINTJOB.TXT に残してあります' "$tmp/err" || fail "the kept printout is not named"
grep -q '第１候補群の名はこれで全てです。' "$work/PRINTJOB.TXT" || fail "the printout is not kept whole"
# The command's shell and its sleep are gone (the group is empty; a killed child of the
# shell may stand a moment as a zombie until it is reaped).
for _ in $(seq 20); do kill -0 -- "-$command_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 -- "-$command_pid" 2>/dev/null; then
  kill -KILL -- "-$command_pid" 2>/dev/null || true
  fail "the printer command was left running"
fi
[ "$elapsed_ms" -lt 8000 ] || fail "ending the command took $elapsed_ms ms"
echo "printer command test passed ($elapsed_ms ms to end the command)"
