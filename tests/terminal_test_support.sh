# Helpers of the end-to-end tests in a real terminal (tmux), sourced by tests/*_test.sh:
# tmux on a server of the test's own, the screen of the session named by $session, and a
# wait for a text on it.
command -v tmux >/dev/null || { echo "tmux is missing"; exit 1; }
# A server of its own: sizes and sessions of other tmux users never reach the test.
tmux() { command tmux -L "km_test_$$" -f /dev/null "$@"; }

screen() { tmux capture-pane -t "$session" -p; }
# Waits until the screen shows the text (at most 10 seconds).
expect() {
  for _ in $(seq 100); do
    if screen | grep -qF -- "$1"; then return 0; fi
    sleep 0.1
  done
  echo "not shown: $1"; echo "--- screen:"; screen; exit 1
}
