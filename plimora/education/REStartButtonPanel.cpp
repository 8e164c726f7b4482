/*
 * Raises and lowers the start panel and keeps one dressed preview avatar on it. Show activates the
 * object and starts ShowFlow, which waits for the avatars, creates the player the first time and
 * then moves the panel up. Dressing runs on its own, so the panel does not wait for the outfit to
 * load.
 */
#include "plimora/education/REStartButtonPanel.h"

#include "engine/assets/Blueprints.h"
#include "engine/tween/Tweens.h"
#include "plimora/avatar/AvatarManager.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {

namespace B = UI::UIBuild;

void REStartButtonPanel::Show() {
  gameObject()->SetActive(true);
  ShowFlow(this).Forget();
}

Engine::Task<> REStartButtonPanel::ShowFlow(Engine::Ref<REStartButtonPanel> self) {
  // _showing covers the wait below: a second Show in that time skips creation and goes straight to
  // the move, so no second avatar is made.
  if (!self->previewPlayer && !self->_showing) {
    self->_showing = true;
    if (AvatarManager* avatars = AvatarManager::Instance()) co_await avatars->WaitForInitialized();
    // The panel may have been destroyed during the wait.
    if (!self) co_return;
    self->_showing = false;
    Engine::GameObject* made = Engine::GameObject::Create("PreviewPlayer");
    made->transform()->SetParent(self->previewSpawnTransform.get(), false);
    self->previewPlayer = made->AddComponent<Player>();
    self->UpdatePreviewPlayer().Forget();
  }
  Engine::Tweens::LocalMove(self->transform(), {0, 0, 0}, kMoveSeconds);
}

void REStartButtonPanel::Hide(bool immediate) {
  // Stops a rise still under way, which would otherwise keep moving the panel against the new
  // target.
  Engine::Tween::KillTweensOf(transform());
  if (immediate) {
    transform()->SetLocalPosition({0, HideY, 0});
  } else {
    Engine::Tweens::LocalMoveY(transform(), HideY, kMoveSeconds);
  }
}

// Outfit changes made while the panel was away show when it comes back.
void REStartButtonPanel::OnEnable() {
  if (previewPlayer) UpdatePreviewPlayer().Forget();
}

Engine::Task<> REStartButtonPanel::UpdatePreviewPlayer() { return DressPreview(previewPlayer); }

Engine::Task<> REStartButtonPanel::DressPreview(Engine::Ref<Player> player) {
  if (!player) co_return;
  co_await player->LoadUserAvatarAsync();
  // The pose comes after the load, since it needs the loaded body; the player may have gone
  // meanwhile.
  if (player) PlayAvatarAnimation(player.get(), PreviewPlayerAnimationName);
}

void REStartButtonPanel::BuildInto(Engine::GameObject& root) {
  B::Place(root, {420, 320});
  auto* panel = root.AddComponent<REStartButtonPanel>();
  panel->button = B::MakeButton("Button", root.transform(), "교실 입장", {400, 100}, {0, -100});
  panel->previewSpawnTransform = B::Child("PreviewSpawn", root.transform(), {200, 200}, {0, 60});
  root.SetActive(false);
}

void REStartButtonPanel::RegisterTemplate() { Engine::Blueprints::Register(kBlueprint, &BuildInto); }

}  // namespace Plimora
