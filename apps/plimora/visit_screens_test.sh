#!/usr/bin/env bash
# Runs the built client against a dev backend on loopback that serves the default bundles as
# bundletool builds them, from a fresh data folder, and has the headless user walk through every
# built screen (--visit-screens). Fails when the walk fails, when a screen the user reaches did not
# open, or when the client logged a missing template, panel or builder.
#   visit_screens_test.sh PLIMORA DEVBACKEND PROFILE_DIR BUNDLES_DIR
set -euo pipefail
client=$1 devbackend=$2 profile=$3 bundles=$4
source "$(dirname "$0")/dev_backend.sh"

[ -f "$bundles/bundles/resources_default" ] || { echo "no built bundles under $bundles (build the default_bundles target)"; exit 1; }
start_backend "$devbackend" --port 0 --profile "$profile" --files "$bundles"

mkdir -p "$work/data"
status=0
PLIMORA_DATA_DIR="$work/data" PLIMORA_PRODUCT_BASE_URL="$base" PLIMORA_AI_NIMBI_BASE_URL="${base}ainimbi/" \
  "$client" --fps 120 --frames 30000 --visit-screens >"$work/client.out" 2>&1 || status=$?

fail() { grep -E '^\[(scene|user|tour)\]' "$work/client.out"; echo "FAIL: $1"; exit 1; }
[ "$status" -eq 0 ] || { cat "$work/client.out"; fail "the client ended with $status"; }
grep -q '^\[tour\] done, 0 failed' "$work/client.out" || { cat "$work/client.out"; fail "the walk did not finish"; }
missing=$(grep -E "Couldn't find|존재하지 않는 (UI|팝업)|UI를 생성할 수 없습니다|no (blueprint|data-asset) builder|has no template|no toast blueprint" \
  "$work/client.out" || true)
[ -z "$missing" ] || fail "the client missed what it loads:"$'\n'"$missing"
for opened in \
  "PlayButton opens ScreenUIManager" "AlertButton opens PushNotificationUI" "InviteButton opens MemberManagerUI" \
  "DecoratedHomeButton opens DecoratedHomeSelectUI" "BestTownButton opens CommonPopup" \
  "RecommendedTownButton opens CommonPopup" "MiboTogetherButton opens MiboTogetherUI" \
  "LobbyButton opens CommonPopup" "RankingButton opens LeaderboardUI" \
  "DecorateAvatarButton opens AvatarAndPetDecorateEditUIPanel" "MissionButton opens MissionUI" \
  "AdBoard opens AdvertisementPanel" \
  "ExitAppButton opens CommonPopup" "ClassButton opens RERoomListManagerUI" "SettingButton opens Setting" \
  "QualityButton opens QualitySetting" "AccountManagerButton opens AccountManager" \
  "PermissionButton opens Permission" "ControllerButton opens ControllerUI" "QnAButton opens QnAUI" \
  "AINimbiButton opens InteractionBtn" "InteractionBtn opens RoadEducationAINimbiChatUI"; do
  grep -qF "[tour] $opened" "$work/client.out" || fail "no \"$opened\""
done
check_backend_answered "$work/client.out"
grep -E '^\[tour\]' "$work/client.out"
echo "PASS"
