// AvatarOutfitsUI: the saved-outfits tab of the avatar decorating editor: up to five outfits with
// the thumbnails taken when they were added. A tap puts an outfit on the preview as an undoable
// change; edit mode ticks outfits for deletion. Every addition or deletion saves the user's set
// at once, with the saved current outfit (never the preview's unsaved one). The thumbnail comes
// from the capture in the slot (none yet: adding then only warns). Owned by its GameObject; main
// thread only.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Text.h"
#include "plimora/avatar/AvatarOutfitCell.h"
#include "plimora/ui/ButtonItemPanelUI.h"
#include "plimora/ui/DecorateAvatarPreviewPlace.h"

namespace Plimora {

class AvatarDecorateEditUI;

class AvatarOutfitsUI : public UI::ButtonItemPanelUI<AvatarOutfitCell, AvatarOutfitCellData> {
 public:
  using AvatarOutfitCellMode = Plimora::AvatarOutfitCellMode;
  using OnPicture = std::function<void(std::shared_ptr<Engine::Texture2D> picture)>;
  // Takes the stage's outfit picture and hands it to the callback (nothing when it cannot).
  using Capture = std::function<Engine::Routine(Engine::Ref<UI::DecorateAvatarPreviewPlace> stage, OnPicture done)>;
  static constexpr int MAX_OUTFITS_COUNT = 5;
  // What an outfit without a picture of its own shows (its thumbnail did not download).
  static constexpr const char* kNoThumbnailPicture = "_Local/Sprites/Avatar/MiboBoy";

  // Set on the template.
  Engine::Ref<Engine::GameObject> _emptyTextObject;
  Engine::Ref<Engine::Button> _addOutfitButton, _deleteButton, _exitButton, _modeChangeButton;
  Engine::Ref<Engine::Text> _outfitsCountText;
  Engine::Ref<AvatarOutfitCell> avatarOutfitCellBlueprint;

  AvatarOutfitsUI() = default;
  AvatarOutfitsUI(const AvatarOutfitsUI& other);

  // Replaces the capture in the slot; cleared when a test ends.
  static void TEST_SetCapture(Capture capture);

  AvatarOutfitCellMode Mode() const { return _mode; }
  void OnAddButtonClicked();
  // The capture, without the count check.
  void CaptureAndAddOutfit();
  void OnDeleteOutfits();
  void OnChangeToEditMode();
  void OnChangeToNormalMode();

 protected:
  AvatarOutfitCell* UIItemBlueprintComponent() override { return avatarOutfitCellBlueprint.get(); }
  void Init() override;
  void OnEnable() override;
  void OnDisable() override;
  void BindEvent() override;
  void UnbindEvent() override;
  void OnAssignedUIItem(AvatarOutfitCell* cell) override;
  void OnButtonItemClicked(AvatarOutfitCell* cell) override;

 private:
  static Engine::Task<> Load(Engine::Ref<AvatarOutfitsUI> self);
  void AddOutfit(std::shared_ptr<Engine::Texture2D> picture);
  void UpdateState();
  void SaveOutfits();
  static std::shared_ptr<AvatarOutfitCellData> ModelOf(const AvatarOutfitSave& outfit);

  AvatarOutfitCellMode _mode = AvatarOutfitCellMode::Normal;
  Engine::Ref<AvatarDecorateEditUI> _parentUI;
  std::vector<std::pair<Engine::Ref<Engine::Button>, Engine::EventHandle>> _buttonListeners;
};

}  // namespace Plimora
