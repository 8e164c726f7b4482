#!/usr/bin/env bash
# Runs the built client with --visit-places against a dev backend serving the default bundles and a
# realtime server, and checks its round of the town's places: every store of the town layout entered
# and left again, in turn, the plaza's two floors walked up and down, the studio lobby's two entrances
# each opening its room list with rooms in it and one room of each joined and left again, the county
# promotion town reached by the shuttle with each of its boards opening its own popup, the office
# campus entered through its door, its gate letting the employee through, its first
# floor reached through the gate and the way back to the town by the campus HUD, no miss printed, no
# panel or popup warned of on the way, and one picture of each place that shows more than one colour
# in most of its regions.
#   visit_places_test.sh PLIMORA DEVBACKEND REALTIME PROFILE_DIR BUNDLES_DIR SHOTCHECK TOWN_LAYOUT
set -euo pipefail
client=$1 devbackend=$2 realtime=$3 profile=$4 bundles=$5 shotcheck=$6 layout=$7
source "$(dirname "$0")/dev_backend.sh"

start_backend "$devbackend" --port 0 --profile "$profile" --files "$bundles"
start_realtime "$realtime"
mkdir -p "$work/data"
status=0
PLIMORA_DATA_DIR="$work/data" PLIMORA_PRODUCT_BASE_URL="$base" PLIMORA_REALTIME_ADDRESS="$realtime_address" \
  "$client" --fps 120 --frames 120000 --visit-places --screenshots "$work/shots" >"$work/client.out" 2>&1 || status=$?
fail() { grep -E '^(visit:|\[scene\]|\[screenshot\])' "$work/client.out"; echo "FAIL: $1"; exit 1; }
[ "$status" -eq 0 ] || { cat "$work/client.out"; echo "FAIL: the client ended with $status"; exit 1; }

grep -q '^visit: FAIL' "$work/client.out" && fail "the round missed a place"
grep -q '^visit: done, 0 failed$' "$work/client.out" || fail "the round did not end"
# The stores of the layout the client was served, each entered and then left before the next.
mapfile -t stores < <(grep -E '"blueprint": "Blueprints/Places/(Studio|Photo)?Store"' "$layout" | sed -E 's/.*"name": "([^"]+)".*/\1/')
[ "${#stores[@]}" -gt 0 ] || fail "the layout has no store"
# The studio's rooms are entered from its lobby and left back into it.
rooms=(Tivra Tandem)
county=HarlinPromotionTown
for store in "${stores[@]}" "${rooms[@]}" "$county"; do
  seen=$(grep -E "^visit: $store (entered|left)$" "$work/client.out" | tr '\n' '|')
  [ "$seen" = "visit: $store entered|visit: $store left|" ] || fail "$store was '${seen:-not visited}'"
  shot=$(ls "$work/shots" | grep -E "^[0-9]+-[A-Za-z]+-place-$store\.png$" || true)
  [ -n "$shot" ] || fail "no picture of $store"
  # A place drawn shows in most of the picture: a black screen with a label in a corner does not.
  "$shotcheck" "$work/shots/$shot" --regions 8 >/dev/null || fail "the picture of $store shows little but one colour"
done
# The campus leg: the grounds and the first floor at least, each entered and left with its picture,
# the gate letting the employee through, and the town again at the end.
for area in 'NQ_R&D_Outside' 'NQ_R&D_1F'; do
  seen=$(grep -F -e "visit: $area entered" -e "visit: $area left" "$work/client.out" | tr '\n' '|')
  [ "$seen" = "visit: $area entered|visit: $area left|" ] || fail "$area was '${seen:-not visited}'"
  shot=$(ls "$work/shots" | grep -F -- "-$area-place-$area.png" || true)
  [ -n "$shot" ] || fail "no picture of $area"
  "$shotcheck" "$work/shots/$shot" --regions 8 >/dev/null || fail "the picture of $area shows little but one colour"
done
# The dev user is an employee of the dev organisation: the gate lets them through without a stop.
gate=$(grep -E '^visit: NQ_R&D_Outside (gate|joins)' "$work/client.out" | tr '\n' '|')
[ "$gate" = "visit: NQ_R&D_Outside gate lets an employee through|" ] ||
  fail "the campus gate was '${gate:-not met}'"
last=$(grep -E '^visit: NQ_R&D_' "$work/client.out" | tail -1)
town=$(sed -n '/^visit: NQ_R&D_Outside entered$/,$p' "$work/client.out" | grep -c '^\[scene\] MiboTown$' || true)
[[ "$last" == *" left" && "$town" -ge 1 ]] || fail "the campus round did not come back to the town"
floors=$(grep -E '^visit: NQPlaza floor by ' "$work/client.out" | tr '\n' '|')
[ "$floors" = "visit: NQPlaza floor by StairsUp|visit: NQPlaza floor by StairsDown|" ] ||
  fail "the plaza's floors were '${floors:-not changed}'"
for entrance in IntoTivra IntoTandem; do
  grep -qE "^visit: StudioMiboMIRT $entrance lists [1-9][0-9]* rooms$" "$work/client.out" ||
    fail "the studio lobby's $entrance opened no room list"
done
inside=$(sed -n '/^visit: StudioMiboMIRT entered$/,/^visit: StudioMiboMIRT left$/p' "$work/client.out" |
  grep -E '^visit: (Tivra|Tandem) (entered|left)$' | tr '\n' '|')
[ "$inside" = "visit: Tivra entered|visit: Tivra left|visit: Tandem entered|visit: Tandem left|" ] ||
  fail "the studio's rooms were '${inside:-not visited}' from its lobby"
boards=$(grep -E "^visit: $county [A-Za-z]+ opens " "$work/client.out" | sed -E 's/.* opens //' | tr '\n' '|')
[ "$boards" = "HarlinInteractionPopup_0|HarlinInteractionPopup_1|HarlinInteractionPopup_2|" ] ||
  fail "the county town's boards opened '${boards:-nothing}'"
round=$(grep -E '^visit: .* (entered|left)$' "$work/client.out" | grep -vE '^visit: (Tivra|Tandem) ' |
  sed -E 's/^visit: (.*) (entered|left)$/\1/' | uniq -c | awk '$1 != 2' || true)
[ -z "$round" ] || fail "a place was entered twice or not left in turn: $round"
# Nothing the round opened warned of a panel or popup it could not show, the loads through the
# transit scene included.
warned=$(sed -n '/^visit: /,$p' "$work/client.out" | grep -E '^\[(Warning|Error)\].*([Pp]anel|[Pp]opup|UI)' || true)
[ -z "$warned" ] || fail "the round warned: $warned"
echo "PASS: ${#stores[@]} places, ${#rooms[@]} rooms, the county town and the campus"
