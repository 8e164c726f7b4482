#!/usr/bin/env bash
# Runs the built client against a dev backend on loopback, from a fresh data folder, and checks where
# the start ends: "uptodate" must reach the lobby, "outdated" (the profile's newest release raised
# above the running version) must stop at the update popup and never load the lobby, and "town"
# (the backend serving the bundles of BUNDLES_DIR, a realtime server beside it) must sign the
# profile's user in in the lobby and go on into the town and from there into the downtown session,
# the scenes in that order, having walked through a store, talked to an NPC and sat on a bench.
#   run_to_lobby_test.sh PLIMORA DEVBACKEND PROFILE_DIR uptodate|outdated|town [BUNDLES_DIR REALTIME]
set -euo pipefail
client=$1 devbackend=$2 profile=$3 mode=$4 bundles=${5:-} realtime=${6:-}
source "$(dirname "$0")/dev_backend.sh"

cp -r "$profile" "$work/profile"
if [ "$mode" = outdated ]; then
  sed -i 's/"releaseVersionNo": *[0-9]*/"releaseVersionNo": 9/' "$work/profile/version.json"
fi
files=()
[ -n "$bundles" ] && files=(--files "$bundles")
start_backend "$devbackend" --port 0 --profile "$work/profile" "${files[@]}"
realtime_address=""
[ -n "$realtime" ] && start_realtime "$realtime"

mkdir -p "$work/data"
# In the foreground or, with &, as the background job itself (exec), so that its id is the client's.
run_client() {
  PLIMORA_DATA_DIR="$work/data" PLIMORA_PRODUCT_BASE_URL="$base" PLIMORA_REALTIME_ADDRESS="$realtime_address" \
    exec "$client" "$@" >"$work/client.out" 2>&1
}
if [ "$mode" = town ]; then
  # The road ends in the downtown's session, however many frames the town's walk takes; the frame cap
  # only ends a client the test has lost.
  run_client --fps 120 --frames 60000 &
  pid=$!
  stop_pids+=("$pid")
  wait_for_line '^session ' "$work/client.out" "$pid" || { cat "$work/client.out"; echo "FAIL: no downtown session"; exit 1; }
  kill "$pid"
  wait "$pid" || { cat "$work/client.out"; echo "FAIL: the client did not stop cleanly"; exit 1; }
else
  (run_client --fps 60 --frames 300) || { cat "$work/client.out"; exit 1; }
fi

show() { grep -E '^\[(scene|user)\]' "$work/client.out"; }
case "$mode" in
  uptodate)
    grep -q '^\[scene\] MiboLobby' "$work/client.out" || { cat "$work/client.out"; echo "FAIL: no lobby"; exit 1; }
    # The app runs in landscape: the UI manager's canvases come out at their 1920x1080 reference.
    for canvas in PlimoraUIDynamicPanelManager PlimoraUIPopupPanelManager; do
      first=$(grep -m 1 "^$canvas " "$work/client.out" || true)
      [[ $first == "$canvas 1920x1080 "* ]] || { echo "FAIL: $canvas printed as '${first:-nothing}'"; exit 1; }
    done
    # A clean start warns of nothing until it leaves the start scene, and nothing it keeps across
    # scene loads is marked in vain.
    warned=$( { sed '/^\[scene\] Through$/q' "$work/client.out" | grep -E '^\[(Warning|Error|Exception)\]';
      grep -F 'DontDestroyOnLoad only works' "$work/client.out"; } | sort | uniq -c || true)
    [ -z "$warned" ] || { echo "FAIL: the start warned:"; echo "$warned"; exit 1; } ;;
  outdated)
    if grep -q '^\[scene\] MiboLobby' "$work/client.out"; then show; echo "FAIL: an outdated app reached the lobby"; exit 1; fi
    grep -q 'VersionErrorPopUp' "$work/client.out" || { cat "$work/client.out"; echo "FAIL: no update popup"; exit 1; }
    grep -q '최신버전: 9.0.0' "$work/client.out" || { cat "$work/client.out"; echo "FAIL: the popup does not name 9.0.0"; exit 1; } ;;
  town)
    road=$(grep -E '^\[scene\] (MiboIntro|MiboLobby|MiboTown|DownTown)$|^\[user\] signs in' "$work/client.out" |
      uniq | tr '\n' '|')
    want="[scene] MiboIntro|[scene] MiboLobby|[user] signs in with an account id|[scene] MiboTown|[scene] DownTown|"
    [[ $road == "$want" ]] ||
      { cat "$work/client.out"; echo "FAIL: the road was '$road'"; exit 1; }
    # The walk through the town, a line per step, in order.
    walk=$(grep -E '^walk: ' "$work/client.out" | sed -E 's/^walk: //; s/^(store|npc|bench|downtown) [^ ]+ /\1 /' | tr '\n' '|')
    [[ $walk == "to store "*"|store entered|store left|npc talk opened|npc talk closed|bench sat|downtown entered|" ]] ||
      { cat "$work/client.out"; echo "FAIL: the town walk was '$walk'"; exit 1; } ;;
  *) echo "unknown mode $mode"; exit 2 ;;
esac
[ "$mode" = town ] && check_backend_answered "$work/client.out"
show
echo "PASS: $mode"
