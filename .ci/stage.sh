# Sourced by .ci/run and tests/reliability_report.
#
#   stage NAME COMMAND [ARG...]
#
# Runs COMMAND with its arguments after printing NAME, and prints the
# seconds it took and whether it failed when it ends; while it runs, a line
# every STAGE_TICK seconds (default 50) names it and says how long it has
# run, so that no stage is silent for a minute. Returns COMMAND's status.
# COMMAND reads no standard input.
# The lines go to stderr, prefixed "==".
stage() {
  local name=$1 start status=0 ticker
  shift
  start=$(date +%s)
  echo "== [$name] started $(date -u +%H:%M:%S)" >&2
  (
    # Ends with the shell that started it, should that shell be killed.
    while sleep "${STAGE_TICK:-50}" && kill -0 "$$" 2>/dev/null; do
      echo "== [$name] still running, $(($(date +%s) - start)) s" >&2
    done
  ) &
  ticker=$!
  # In the background and waited for, so that a shell function given as
  # COMMAND still stops at its first failing command under set -e (a call
  # tested by || would run it with set -e off).
  "$@" &
  wait "$!" || status=$?
  kill "$ticker" 2>/dev/null || true
  wait "$ticker" 2>/dev/null || true
  if [ "$status" -eq 0 ]; then
    echo "== [$name] done in $(($(date +%s) - start)) s" >&2
  else
    echo "== [$name] FAILED (exit $status) after $(($(date +%s) - start)) s" >&2
  fi
  return "$status"
}
