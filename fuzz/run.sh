#!/bin/sh
# Runs every fuzz target of the build folder $1 for $2 seconds, $3 at a time, over its
# seed corpus (fuzz/corpus/<target>, read only) and the corpus it grows in the build
# folder.  An input that breaks a target is kept in $1/artifacts and fails the run.
build=$(cd "$1" && pwd)
seconds=$2
jobs=${3:-2}
seeds=$(cd "$(dirname "$0")" && pwd)/corpus
mkdir -p "$build/artifacts" "$build/logs"
run_one() {
  name=$1
  mkdir -p "$build/corpus/$name"
  set -- "$build/corpus/$name"
  [ -d "$seeds/$name" ] && set -- "$@" "$seeds/$name"
  if "$build/bin/$name" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$build/artifacts/$name-" \
      "$@" >"$build/logs/$name.log" 2>&1; then
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/logs/$name.log")
    echo "$name: $execs inputs in ${seconds} s, no fault"
  else
    echo "$name: FAILED (log $build/logs/$name.log)"
    tail -n 40 "$build/logs/$name.log"
    return 1
  fi
}
status=0
running=0
pids=""
for bin in "$build"/bin/*_fuzz; do
  name=$(basename "$bin")
  run_one "$name" &
  pids="$pids $!"
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    for pid in $pids; do wait "$pid" || status=1; done
    pids=""
    running=0
  fi
done
for pid in $pids; do wait "$pid" || status=1; done
exit $status
