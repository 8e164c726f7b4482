// PetDecorateEditUI: the pet tab of the avatar-and-pet decorating panel: the owned decoration items
// of the four slots page by page from the item store, a preview of the pet dressed at once by a
// tapped item, undo and undo-all of every change, and a save that stores the preview's decoration
// and redresses the pet in the world and the lobby. Its header shows a registration entry, or the
// greeting with the pet's and the owner's names. A page that comes back after its category or page
// was left is dropped. Outside the lobby the preview stands on a stage of its own rendered into the
// tab's image. Owned by its GameObject; main thread only.
#pragma once

#include <array>
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Text.h"
#include "plimora/companions/PetItemCategoryCodes.h"
#include "plimora/companions/PetManager.h"
#include "plimora/editing/DecorateItemCellUI.h"
#include "plimora/editing/DecoratePanelUIBase.h"
#include "plimora/editing/UndoRedo.h"
#include "plimora/ui/PreviewObjectController.h"
#include "plimora/ui/PreviewPlace.h"

namespace Plimora {

class Pet;
class PreviewPetController;
struct ShopCategoryData;

class PetDecorateEditUI : public DecoratePanelUIBase<DecorateItemCellUI, DecorateItemData> {
  using Base = DecoratePanelUIBase<DecorateItemCellUI, DecorateItemData>;

 public:
  static constexpr const char* kMenuCode = "2204";
  static constexpr const char* kShopCategoryPath = "_Local/DataAssets/ShopCategory/Pet";
  static constexpr const char* kCellPath = "_Local/Blueprints/UI/DecorateItemCellUI";
  static constexpr const char* kPreviewPlacePath = "Blueprints/UI/DecoratePetPreviewPlace";
  static constexpr const char* kGreeting = "왕! {0} 반가워!!\n나야 {1}!!";
  static constexpr std::array<PetItemCategoryCodes, 4> categoryOrders = {
      PetItemCategoryCodes::Necklase, PetItemCategoryCodes::Cap, PetItemCategoryCodes::Cloth,
      PetItemCategoryCodes::Shoes};

  // Set on the template.
  Engine::Ref<UI::PreviewObjectController> _previewObjectController;
  Engine::Ref<Engine::GameObject> petNewRegistrationUI;
  Engine::Ref<Engine::GameObject> petEditRegistrationUI;
  Engine::Ref<Engine::Text> petGreetingText;
  Engine::Ref<Engine::Button> petRegistrationButton;

  PetDecorateEditUI() = default;
  // The preview and the history belong to the open tab: a copy starts without them.
  PetDecorateEditUI(const PetDecorateEditUI& other);

  PreviewPetController* GetPreviewPetController() const;
  // Null while the tab has no preview.
  Pet* PreviewPet() const;
  UI::PreviewPlace* PreviewPlaceObject() const { return _previewPlace.get(); }
  const UndoRedo& History() const { return _undoRedo; }
  // The last page load and the last save, for whoever waits on them.
  const Engine::Task<>& PageLoad() const { return _pageLoad; }
  const Engine::Task<>& SaveTask() const { return _save; }

  // After a registration: the preview made again, so that a changed pet type shows, the world's and
  // the lobby's pets as well, and the header.
  Engine::Task<> RefreshPreviewPet();
  void ReloadItems(int pageIndex);
  void OnSelectItem(std::int32_t itemId);
  void OnAddCommand(const PetDecorationInfo& decoration);
  void OnClickPetRegistrationButton();
  Engine::Task<> UpdatePetNameUI();

  void LateUpdate() override;

 protected:
  DecorateItemCellUI* UIItemBlueprintComponent() override;
  void Init() override;
  void BindEvent() override;
  void UnbindEvent() override;
  void OnCloseButtonClicked() override;
  void OnToggleItemValueChanged(DecorateItemCellUI* cell, bool on) override;
  void OnChangedCategory(int index) override;
  void OnPageChanged(int pageIndex) override;
  void OnUndo() override;
  void OnUndoAll() override;
  void OnSave() override;

 private:
  Engine::Task<> CreatePreviewPetObject();
  void DestroyPreviewPetObject();
  void InitPreviewRenderTexture();
  void DestroyPreviewRenderTexture();
  static Engine::Task<> ChangeDecoratePreviewPet(Engine::Ref<PetDecorateEditUI> self);
  static Engine::Task<> FetchPage(Engine::Ref<PetDecorateEditUI> self, PetItemCategoryCodes code, int pageIndex,
                                  int serial);
  static void RedressWorldPet(const PetData& record);
  PetItemCategoryCodes SelectedCode() const;

  Engine::Ref<PreviewPetController> _previewPetController;
  Engine::Ref<UI::PreviewPlace> _previewPlace;
  std::shared_ptr<Engine::RenderTexture> _previewRenderTexture;
  std::shared_ptr<ShopCategoryData> shopCategory;
  UndoRedo _undoRedo;
  Engine::Task<> _pageLoad;
  Engine::Task<> _save;
  Engine::Task<> _preview;
  Engine::Task<> _names;
  int _pageLoadSerial = 0;
};

}  // namespace Plimora
