#!/usr/bin/env bash
# Runs the built client with --window on a virtual X display (Xvfb on a free display number) against
# a dev backend on loopback, and once the lobby has settled takes a dump of the window as the X server
# shows it (xwd), which must be the window's size, not one flat colour, and the picture of the
# lobby's screenshot, pixel by pixel. Fails, saying so, when Xvfb or xwd is missing
# (scripts/install-deps installs them).
#   window_test.sh PLIMORA DEVBACKEND PROFILE_DIR SHOTCHECK
set -euo pipefail
client=$1 devbackend=$2 profile=$3 shotcheck=$4
for tool in Xvfb xwd; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/install-deps installs xvfb and x11-apps)"; exit 1; }
done
source "$(dirname "$0")/dev_backend.sh"

# Xvfb takes a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.out" &
stop_pids+=($!)
wait_for_line '^[0-9]+$' "$work/display" "${stop_pids[0]}" || { cat "$work/xvfb.out"; echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"

start_backend "$devbackend" --port 0 --profile "$profile"
mkdir -p "$work/data"
PLIMORA_DATA_DIR="$work/data" PLIMORA_PRODUCT_BASE_URL="$base" \
  "$client" --window --screenshots "$work/shots" >"$work/client.out" 2>&1 &
client_pid=$!
stop_pids+=("$client_pid")
wait_for_line '^\[screenshot\] .*MiboLobby\.png' "$work/client.out" "$client_pid" \
  || { cat "$work/client.out"; echo "FAIL: the client did not reach the lobby"; exit 1; }

xwd -silent -name Plimora -out "$work/window.xwd"
shot=$(ls "$work/shots"/*-MiboLobby.png | tail -n 1)
verdict=$("$shotcheck" "$work/window.xwd" --png "$work/window.png" || true)
kill -0 "$client_pid" 2>/dev/null || { cat "$work/client.out"; echo "FAIL: the client ended"; exit 1; }
[[ $verdict == *": 960x540, "* ]] || { echo "FAIL: the window shows $verdict"; exit 1; }
"$shotcheck" "$work/window.xwd" >/dev/null || { echo "FAIL: the window shows one flat colour ($verdict)"; exit 1; }
likeness=$("$shotcheck" "$work/window.xwd" --like "$shot") || { echo "FAIL: the window is not the screen: $likeness"; exit 1; }
echo "$likeness"
echo "PASS: $verdict"
