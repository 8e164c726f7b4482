# Sourced by the client's run tests: a fresh work folder ($work, removed on exit), start_backend,
# which starts the dev backend with the given command line (port 0), waits for the address it prints
# and leaves it in $base, and start_realtime, which starts the realtime server on a free loopback port
# vouched for by that backend and leaves its host:port in $realtime_address; the backend, and every
# process whose id a test adds to stop_pids, is stopped on exit. check_backend_answered fails when the
# backend left a path of the client's road unanswered or the client had to stand in for its data.
#   source dev_backend.sh; start_backend "$devbackend" --port 0 --profile "$profile"
#   start_realtime "$realtime_server"
#   check_backend_answered "$work/client.out"
# wait_for_line waits until a file has a line matching a pattern, while a process lives.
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
  "$@" >"$work/backend.out" 2>"$work/backend.err" &
  backend_pid=$!
  for _ in $(seq 200); do
    [ -s "$work/backend.out" ] && break
    kill -0 "$backend_pid" 2>/dev/null || break
    sleep 0.05
  done
  base=$(head -n 1 "$work/backend.out")
  [ -n "$base" ] || { echo "the dev backend did not start"; exit 1; }
}

# A fresh default profile answers every path the shipped client calls on its roads.
check_backend_answered() {
  local gaps
  gaps=$({
    grep -F '[devbackend] no reply for' "$work/backend.err" || true
    grep -hE ' 404 Not Found|404 ERROR|the default outfit stands in' "$@" || true
  })
  [ -z "$gaps" ] || { echo "FAIL: the dev backend left the client's road unanswered:"; echo "$gaps"; exit 1; }
}

start_realtime() {
  "$1" --address 127.0.0.1 --port 0 --backend-url "$base" >"$work/realtime.out" 2>&1 &
  stop_pids+=($!)
  realtime_address=""
  for _ in $(seq 200); do
    realtime_address=$(sed -n 's/^realtime-server listening on //p' "$work/realtime.out")
    [ -n "$realtime_address" ] && return
    kill -0 "${stop_pids[-1]}" 2>/dev/null || break
    sleep 0.05
  done
  cat "$work/realtime.out"
  echo "the realtime server did not start"
  exit 1
}

# Waits until the file has a line matching the pattern, while the process lives.
wait_for_line() {
  local pattern=$1 file=$2 pid=$3
  until grep -qE "$pattern" "$file" 2>/dev/null; do
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.05
  done
}
