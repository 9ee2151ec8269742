# Helpers of the end-to-end tests in a real terminal (tmux), sourced by tests/*_test.sh:
# tmux on a server of the test's own, the screen of the session named by $session, and
# waits for a text on it or for any condition.
command -v tmux >/dev/null || { echo "tmux is missing"; exit 1; }
# A server of its own: sizes and sessions of other tmux users never reach the test.
tmux() { command tmux -L "km_test_$$" -f /dev/null "$@"; }

screen() { tmux capture-pane -t "$session" -p; }
# True when the screen shows the text now.  The screen is taken whole before it is
# searched: a pipe into `grep -q` could end tmux by SIGPIPE and fail under pipefail.
shows() {
  local text
  text=$(screen) || return 1
  [[ "$text" == *"$1"* ]]
}
# Runs the command until it succeeds, at most 10 seconds; fails when it never does.
wait_until() {
  for _ in $(seq 100); do
    if "$@"; then return 0; fi
    sleep 0.1
  done
  return 1
}
# Ends the test with the message and the screen.
fail() { echo "$1"; echo "--- screen:"; screen; exit 1; }
# Waits until the screen shows the text (at most 10 seconds).
expect() {
  wait_until shows "$1" && return 0
  fail "not shown: $1"
}

# A folder of the test's own ($dir), the session's name ($session, set by the test), and
# the test's tmux server and folder gone when the test ends.
dir=$(mktemp -d)
session=""
trap 'tmux kill-server 2>/dev/null || true; rm -rf "$dir"' EXIT
