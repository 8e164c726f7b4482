// AvatarDecorateEditUI: the avatar tab of the decorating panel. The user picks owned items by
// category and page and sees them on a preview figure; every pick is an undoable change of the
// preview only, and saving dresses the user's player and uploads the outfit; closing drops what
// was not saved. Tab 0 shows the saved outfits instead of items. Outside the lobby the tab builds
// its own stage and draws it into a screen-sized texture; in the lobby it decorates on the
// background's stage. Owned by its GameObject; main thread only.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/render/RenderTexture.h"
#include "plimora/avatar/AvatarItemCategoryCodes.h"
#include "plimora/avatar/DecoratePreviewPlayerController.h"
#include "plimora/editing/DecorateItemCellUI.h"
#include "plimora/editing/DecoratePanelUIBase.h"
#include "plimora/editing/UndoRedo.h"
#include "plimora/ui/DecorateAvatarPreviewPlace.h"

namespace Plimora {

class AvatarOutfitsUI;
class MissionInteraction;
struct AvatarItemGroup;
struct ShopCategoryData;

class AvatarDecorateEditUI : public DecoratePanelUIBase<DecorateItemCellUI, DecorateItemData> {
 public:
  using Codes = AvatarItemCategoryCodes;
  static constexpr int AVATAR_OUTFIT_CATEGORY_INDEX = 0;
  static constexpr std::array<Codes, 11> categoryOrders = {
      Codes::None,    Codes::Hair, Codes::Top,      Codes::Bottom, Codes::Shoes, Codes::Glasses,
      Codes::Muffler, Codes::Mask, Codes::Backpack, Codes::Belt,   Codes::Cap};
  static constexpr std::string_view kShopCategoryPath = "_Local/DataAssets/ShopCategory/Avatar";
  static constexpr std::string_view kCellPath = "_Local/Blueprints/UI/DecorateItemCellUI";
  static constexpr std::string_view kPreviewPlacePath = "Blueprints/UI/DecorateAvatarPreviewPlace";
  static constexpr const char* kMenuCode = "2203";

  // Set on the template.
  Engine::Ref<UI::PreviewObjectController> _previewObjectController;
  Engine::Ref<AvatarOutfitsUI> avatarOutfitsUI;
  Engine::Ref<MissionInteraction> missionInteraction;

  AvatarDecorateEditUI();
  AvatarDecorateEditUI(const AvatarDecorateEditUI& other);
  ~AvatarDecorateEditUI() override;

  UI::DecorateAvatarPreviewPlace* PreviewPlace() const { return _previewPlace.get(); }
  DecoratePreviewPlayerController* PreviewPlayerController() const { return _previewPlayerController.get(); }
  const UndoRedo& History() const { return _undoRedo; }
  // The lobby's background stage, decorated on while the lobby is loaded.
  void SetLobbyPreviewPlace(UI::DecorateAvatarPreviewPlace* stage) { _lobbyPreviewPlace = stage; }

  void ApplyOutfit(const AvatarInfo& info) { OnAddCommand(info); }
  void OnAddCommand(const AvatarInfo& info);
  // The close button: unsaved changes are dropped and the whole panel closes.
  void OnCloseButtonClicked() override;
  void OnOpenPanel() override;
  void OnClosePanel() override;
  void LateUpdate() override;

 protected:
  DecorateItemCellUI* UIItemBlueprintComponent() override;
  void Init() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnChangedCategory(int index) override;
  void OnPageChanged(int page) override;
  void OnToggleItemValueChanged(DecorateItemCellUI* cell, bool on) override;
  void OnUndo() override;
  void OnUndoAll() override;
  void OnSave() override;

 private:
  void CreatePreview();
  void DestroyPreview();
  void SetOutfitsShown(bool shown);
  void LoadPage(int page);
  static Engine::Task<> FetchPage(Engine::Ref<AvatarDecorateEditUI> self, int page, int serial);
  Codes SelectedCode() const;
  std::int32_t CatalogueId(Codes code, std::int32_t assetSeqNo) const;

  UndoRedo _undoRedo;
  std::shared_ptr<AvatarItemGroup> _baseGroup;
  std::shared_ptr<ShopCategoryData> shopCategory;
  Engine::Ref<UI::DecorateAvatarPreviewPlace> _previewPlace;
  Engine::Ref<UI::DecorateAvatarPreviewPlace> _lobbyPreviewPlace;
  std::unique_ptr<DecoratePreviewPlayerController> _previewPlayerController;
  // The lobby stage's controller after a close, kept until the next preview.
  std::unique_ptr<DecoratePreviewPlayerController> _closingPreview;
  std::shared_ptr<Engine::RenderTexture> _previewRenderTexture;
  // Each page load takes the next number; a reply whose number is not the newest is dropped.
  int _pageLoadSerial = 0;
};

}  // namespace Plimora
