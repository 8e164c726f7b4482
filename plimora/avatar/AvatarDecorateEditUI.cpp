/*
 * Ties item picking, the preview figure and the undo history together. A category or page change
 * starts an asynchronous page fetch, while a toggled cell becomes a copy of the current outfit
 * with one slot changed, run through the history as a command. Enabling builds the preview and
 * disabling tears it down, so the methods in between check for a missing controller. Saving and
 * closing both empty the history and reload the preview's outfit, but only saving hands the outfit
 * on.
 */
#include "plimora/avatar/AvatarDecorateEditUI.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Screen.h"
#include "plimora/avatar/AvatarAndPetDecorateEditUIPanel.h"
#include "plimora/avatar/AvatarAssetManager.h"
#include "plimora/avatar/AvatarCustomizationCommand.h"
#include "plimora/avatar/AvatarItemGroup.h"
#include "plimora/avatar/AvatarManager.h"
#include "plimora/avatar/AvatarOutfitsUI.h"
#include "plimora/avatar/AvatarRecordCopies.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/Client.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/games/MissionInteraction.h"
#include "plimora/games/ShopCategoryData.h"
#include "plimora/lobby/MiboLobbyManager.h"
#include "plimora/ui/PlimoraUIManager.h"

namespace Plimora {

AvatarDecorateEditUI::AvatarDecorateEditUI() { assignItemsToToggleGroup = true; }

// Copies only the references set on the template. Stage, controller, texture, history and page
// serial start fresh, so a clone never shares a preview with its source.
AvatarDecorateEditUI::AvatarDecorateEditUI(const AvatarDecorateEditUI& other)
    : DecoratePanelUIBase(other),
      _previewObjectController(other._previewObjectController),
      avatarOutfitsUI(other.avatarOutfitsUI),
      missionInteraction(other.missionInteraction) {
  assignItemsToToggleGroup = true;
}

AvatarDecorateEditUI::~AvatarDecorateEditUI() = default;

DecorateItemCellUI* AvatarDecorateEditUI::UIItemBlueprintComponent() {
  return ResourceManager::Load<DecorateItemCellUI>(kCellPath, ".blueprint");
}

void AvatarDecorateEditUI::Init() {
  DecoratePanelUIBase::Init();
  // A reference set on the template wins over a component on the same object. Both may be missing,
  // which is why saving checks again.
  if (!missionInteraction) missionInteraction = gameObject()->GetComponent<MissionInteraction>();
  shopCategory = ResourceManager::Load<ShopCategoryData>(kShopCategoryPath, ".asset");
  _baseGroup = ResourceManager::Load<AvatarItemGroup>(AvatarAssetManager::CATALOGUE_PATH, ".asset");
}

void AvatarDecorateEditUI::OnEnable() {
  if (auto* client = Network::NetworkManager::GetInstance()) client->CreateUserMenuUsage(kMenuCode);
  DecoratePanelUIBase::OnEnable();
  CreatePreview();
}

void AvatarDecorateEditUI::OnDisable() {
  if (auto* client = Network::NetworkManager::GetInstance()) client->CreateUserMenuOut(std::string(kMenuCode));
  DecoratePanelUIBase::OnDisable();
  // Commands look the preview up when they run, so entries left here would act on the next preview
  // with outfits from this one.
  _undoRedo.Clear();
  DestroyPreview();
}

void AvatarDecorateEditUI::CreatePreview() {
  // Tearing down first keeps a repeated call from leaving a second stage or an unreleased texture
  // behind.
  DestroyPreview();
  // A controller kept from closing in the lobby goes before a new one takes over the same stage.
  _closingPreview.reset();
  UI::PreviewObjectController* image = _previewObjectController.get();
  if (MiboLobbyManager::IsNull()) {
    if (auto* blueprint = ResourceManager::Load<UI::DecorateAvatarPreviewPlace>(kPreviewPlacePath, ".blueprint"))
      _previewPlace = Engine::Instantiate(blueprint);
    if (image) image->SetPreviewImageAlpha(1);
    _previewRenderTexture = Engine::RenderTexture::GetTemporary(Engine::Screen::width(), Engine::Screen::height(), 24);
    if (image && image->PreviewImage()) image->PreviewImage()->SetTexture(_previewRenderTexture);
    if (_previewPlace && _previewPlace->PlaceCamera())
      _previewPlace->PlaceCamera()->SetTargetTexture(_previewRenderTexture);
  } else {
    // The lobby shows its stage itself, behind a see-through image that still takes the drags.
    _previewPlace = _lobbyPreviewPlace;
    if (image) image->SetPreviewImageAlpha(0);
  }
  // Without a stage the controller is still created, with a null player.
  Player* player = _previewPlace ? _previewPlace->PreviewPlayer() : nullptr;
  _previewPlayerController = std::make_unique<DecoratePreviewPlayerController>(player, image);
}

// Image and camera let go of the texture before it is released, because a temporary render texture
// can be handed out again. With nothing built each step is skipped, so calling this twice in a row
// is fine.
void AvatarDecorateEditUI::DestroyPreview() {
  UI::PreviewObjectController* image = _previewObjectController.get();
  if (image && image->PreviewImage()) image->PreviewImage()->SetTexture(nullptr);
  // The lobby's stage is borrowed: only a stage made by CreatePreview is destroyed.
  if (UI::DecorateAvatarPreviewPlace* stage = _previewPlace.get(); stage && stage != _lobbyPreviewPlace.get()) {
    if (stage->PlaceCamera()) stage->PlaceCamera()->SetTargetTexture(nullptr);
    Engine::Destroy(stage->gameObject());
  }
  if (_previewRenderTexture) Engine::RenderTexture::ReleaseTemporary(_previewRenderTexture.get());
  _previewRenderTexture.reset();
  _previewPlace = nullptr;
  _previewPlayerController.reset();
}

void AvatarDecorateEditUI::SetOutfitsShown(bool shown) {
  if (avatarOutfitsUI) avatarOutfitsUI->gameObject()->SetActive(shown);
}

void AvatarDecorateEditUI::OnChangedCategory(int index) {
  DecoratePanelUIBase::OnChangedCategory(index);
  const bool outfits = index == AVATAR_OUTFIT_CATEGORY_INDEX;
  if (outfits) {
    // Makes any page fetch still under way stale, so its reply cannot put items into the outfits
    // tab.
    ++_pageLoadSerial;
    ClearItems();
  }
  SetOutfitsShown(outfits);
  if (UI::PageController* pages = _pageControllerData.Controller()) pages->gameObject()->SetActive(!outfits);
  if (!outfits) LoadPage(0);
  OnOpenPanel();
}

void AvatarDecorateEditUI::OnOpenPanel() {
  DecoratePanelUIBase::OnOpenPanel();
  if (SelectedCategoryIndex() == AVATAR_OUTFIT_CATEGORY_INDEX) SetOutfitsShown(true);
}

void AvatarDecorateEditUI::OnClosePanel() {
  DecoratePanelUIBase::OnClosePanel();
  if (SelectedCategoryIndex() == AVATAR_OUTFIT_CATEGORY_INDEX) SetOutfitsShown(false);
}

void AvatarDecorateEditUI::OnPageChanged(int page) {
  // A page change raised while a page is being bound must not start another fetch.
  if (_bindingPage) return;
  DecoratePanelUIBase::OnPageChanged(page);
  LoadPage(page);
}

// No selection (-1) and indices past the table both give None; index 2, for example, gives Top.
AvatarItemCategoryCodes AvatarDecorateEditUI::SelectedCode() const {
  const int index = SelectedCategoryIndex();
  if (index < 0 || index >= static_cast<int>(categoryOrders.size())) return Codes::None;
  return categoryOrders[static_cast<std::size_t>(index)];
}

void AvatarDecorateEditUI::LoadPage(int page) {
  FetchPage(Engine::Ref<AvatarDecorateEditUI>(this), page, ++_pageLoadSerial).Forget();
}

// Static and holding a Ref, because the panel may be destroyed while the fetch waits; self has to
// be tested again before use after the await.
Engine::Task<> AvatarDecorateEditUI::FetchPage(Engine::Ref<AvatarDecorateEditUI> self, int page, int serial) {
  Engine::Task<std::optional<OwnedItemPage>> load =
      OwnedItemPage::Fetch(self->shopCategory ? self->shopCategory->code : std::string(), TypeCodeText(self->SelectedCode()),
                           page, self->_pageControllerData.ItemCountPerPage(), "[AvatarDecorateEditUI]");
  std::optional<OwnedItemPage> loaded = co_await load;
  // If load 5 is waiting when load 6 starts, reply 5 finds the serial at 6 and is dropped,
  // whichever reply comes first.
  if (!self || self->_pageLoadSerial != serial) co_return;
  self->ShowOwnedPage(page, std::move(loaded));
}

// Translates a store number into the catalogue's id by searching the list of the category. With an
// entry of id 2 and assetSeqNo 26120, 26120 becomes 2, while 26121 has no entry and comes back
// unchanged.
std::int32_t AvatarDecorateEditUI::CatalogueId(Codes code, std::int32_t assetSeqNo) const {
  auto find = [assetSeqNo](const auto& list) -> std::int32_t {
    for (const auto& item : list)
      if (item && item->assetSeqNo == assetSeqNo) return item->Id;
    return assetSeqNo;
  };
  if (!_baseGroup) return assetSeqNo;
  switch (code) {
    case Codes::Hair: return find(_baseGroup->Hairs);
    case Codes::Top: return find(_baseGroup->Tops);
    case Codes::Bottom: return find(_baseGroup->Bottoms);
    case Codes::Shoes: return find(_baseGroup->Shoes);
    // Codes without a list of their own, None included, are looked up among the accessories.
    default: return find(_baseGroup->Accessories);
  }
}

void AvatarDecorateEditUI::OnToggleItemValueChanged(DecorateItemCellUI* cell, bool on) {
  DecoratePanelUIBase::OnToggleItemValueChanged(cell, on);
  // Switching a cell off changes nothing, so clearing the toggles after an undo adds no new
  // command to the history.
  if (!on || !cell || !cell->Model() || !_previewPlayerController) return;
  AvatarSave outfit = _previewPlayerController->GetCurrentAvatarInfo().ServerInfo();
  const std::string typeCode = TypeCodeText(SelectedCode());
  const std::int32_t id = CatalogueId(SelectedCode(), cell->Model()->id);
  // Clothing has one field per slot, reached through a member pointer. Accessories sit in a map
  // keyed by type code, so a second cap replaces the first instead of joining it.
  if (std::int32_t AvatarSave::*slot = ClothingSlot(typeCode)) outfit.*slot = id;
  else if (IsAccessoryCode(typeCode)) outfit.accessories[typeCode] = id;
  OnAddCommand(AvatarInfo(outfit));
}

void AvatarDecorateEditUI::OnAddCommand(const AvatarInfo& info) {
  if (!_previewPlayerController) return;
  auto findPreview = [self = Engine::Ref<AvatarDecorateEditUI>(this)]() -> DecoratePreviewPlayerController* {
    return self ? self->PreviewPlayerController() : nullptr;
  };
  // The current outfit is copied before the command runs, and that copy is what an undo brings
  // back.
  _undoRedo.Execute(std::make_shared<AvatarCustomizationCommand>(
      std::move(findPreview), _previewPlayerController->GetCurrentAvatarInfo(), info));
}

void AvatarDecorateEditUI::LateUpdate() {
  const bool canUndo = _undoRedo.undoCnt() >= 1;
  if (_undoButton) _undoButton->SetInteractable(canUndo);
  if (_undoAllButton) _undoAllButton->SetInteractable(canUndo);
}

void AvatarDecorateEditUI::OnUndo() {
  _undoRedo.Undo();
  // The marked cell may no longer be what the figure wears after stepping back, so no cell stays
  // marked.
  SetAllItemButtonTogglesOff();
}

void AvatarDecorateEditUI::OnUndoAll() {
  _undoRedo.UndoAll();
  SetAllItemButtonTogglesOff();
}

void AvatarDecorateEditUI::OnSave() {
  DecoratePreviewPlayerController* preview = _previewPlayerController.get();
  if (!preview || !preview->CurrentPreviewSet()) return;
  if (Client* client = Client::GetInstance(); client && client->Player())
    client->Player()->ApplyChanges(preview->GetCurrentAvatarInfo());
  // From here on an undo cannot step back behind the saved outfit.
  _undoRedo.Clear();
  // A clone is handed over, so that later picks in the preview do not reach into the set being
  // saved.
  AvatarManager::Instance()->Save(CloneAvatarSet(*preview->CurrentPreviewSet()));
  // What was just saved is the preview's saved outfit from now on.
  preview->LoadAvatarData();
  if (missionInteraction) missionInteraction->RequestMissionState();
}

void AvatarDecorateEditUI::OnCloseButtonClicked() {
  if (_previewPlayerController) _previewPlayerController->LoadAvatarData();
  // The lobby's stage stays: its controller lives on until that load has dressed it again.
  if (_previewPlace && _previewPlace == _lobbyPreviewPlace) _closingPreview = std::move(_previewPlayerController);
  DestroyPreview();
  _undoRedo.Clear();
  DecoratePanelUIBase::OnCloseButtonClicked();
  UI::PlimoraUIManager::Instance().RequestGetUI<AvatarAndPetDecorateEditUIPanel>(false);
}

}  // namespace Plimora
