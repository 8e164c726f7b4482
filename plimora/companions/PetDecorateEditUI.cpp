/*
 * Runs the tab around the preview, which serves as the working copy of the decoration. Opening the
 * tab builds the preview, and choosing a category fetches its items. Switching an item on copies
 * what the preview wears, changes the slot of the selected category and passes the result through
 * the undo history, whose command dresses the preview. Saving reads the decoration back from the
 * preview into the pet record, then redresses the world's and the lobby's pets. Coroutines that
 * use the tab again after a wait test a Ref to it first.
 */
#include "plimora/companions/PetDecorateEditUI.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RichTextMarkup.h"
#include "plimora/avatar/AvatarAndPetDecorateEditUIPanel.h"
#include "plimora/avatar/Player.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/companions/Pet.h"
#include "plimora/companions/PetCustomizationCommand.h"
#include "plimora/companions/PetUI.h"
#include "plimora/companions/PreviewPetController.h"
#include "plimora/core/Client.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/games/ShopCategoryData.h"
#include "plimora/lobby/MiboLobbyManager.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"

namespace Plimora {
namespace {

std::string PetGreeting(const PetData& record) {
  std::string text = PetDecorateEditUI::kGreeting;
  // Both names are escaped, so markup characters in them show as text instead of changing the
  // greeting's style.
  text.replace(text.find("{0}"), 3, Engine::RichTextMarkup::Escape(record.petUserCallName));
  text.replace(text.find("{1}"), 3, Engine::RichTextMarkup::Escape(record.petName));
  return text;
}

// The home scene always has its home HUD; elsewhere only a strolling, registered pet walks along.
bool PetWalksInWorld(const PetData& record) {
  // RedressWorldPet relies on this test: it uses the client and the player without checking them
  // again.
  Client* client = Client::GetInstance();
  if (!client || !client->Player()) return false;
  return (PetManager::Instance()->IsRegistered() && record.petActivate) ||
         Engine::SceneManager::GetActiveScene().name() == "MiboHome";
}

}  // namespace

// Copies just the references set on the template. A reference added to the template must be listed
// here as well, or copies of the tab will have it empty.
PetDecorateEditUI::PetDecorateEditUI(const PetDecorateEditUI& other)
    : Base(other),
      _previewObjectController(other._previewObjectController),
      petNewRegistrationUI(other.petNewRegistrationUI),
      petEditRegistrationUI(other.petEditRegistrationUI),
      petGreetingText(other.petGreetingText),
      petRegistrationButton(other.petRegistrationButton) {}

PreviewPetController* PetDecorateEditUI::GetPreviewPetController() const { return _previewPetController.get(); }

Pet* PetDecorateEditUI::PreviewPet() const {
  return _previewPetController ? _previewPetController->previewPet.get() : nullptr;
}

DecorateItemCellUI* PetDecorateEditUI::UIItemBlueprintComponent() {
  return ResourceManager::Load<DecorateItemCellUI>(kCellPath, ".blueprint");
}

void PetDecorateEditUI::Init() {
  Base::Init();
  shopCategory = ResourceManager::Load<ShopCategoryData>(kShopCategoryPath, ".asset");
  if (petRegistrationButton)
    petRegistrationButton->onClick.AddListener([self = Engine::Ref<PetDecorateEditUI>(this)] {
      if (self) self->OnClickPetRegistrationButton();
    });
  _names = UpdatePetNameUI();
}

Engine::Task<> PetDecorateEditUI::UpdatePetNameUI() {
  Engine::Ref<PetDecorateEditUI> self(this);
  const std::optional<PetData> record = co_await PetManager::Instance()->GetPetData();
  // Without a record the header keeps its present state.
  if (!self || !record) co_return;
  // Asked after the wait, so the header follows the registration as it stands once the record has
  // come.
  const bool registered = PetManager::Instance()->IsRegistered();
  if (petNewRegistrationUI) petNewRegistrationUI->SetActive(!registered);
  if (petEditRegistrationUI) petEditRegistrationUI->SetActive(registered);
  if (registered && petGreetingText) petGreetingText->SetText(PetGreeting(*record));
}

void PetDecorateEditUI::BindEvent() {
  if (Network::NetworkManager* client = Network::NetworkManager::GetInstance()) client->CreateUserMenuUsage(kMenuCode);
  Base::BindEvent();
  _preview = CreatePreviewPetObject();
}

void PetDecorateEditUI::UnbindEvent() {
  if (Network::NetworkManager* client = Network::NetworkManager::GetInstance()) client->CreateUserMenuOut(std::string(kMenuCode));
  Base::UnbindEvent();
  // The history goes together with the preview, so the next opening starts with nothing to undo.
  _undoRedo.Clear();
  DestroyPreviewPetObject();
}

Engine::Task<> PetDecorateEditUI::CreatePreviewPetObject() {
  // Takes down what an earlier call left behind, so that calling this again replaces the stage,
  // texture and controller instead of adding a second set.
  DestroyPreviewPetObject();
  UI::PreviewObjectController* image = _previewObjectController.get();
  MiboLobbyManager* lobby = MiboLobbyManager::GetInstance();
  Engine::Transform* anchor = nullptr;
  // Outside the lobby the picture goes from the stage's camera through the render texture to the
  // tab's image. The stage must therefore exist before the texture is set up, because that step
  // connects its camera.
  if (!lobby) {
    if (auto* blueprint = ResourceManager::Load<UI::PreviewPlace>(kPreviewPlacePath, ".blueprint"))
      _previewPlace = Engine::Instantiate(blueprint);
    anchor = _previewPlace ? _previewPlace->ProductRoot() : nullptr;
    if (image) image->SetPreviewImageAlpha(1);
    InitPreviewRenderTexture();
  } else {
    // The lobby shows the pet in its own scene, behind a see-through image that still takes drags.
    anchor = lobby->PreviewDecoPetRoot();
    if (image) image->SetPreviewImageAlpha(0);
  }
  auto* controller = gameObject()->AddComponent<PreviewPetController>();
  controller->PetRoot = anchor;
  controller->PreviewObjectController = image;
  // Stored before the wait, so lookups already find the controller while its pet is being made.
  // PreviewPet may still return null during that time.
  _previewPetController = controller;
  co_await Engine::Ref<PreviewPetController>(controller)->CreatePreviewPet();
}

void PetDecorateEditUI::InitPreviewRenderTexture() {
  // The earlier texture is released first; overwriting the member would lose the pointer that
  // ReleaseTemporary needs.
  DestroyPreviewRenderTexture();
  _previewRenderTexture = Engine::RenderTexture::GetTemporary(Engine::Screen::width(), Engine::Screen::height(), 24);
  UI::PreviewObjectController* image = _previewObjectController.get();
  if (image && image->PreviewImage()) image->PreviewImage()->SetTexture(_previewRenderTexture);
  if (_previewPlace && _previewPlace->PlaceCamera()) _previewPlace->PlaceCamera()->SetTargetTexture(_previewRenderTexture);
}

// Does nothing when no texture is held, so both set-up and teardown can call it without asking
// first.
void PetDecorateEditUI::DestroyPreviewRenderTexture() {
  if (_previewRenderTexture) Engine::RenderTexture::ReleaseTemporary(_previewRenderTexture.get());
  _previewRenderTexture.reset();
}

// The image and the stage's camera let go of the render texture before it is released, so neither
// is left pointing at it. Each part is tested on its own, as the lobby preview has no stage or
// texture and a first call has nothing at all.
void PetDecorateEditUI::DestroyPreviewPetObject() {
  UI::PreviewObjectController* image = _previewObjectController.get();
  if (image && image->PreviewImage()) image->PreviewImage()->SetTexture(nullptr);
  if (PreviewPetController* controller = _previewPetController.get()) {
    controller->DestroyPreviewPet();
    Engine::Destroy(controller);
  }
  if (_previewPlace) {
    if (_previewPlace->PlaceCamera()) _previewPlace->PlaceCamera()->SetTargetTexture(nullptr);
    Engine::Destroy(_previewPlace->gameObject());
  }
  DestroyPreviewRenderTexture();
  // Cleared here so that lookups give null from now on, whenever Destroy takes effect.
  _previewPlace = nullptr;
  _previewPetController = nullptr;
}

// Turns the selected index into a slot: 1 gives Cap, while -1 or 4 lies outside the four entries
// and gives None.
PetItemCategoryCodes PetDecorateEditUI::SelectedCode() const {
  const int index = SelectedCategoryIndex();
  if (index < 0 || index >= static_cast<int>(categoryOrders.size())) return PetItemCategoryCodes::None;
  return categoryOrders[static_cast<std::size_t>(index)];
}

void PetDecorateEditUI::OnChangedCategory(int index) {
  Base::OnChangedCategory(index);
  // Each category opens on its first page. The item code comes from SelectedCode, not from the
  // index passed in.
  ReloadItems(0);
  OnOpenPanel();
}

void PetDecorateEditUI::OnPageChanged(int pageIndex) {
  // While _bindingPage is set, a page change neither reaches the base nor starts another fetch.
  if (_bindingPage) return;
  Base::OnPageChanged(pageIndex);
  ReloadItems(pageIndex);
}

// Every request takes the next serial, and FetchPage shows a page only if its serial is still the
// latest. If caps were requested as 5 and cloths then as 6, a cap page arriving late finds 6 in
// the tab and is dropped, whichever reply comes first.
void PetDecorateEditUI::ReloadItems(int pageIndex) {
  _pageLoad = FetchPage(Engine::Ref<PetDecorateEditUI>(this), SelectedCode(), pageIndex, ++_pageLoadSerial);
}

Engine::Task<> PetDecorateEditUI::FetchPage(Engine::Ref<PetDecorateEditUI> self, PetItemCategoryCodes code,
                                            int pageIndex, int serial) {
  // Everything the request needs is read from the tab before the wait, since the tab may be gone
  // afterwards. The category is sent as its number in text, \"7202\" for Cap.
  Engine::Task<std::optional<OwnedItemPage>> load = OwnedItemPage::Fetch(
      self->shopCategory ? self->shopCategory->code : std::string(), std::to_string(static_cast<std::int32_t>(code)),
      pageIndex, self->_pageControllerData.ItemCountPerPage(), "[PetDecorateEditUI]");
  std::optional<OwnedItemPage> page = co_await load;
  // A page of a category or page the user has left since.
  if (!self || self->_pageLoadSerial != serial) co_return;
  self->ShowOwnedPage(pageIndex, std::move(page));
}

void PetDecorateEditUI::OnToggleItemValueChanged(DecorateItemCellUI* cell, bool on) {
  Base::OnToggleItemValueChanged(cell, on);
  // Switching a toggle off adds no change, which lets undo switch the cells off without filling
  // the history again.
  if (on && cell && cell->Model()) OnSelectItem(cell->Model()->id);
}

void PetDecorateEditUI::OnSelectItem(std::int32_t itemId) {
  if (!_previewPetController) return;
  // Starts from all that the preview wears, so one slot changes and the others stay. With necklase
  // 2102 on, picking cap 2201 gives {2102, 2201, 0, 0}.
  PetDecorationInfo decoration = _previewPetController->GetCurrentPetInfo();
  switch (SelectedCode()) {
    case PetItemCategoryCodes::Necklase: decoration.necklase = itemId; break;
    case PetItemCategoryCodes::Cap: decoration.cap = itemId; break;
    case PetItemCategoryCodes::Cloth: decoration.cloth = itemId; break;
    case PetItemCategoryCodes::Shoes: decoration.shoes = itemId; break;
    // With no valid category there is no slot to change, so nothing enters the history.
    case PetItemCategoryCodes::None: return;
  }
  OnAddCommand(decoration);
}

void PetDecorateEditUI::OnAddCommand(const PetDecorationInfo& decoration) {
  // A tab that is gone or has no preview yields null, and the command then does nothing.
  auto findPreview = [self = Engine::Ref<PetDecorateEditUI>(this)]() -> PreviewPetController* {
    return self ? self->GetPreviewPetController() : nullptr;
  };
  // The command is made before it runs because its constructor reads the decoration to go back to;
  // after dressing, that would already be the new one.
  _undoRedo.Execute(std::make_shared<PetCustomizationCommand>(std::move(findPreview), decoration));
}

// The buttons follow the history from here, so code that changes it need not touch them. They show
// the change after the next LateUpdate.
void PetDecorateEditUI::LateUpdate() {
  const bool canUndo = _undoRedo.undoCnt() >= 1;
  if (_undoButton) _undoButton->SetInteractable(canUndo);
  if (_undoAllButton) _undoAllButton->SetInteractable(canUndo);
}

void PetDecorateEditUI::OnUndo() {
  _undoRedo.Undo();
  // The cell switched on may no longer match what the preview wears. With it off, the same item
  // can be picked again, since a pick is taken when a toggle goes on.
  SetAllItemButtonTogglesOff();
}

void PetDecorateEditUI::OnUndoAll() {
  _undoRedo.UndoAll();
  SetAllItemButtonTogglesOff();
}

void PetDecorateEditUI::OnSave() {
  // Leaves before the history is cleared, so items tried without a registered pet can still be
  // undone after the notice.
  if (!PetManager::Instance()->IsRegistered()) {
    (UI::PlimoraUIManager::Instance().RequestGetCommonPopup() | UI::setContent(PetUI::kNeedsRegistration))->Show();
    return;
  }
  // Undo reaches back no further than the latest save.
  _undoRedo.Clear();
  _save = ChangeDecoratePreviewPet(Engine::Ref<PetDecorateEditUI>(this));
}

Engine::Task<> PetDecorateEditUI::ChangeDecoratePreviewPet(Engine::Ref<PetDecorateEditUI> self) {
  PetManager* pets = PetManager::Instance();
  PetData* held = pets->HeldRecord();
  if (!held || !self->_previewPetController) co_return;
  held->decorationInfo = self->_previewPetController->GetCurrentPetInfo();
  // The held pointer leads into the manager's record, which saving may reload during the wait. The
  // pets are therefore redressed from a copy that stays the same.
  const PetData record = *held;
  co_await pets->SaveDecoratedData(record.decorationInfo);
  RedressWorldPet(record);
  if (MiboLobbyManager* lobby = MiboLobbyManager::GetInstance())
    if (Pet* lobbyPet = lobby->PreviewPetFromLobby()) lobbyPet->ApplyChanges(record.decorationInfo);
}

void PetDecorateEditUI::RedressWorldPet(const PetData& record) {
  if (PetWalksInWorld(record)) Client::GetInstance()->Player()->SetPet(record);
}

void PetDecorateEditUI::OnCloseButtonClicked() {
  OnClosePanel();
  _undoRedo.Clear();
  UnselectAllCategory();
  Base::OnCloseButtonClicked();
  UI::PlimoraUIManager::Instance().RequestGetUI<AvatarAndPetDecorateEditUIPanel>(false);
}

void PetDecorateEditUI::OnClickPetRegistrationButton() {
  if (auto* panel = UI::PlimoraUIManager::Instance().RequestGetUI<AvatarAndPetDecorateEditUIPanel>(false))
    panel->StartPetRegistration({});
}

// Works in order: the tab's preview, the world's pet, the lobby's pet, then the header. The tab
// may be destroyed during a wait, so self is tested before the next step.
Engine::Task<> PetDecorateEditUI::RefreshPreviewPet() {
  Engine::Ref<PetDecorateEditUI> self(this);
  if (!_previewPetController) co_await CreatePreviewPetObject();
  if (!self) co_return;
  if (Engine::Ref<PreviewPetController> controller = _previewPetController) co_await controller->CreatePreviewPet();
  if (!self) co_return;
  if (const std::optional<PetData>& record = PetManager::Instance()->PetRecord()) RedressWorldPet(*record);
  if (MiboLobbyManager* lobby = MiboLobbyManager::GetInstance()) co_await lobby->RefreashPreveiwPet();
  if (!self) co_return;
  co_await self->UpdatePetNameUI();
}

}  // namespace Plimora
