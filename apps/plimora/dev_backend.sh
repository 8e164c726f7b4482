# Sourced by the client's run tests: a fresh work folder ($work, removed on exit) and
# start_backend, which starts the dev backend with the given command line (port 0), waits for the
# address it prints and leaves it in $base; the backend, and every process whose id a test adds to
# stop_pids, is stopped on exit.
#   source dev_backend.sh; start_backend "$devbackend" --port 0 --profile "$profile"
work=$(mktemp -d)
backend_pid=""
stop_pids=()
cleanup() {
  # Under errexit a stopped process's status (143) would end the clean-up early and leave the rest
  # running, holding the test's output open.
  set +e
  # Last started first: a client goes before the display and the backend it uses.
  local i
  for ((i = ${#stop_pids[@]} - 1; i >= 0; i--)); do
    kill "${stop_pids[i]}" 2>/dev/null
    wait "${stop_pids[i]}" 2>/dev/null
  done
  if [ -n "$backend_pid" ]; then
    kill "$backend_pid" 2>/dev/null
    wait "$backend_pid" 2>/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT

start_backend() {
  "$@" >"$work/backend.out" &
  backend_pid=$!
  for _ in $(seq 200); do
    [ -s "$work/backend.out" ] && break
    kill -0 "$backend_pid" 2>/dev/null || break
    sleep 0.05
  done
  base=$(head -n 1 "$work/backend.out")
  [ -n "$base" ] || { echo "the dev backend did not start"; exit 1; }
}
