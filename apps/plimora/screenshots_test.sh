#!/usr/bin/env bash
# Runs the built client against a dev backend on loopback that serves the default bundles, walking
# through the built screens with --screenshots, and checks the pictures it leaves: one PNG of the
# screen's size for each screen in the order passed (the start scene, the lobby, its download
# question, the town), none of the hop scene, one of every screen the walk opened (panels and
# popups alike), and no single colour over 60 % of the lobby and its popups, or over 70 % of the town
# with its overlay.
#   screenshots_test.sh PLIMORA DEVBACKEND PROFILE_DIR BUNDLES_DIR SHOTCHECK
set -euo pipefail
client=$1 devbackend=$2 profile=$3 bundles=$4 shotcheck=$5
source "$(dirname "$0")/dev_backend.sh"

start_backend "$devbackend" --port 0 --profile "$profile" --files "$bundles"
mkdir -p "$work/data"
status=0
PLIMORA_DATA_DIR="$work/data" PLIMORA_PRODUCT_BASE_URL="$base" PLIMORA_AI_NIMBI_BASE_URL="${base}ainimbi/" \
  "$client" --fps 120 --frames 30000 --visit-screens --screenshots "$work/shots" >"$work/client.out" 2>&1 || status=$?
[ "$status" -eq 0 ] || { cat "$work/client.out"; echo "FAIL: the client ended with $status"; exit 1; }

fail() { grep -E '^\[(scene|screenshot)\]' "$work/client.out"; ls "$work/shots"; echo "FAIL: $1"; exit 1; }
mapfile -t shots < <(ls "$work/shots")
expected=(001-MiboIntro.png 002-MiboLobby.png 003-MiboLobby-popup-AssetBundleDownloadPopup.png 004-MiboTown.png
          005-MiboTown-screen-ScreenUIManager.png)
for i in "${!expected[@]}"; do
  [ "${shots[$i]:-}" = "${expected[$i]}" ] || fail "picture $((i + 1)) is '${shots[$i]:-none}', not ${expected[$i]}"
done
printf '%s\n' "${shots[@]}" | grep -q Through && fail "the hop scene was captured"
[ "$(grep -c '^\[screenshot\]' "$work/client.out")" -eq "${#shots[@]}" ] || fail "printed and written pictures differ"
# Every screen the walk opened left its picture.
while read -r screen; do
  printf '%s\n' "${shots[@]}" | grep -qE -- "-(screen|popup)-$screen\.png$" || fail "no picture of $screen"
done < <(sed -n 's/^\[tour\] .* opens \([A-Za-z]*\)$/\1/p' "$work/client.out" | sort -u)
for shot in "${shots[@]}"; do
  verdict=$("$shotcheck" "$work/shots/$shot" || true)
  [[ $verdict == *": 1920x1080, "* ]] || fail "$verdict"
done
# What a person sees first: no screen that is mostly one fill. The town's overlay is the first
# screen the walk opens, over the town, whose grass covered 51-56 % of its pictures in the runs
# measured and once 62 % on a loaded machine.
for shot in $(printf '%s\n' "${shots[@]}" | grep -- '-MiboLobby'); do
  "$shotcheck" "$work/shots/$shot" --most 60 || fail "$shot is mostly one colour"
done
for shot in 004-MiboTown.png 005-MiboTown-screen-ScreenUIManager.png; do
  "$shotcheck" "$work/shots/$shot" --most 70 || fail "$shot is mostly one colour"
done
echo "PASS: ${#shots[@]} pictures"
