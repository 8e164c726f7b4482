#!/usr/bin/env bash
# Runs the built client with --window on a virtual X display with SDL's disk sound driver, against a
# dev backend serving the default bundles and a realtime server, from the lobby into the town and on
# into the downtown, and listens to what the sound device wrote (soundcheck, through libsndfile):
# the downtown's music, as the default bundle ships it, must be in it. A second run from a data folder whose settings turn the sound off
# must write only silence. Fails, saying so, when Xvfb is missing.
#   sound_test.sh PLIMORA DEVBACKEND PROFILE_DIR BUNDLES_DIR REALTIME SOUNDCHECK
set -euo pipefail
client=$1 devbackend=$2 profile=$3 bundles=$4 realtime=$5 soundcheck=$6
music=assets/plimoraresources/default/bundle/sound/bgm/bgm_plimora_downtown.mp3
command -v Xvfb >/dev/null || { echo "FAIL: Xvfb is missing (scripts/install-deps installs xvfb)"; exit 1; }
command -v sqlite3 >/dev/null || { echo "FAIL: sqlite3 is missing"; exit 1; }
source "$(dirname "$0")/dev_backend.sh"
size() { stat -c %s "$1" 2>/dev/null || echo 0; }

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.out" &
stop_pids+=($!)
wait_for_line '^[0-9]+$' "$work/display" "${stop_pids[0]}" || { cat "$work/xvfb.out"; echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"
start_backend "$devbackend" --port 0 --profile "$profile" --files "$bundles"
start_realtime "$realtime"

# One run into the downtown; the recording is complete once three seconds of sound followed the
# arrival (48 kHz stereo float: 384000 bytes a second) and the client has closed its device.
listen() {
  local name=$1
  PLIMORA_DATA_DIR="$work/$name" PLIMORA_PRODUCT_BASE_URL="$base" PLIMORA_REALTIME_ADDRESS="$realtime_address" \
    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/$name.raw" "$client" --window >"$work/$name.out" 2>&1 &
  local pid=$!
  stop_pids+=("$pid")
  wait_for_line '^\[scene\] DownTown' "$work/$name.out" "$pid" \
    || { cat "$work/$name.out"; echo "FAIL: the $name run did not reach the downtown"; exit 1; }
  local until=$(($(size "$work/$name.raw") + 3 * 384000))
  while [ "$(size "$work/$name.raw")" -lt "$until" ]; do
    kill -0 "$pid" 2>/dev/null || { cat "$work/$name.out"; echo "FAIL: the $name run ended"; exit 1; }
    sleep 0.05
  done
  kill "$pid"
  wait "$pid" || true
}

mkdir -p "$work/heard"
listen heard
"$soundcheck" "$work/heard.raw" "$bundles/bundles/resources_default" "$music" ||
  { echo "FAIL: the downtown's music was not heard"; exit 1; }

mkdir -p "$work/muted"
sqlite3 "$work/muted/prefs.sqlite" \
  "CREATE TABLE prefs(name TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;
   INSERT INTO prefs VALUES('SoundOff', 2, 'Y');"
listen muted
if "$soundcheck" "$work/muted.raw"; then echo "FAIL: the sound was on though the settings turn it off"; exit 1; fi
echo "PASS: the downtown's music played, and nothing with the sound off"
