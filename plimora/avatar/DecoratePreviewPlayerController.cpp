/*
 * Dresses a preview player and keeps two outfit sets apart: the one loaded from the avatar manager
 * and the one shown now. Item changes copy the shown outfit, alter it and go through
 * ShowOutfitOnly to SetPreviewPlayer, which updates the player, then the shown set, then the
 * listeners. Undressing takes its values from the loaded set.
 */
#include "plimora/avatar/DecoratePreviewPlayerController.h"

#include <utility>

#include "plimora/avatar/Avatar.h"
#include "plimora/avatar/AvatarItemCategoryCodes.h"
#include "plimora/avatar/AvatarManager.h"
#include "plimora/avatar/AvatarRecordCopies.h"

namespace Plimora {

DecoratePreviewPlayerController::DecoratePreviewPlayerController(Player* previewPlayer,
                                                                 UI::PreviewObjectController* previewObjectController)
    : _previewPlayer(previewPlayer),
      _previewObjectController(previewObjectController),
      _serverPreviewSet(AvatarManager::GetDefaultAvatarSet()),
      _alive(std::make_shared<DecoratePreviewPlayerController*>(this)) {
  // Needs _alive to exist already, since the load holds a weak handle to it.
  LoadAvatarData();
}

Engine::GameObject* DecoratePreviewPlayerController::PreviewPlayerSceneObject() const {
  Avatar* body = _previewPlayer ? _previewPlayer->CurrentAvatar() : nullptr;
  return body ? body->gameObject() : nullptr;
}

void DecoratePreviewPlayerController::LoadAvatarData() { Load(_alive).Forget(); }

// Static, so nothing touches the controller after the wait without checking the handle: it may be
// destroyed meanwhile.
Engine::Task<> DecoratePreviewPlayerController::Load(std::weak_ptr<DecoratePreviewPlayerController*> self) {
  AvatarManager* manager = AvatarManager::Instance();
  co_await manager->WaitForInitialized();
  // Locking keeps the pointer alive, not the controller, so no co_await may come between here and
  // the last use.
  auto alive = self.lock();
  manager = AvatarManager::GetInstance();
  if (!alive || !manager || !manager->AvatarSet()) co_return;
  DecoratePreviewPlayerController& controller = **alive;
  controller._serverPreviewSet = CloneAvatarSet(*manager->AvatarSet());
  // A second copy, so changes to the shown set never reach the loaded one.
  controller.SetPreviewPlayer(CloneAvatarSet(controller._serverPreviewSet));
}

AvatarInfo DecoratePreviewPlayerController::GetCurrentAvatarInfo() const {
  const AvatarSet& shown = _currentPreviewSet ? *_currentPreviewSet : _serverPreviewSet;
  return shown.current ? AvatarInfo(*shown.current) : AvatarInfo();
}

void DecoratePreviewPlayerController::Show(const AvatarInfo& info) {
  _previewPlayer->ApplyChanges(info);
  if (_previewObjectController) _previewObjectController->SetPreviewObject(PreviewPlayerSceneObject());
}

void DecoratePreviewPlayerController::SetPreviewPlayer(const AvatarSet& set) {
  if (!_previewPlayer) return;
  Show(set.current ? AvatarInfo(*set.current) : AvatarInfo());
  // Stored before the event, so a listener asking for the current avatar gets the new one.
  _currentPreviewSet = set;
  OnPreviewPlayerChanged.Invoke(_previewPlayer.get());
}

void DecoratePreviewPlayerController::SetPreviewPlayer(const AvatarInfo& info) {
  if (!CanDress()) return;
  Show(info);
  // Replaces the worn outfit only; the shown set keeps its saved outfits.
  _currentPreviewSet->current = info.ServerInfo();
  OnPreviewPlayerChanged.Invoke(_previewPlayer.get());
}

// The new set holds this outfit alone, so the shown set's list of saved outfits is empty
// afterwards.
void DecoratePreviewPlayerController::ShowOutfitOnly(const AvatarSave& outfit) {
  AvatarSet set;
  set.current = outfit;
  SetPreviewPlayer(set);
}

void DecoratePreviewPlayerController::DressTargetItem(const std::string& typeCode, std::int32_t assetSeqNo) {
  if (!CanDress()) return;
  AvatarSave outfit = GetCurrentAvatarInfo().ServerInfo();
  // A code that is neither clothing nor accessory changes nothing, yet the outfit is shown again
  // and listeners are told.
  if (std::int32_t AvatarSave::*slot = ClothingSlot(typeCode)) outfit.*slot = assetSeqNo;
  else if (IsAccessoryCode(typeCode)) outfit.accessories[typeCode] = assetSeqNo;
  ShowOutfitOnly(outfit);
}

void DecoratePreviewPlayerController::UndressTargetItem(const std::string& typeCode) {
  if (!CanDress()) return;
  AvatarSave outfit = GetCurrentAvatarInfo().ServerInfo();
  const AvatarSave saved = _serverPreviewSet.current.value_or(AvatarInfo().ServerInfo());
  if (std::int32_t AvatarSave::*slot = ClothingSlot(typeCode)) {
    outfit.*slot = saved.*slot;
  } else if (IsAccessoryCode(typeCode)) {
    auto found = saved.accessories.find(typeCode);
    // With 7 saved and 9 tried on, 7 returns; with none saved, the accessory comes off.
    if (found != saved.accessories.end()) outfit.accessories[typeCode] = found->second;
    else outfit.accessories.erase(typeCode);
  }
  ShowOutfitOnly(outfit);
}

void DecoratePreviewPlayerController::UndressAllItem() {
  if (!CanDress()) return;
  ShowOutfitOnly(_serverPreviewSet.current.value_or(AvatarInfo().ServerInfo()));
}

// Worn items don't change, so nothing is redrawn or announced.
void DecoratePreviewPlayerController::SetSavedOutfits(const std::vector<AvatarOutfitSave>& outfits) {
  _serverPreviewSet.outfits = outfits;
  if (_currentPreviewSet) _currentPreviewSet->outfits = outfits;
}

}  // namespace Plimora
