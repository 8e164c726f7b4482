#!/usr/bin/env bash
# Runs the built client against a dev backend on loopback, from a fresh data folder, and checks where
# the start ends: "uptodate" must reach the lobby, "outdated" (the profile's newest release raised
# above the running version) must stop at the update popup and never load the lobby, and "town"
# (the backend serving the bundles of BUNDLES_DIR, a realtime server beside it) must sign the
# profile's user in in the lobby and go on into the town and from there into the downtown session,
# the scenes in that order.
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
run=(--fps 60 --frames 300)
[ "$mode" = town ] && run=(--fps 120 --frames 3000)
PLIMORA_DATA_DIR="$work/data" PLIMORA_PRODUCT_BASE_URL="$base" PLIMORA_REALTIME_ADDRESS="$realtime_address" \
  "$client" "${run[@]}" >"$work/client.out" 2>&1 || { cat "$work/client.out"; exit 1; }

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
      { cat "$work/client.out"; echo "FAIL: the road was '$road'"; exit 1; } ;;
  *) echo "unknown mode $mode"; exit 2 ;;
esac
[ "$mode" = town ] && check_backend_answered "$work/client.out"
show
echo "PASS: $mode"
