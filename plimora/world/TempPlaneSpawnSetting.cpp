/*
 * Ties the screen fade to the player's contact with the plane and finds the plane for callers that
 * need its spawn point. Both collision handlers use the same tag test and request the panel afresh
 * on each contact, so no panel pointer is kept between them.
 */
#include "plimora/world/TempPlaneSpawnSetting.h"

#include "engine/core/Objects.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "plimora/ui/FadeInFadeOutPanel.h"
#include "plimora/ui/PlimoraUIManager.h"

namespace Plimora {
namespace {

bool IsPlayer(const Engine::Collision& collision) {
  const Engine::Collider* other = collision.collider();
  // A collision without a collider counts as not the player's.
  return other && other->CompareTag("PlayerCollider");
}

UI::FadeInFadeOutPanel* FadePanel() {
  return UI::PlimoraUIManager::Instance().RequestGetUI<UI::FadeInFadeOutPanel>(true);
}

}  // namespace

Engine::Transform* TempPlaneSpawnSetting::SpawnSetting() {
  TempPlaneSpawnSetting* plane = Engine::FindObjectOfType<TempPlaneSpawnSetting>();
  return plane ? plane->PlayerSettingTransform() : nullptr;
}

void TempPlaneSpawnSetting::OnCollisionEnter(const Engine::Collision& collision) {
  if (!IsPlayer(collision)) return;
  if (UI::FadeInFadeOutPanel* panel = FadePanel()) panel->FadeOut({});
}

void TempPlaneSpawnSetting::OnCollisionExit(const Engine::Collision& collision) {
  if (!IsPlayer(collision)) return;
  if (UI::FadeInFadeOutPanel* panel = FadePanel()) panel->FadeIn({});
}

}  // namespace Plimora
