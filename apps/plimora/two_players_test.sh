#!/usr/bin/env bash
# Runs two built clients side by side, each from a fresh data folder and signed in as its own user of
# the profile, against one dev backend (serving the bundles of BUNDLES_DIR) and one realtime server on
# loopback, and passes when each has gone from the town into the downtown and has printed two players
# for the same session, each has walked with its joystick and the other has seen its avatar come to
# rest within half a metre of where it stopped, and the first prints one player again once the
# second has been stopped. It waits on the clients' output (at most 240 s), not on the clock.
#   two_players_test.sh PLIMORA DEVBACKEND REALTIME_SERVER PROFILE_DIR BUNDLES_DIR
set -euo pipefail
client=$1 devbackend=$2 realtime=$3 profile=$4 bundles=$5
source "$(dirname "$0")/dev_backend.sh"

start_backend "$devbackend" --port 0 --profile "$profile" --files "$bundles"
start_realtime "$realtime"

users=(devuser01:devpass01! devuser02:devpass02!)
for i in 0 1; do
  mkdir -p "$work/data$i"
  # The frame cap only ends a client the test has lost; the test stops both itself.
  PLIMORA_DATA_DIR="$work/data$i" PLIMORA_PRODUCT_BASE_URL="$base" PLIMORA_REALTIME_ADDRESS="$realtime_address" \
    PLIMORA_USER_ID="${users[i]%%:*}" PLIMORA_USER_PASSWORD="${users[i]#*:}" \
    "$client" --fps 60 --frames 15000 >"$work/client$i.out" 2>&1 &
  stop_pids+=($!)
done
client_pids=("${stop_pids[@]: -2}")

# Polls the clients' output until the check passes; false once the guard deadline (240 s in all)
# passes or a client of the given ids has ended.
deadline=$((SECONDS + 240))
wait_for() {
  local check=$1 pid
  shift
  while [ $SECONDS -lt $deadline ]; do
    $check && return 0
    for pid in "$@"; do kill -0 "$pid" 2>/dev/null || return 1; done
    sleep 0.1
  done
  return 1
}
report() {
  for i in 0 1; do
    echo "--- client $i (${users[i]%%:*})"
    grep -E '^\[(scene|user)\]|^session |^walk: |^sees ' "$work/client$i.out" || true
  done
}
fail() {
  for i in 0 1; do echo "--- client $i, whole output"; tail -n 200 "$work/client$i.out"; done
  report
  echo "FAIL: $1"
  exit 1
}

# The session names for which the client's output has shown two players.
two_players() { sed -n 's/^session \(.*\): players 2$/\1/p' "$work/client$1.out" | sort -u; }
shared=""
both_two() {
  shared=$(comm -12 <(two_players 0) <(two_players 1) | head -n 1)
  [ -n "$shared" ]
}
wait_for both_two "${client_pids[@]}" || fail "the clients never both showed two players in one session"
for i in 0 1; do
  road=$(grep -E '^\[scene\] (MiboIntro|MiboLobby|MiboTown|DownTown)$' "$work/client$i.out" | uniq | tr '\n' '|')
  [[ $road == "[scene] MiboIntro|[scene] MiboLobby|[scene] MiboTown|[scene] DownTown|" ]] ||
    fail "client $i took the road '$road'"
done

# Each walks; the other sees its avatar stop where it stopped.
seen_where_stopped() {
  local i other line name x z
  for i in 0 1; do
    other=$((1 - i))
    line=$(grep -E '^walk: .* stopped at \(' "$work/client$i.out" | tail -n 1)
    [ -n "$line" ] || return 1
    name=${line#walk: }
    name=${name% stopped at *}
    read -r x z < <(sed -E 's/.*\((-?[0-9.]+), (-?[0-9.]+)\)$/\1 \2/' <<<"$line")
    grep -F "sees $name at (" "$work/client$other.out" | tail -n 1 |
      awk -v x="$x" -v z="$z" -F'[(), ]+' '{ dx = $(NF-2) - x; dz = $(NF-1) - z } END { exit !(NR && dx*dx + dz*dz <= 0.25) }' ||
      return 1
  done
}
wait_for seen_where_stopped "${client_pids[@]}" || fail "a client did not see the other's avatar where it stopped"

# The second user leaves: the first sees the count fall back to one.
# Not waited for here, so that the guard deadline also covers a client slow to stop.
kill "${client_pids[1]}"
one_after_two() {
  awk -v two="session $shared: players 2" -v one="session $shared: players 1" \
    '$0 == two { seen = 1 } seen && $0 == one { found = 1 } END { exit !found }' "$work/client0.out"
}
wait_for one_after_two "${client_pids[0]}" || fail "client 0 never saw the second user leave $shared"
report
echo "PASS: both clients had two players in $shared, saw each other's avatar stop where it stopped, and one after the second left"
