// DecoratePreviewPlayerController: dresses the preview player of a decorating stage, by whole
// outfits or by single items, against the user's saved set; the user's own player and the saved
// set are never touched. It keeps the saved set (as last loaded from the avatar manager) and the set
// the preview shows, which exists only once the first load has finished: until then dressing and
// undressing do nothing. A plain object owned by whoever built the stage, dropped with it; main
// thread only.
//
//   auto preview = std::make_unique<DecoratePreviewPlayerController>(stage->PreviewPlayer(), image);
//   preview->DressTargetItem("2611", 57);
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/avatar/AvatarInfo.h"
#include "plimora/avatar/Player.h"
#include "plimora/backend/AvatarRecords.h"
#include "plimora/ui/PreviewObjectController.h"

namespace Plimora {

class DecoratePreviewPlayerController {
 public:
  // Starts loading the saved set at once.
  DecoratePreviewPlayerController(Player* previewPlayer, UI::PreviewObjectController* previewObjectController);
  DecoratePreviewPlayerController(const DecoratePreviewPlayerController&) = delete;
  DecoratePreviewPlayerController& operator=(const DecoratePreviewPlayerController&) = delete;

  // Raised after every change of the preview's outfit.
  Engine::Event<Player*> OnPreviewPlayerChanged;

  const std::optional<AvatarSet>& CurrentPreviewSet() const { return _currentPreviewSet; }
  const AvatarSet& ServerPreviewSet() const { return _serverPreviewSet; }
  Player* PreviewPlayer() const { return _previewPlayer.get(); }
  // The preview's body object, or null.
  Engine::GameObject* PreviewPlayerSceneObject() const;
  bool IsLoaded() const { return _currentPreviewSet.has_value(); }

  // Reloads the saved set and shows it; the caller does not wait.
  void LoadAvatarData();
  // The shown outfit (before the first load, the saved one), as a copy.
  AvatarInfo GetCurrentAvatarInfo() const;
  // Shows the whole set and adopts it as the shown set.
  void SetPreviewPlayer(const AvatarSet& set);
  // Shows the outfit as the shown set's current one; its saved outfits stay.
  void SetPreviewPlayer(const AvatarInfo& info);
  void DressTargetItem(const std::string& typeCode, std::int32_t assetSeqNo);
  // Back to the saved outfit's item of that kind; an accessory the saved outfit lacks comes off.
  void UndressTargetItem(const std::string& typeCode);
  void UndressAllItem();
  // The saved outfits have been replaced and stored: both sets carry the new list from now on.
  void SetSavedOutfits(const std::vector<AvatarOutfitSave>& outfits);

 private:
  static Engine::Task<> Load(std::weak_ptr<DecoratePreviewPlayerController*> self);
  void Show(const AvatarInfo& info);
  // The shown outfit alone, without saved outfits.
  void ShowOutfitOnly(const AvatarSave& outfit);
  bool CanDress() const { return _previewPlayer && _currentPreviewSet; }

  Engine::Ref<Player> _previewPlayer;
  Engine::Ref<UI::PreviewObjectController> _previewObjectController;
  AvatarSet _serverPreviewSet;
  std::optional<AvatarSet> _currentPreviewSet;
  // Lets a load that outlives this controller find it gone.
  std::shared_ptr<DecoratePreviewPlayerController*> _alive;
};

}  // namespace Plimora
