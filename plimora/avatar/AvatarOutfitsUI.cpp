/*
 * Fills the outfit list from the manager's stored set and turns taps and buttons into preview
 * changes, ticks, additions and deletions. Enabling the panel starts Load(), which waits for the
 * manager and then builds the cells. An addition starts the capture routine, whose picture comes
 * back later through AddOutfit(); additions and deletions both end in UpdateState() and
 * SaveOutfits(). The cells are the working list: saving rebuilds the outfits from their models and
 * passes them through the preview controller to the manager.
 */
#include "plimora/avatar/AvatarOutfitsUI.h"

#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "plimora/avatar/AvatarDecorateEditUI.h"
#include "plimora/avatar/AvatarManager.h"
#include "plimora/avatar/AvatarOutfitCapture.h"
#include "plimora/avatar/AvatarRecordCopies.h"
#include "plimora/core/ResourceManager.h"

namespace Plimora {
namespace {

// One capture function shared by all panels, the real one by default. The initializer of `hooked`
// runs once, on the first call, so a single reset hook is registered; it puts the real capture
// back after a test has replaced it.
AvatarOutfitsUI::Capture& CaptureSlot() {
  static AvatarOutfitsUI::Capture capture = &AvatarOutfitCapture::Capture;
  static const bool hooked = [] {
    Engine::AddResetHook([] { capture = &AvatarOutfitCapture::Capture; });
    return true;
  }();
  (void)hooked;
  return capture;
}

}  // namespace

// Copies only what is set on the template. Mode, parent editor and listeners start afresh, because
// Init() and BindEvent() set them up per instance, and copied handles would refer to listeners
// registered by the source.
AvatarOutfitsUI::AvatarOutfitsUI(const AvatarOutfitsUI& other)
    : ButtonItemPanelUI(other),
      _emptyTextObject(other._emptyTextObject),
      _addOutfitButton(other._addOutfitButton),
      _deleteButton(other._deleteButton),
      _exitButton(other._exitButton),
      _modeChangeButton(other._modeChangeButton),
      _outfitsCountText(other._outfitsCountText),
      avatarOutfitCellBlueprint(other.avatarOutfitCellBlueprint) {}

void AvatarOutfitsUI::TEST_SetCapture(Capture capture) { CaptureSlot() = std::move(capture); }

void AvatarOutfitsUI::Init() {
  ButtonItemPanelUI::Init();
  // May find no editor; the methods that use _parentUI test it first.
  _parentUI = gameObject()->GetComponentInParent<AvatarDecorateEditUI>(true);
}

void AvatarOutfitsUI::OnEnable() {
  ButtonItemPanelUI::OnEnable();
  // Load() goes on after this call returns, so it gets a Ref it can test later instead of a bare
  // `this`.
  Load(Engine::Ref<AvatarOutfitsUI>(this)).Forget();
}

void AvatarOutfitsUI::OnDisable() {
  // Closing the tab leaves edit mode and clears the ticks, so it opens again with nothing marked
  // for deletion.
  OnChangeToNormalMode();
  ButtonItemPanelUI::OnDisable();
}

void AvatarOutfitsUI::BindEvent() {
  ButtonItemPanelUI::BindEvent();
  // Keeps each button with its handle, so that UnbindEvent() removes exactly these listeners.
  // Buttons not set on the template are skipped.
  auto bind = [this](const Engine::Ref<Engine::Button>& button, void (AvatarOutfitsUI::*handler)()) {
    if (button)
      _buttonListeners.emplace_back(button, button->onClick.AddListener([this, handler] { (this->*handler)(); }));
  };
  bind(_addOutfitButton, &AvatarOutfitsUI::OnAddButtonClicked);
  bind(_deleteButton, &AvatarOutfitsUI::OnDeleteOutfits);
  bind(_exitButton, &AvatarOutfitsUI::OnChangeToNormalMode);
  bind(_modeChangeButton, &AvatarOutfitsUI::OnChangeToEditMode);
}

void AvatarOutfitsUI::UnbindEvent() {
  for (auto& [button, handle] : _buttonListeners)
    if (button) button->onClick.RemoveListener(handle);
  _buttonListeners.clear();
  ButtonItemPanelUI::UnbindEvent();
}

// The model gets its own copy of the item numbers but shares the thumbnail texture. Without a
// thumbnail only the icon falls back to the default picture; outfitInfo.Thumbnail stays null, so
// the default is never saved as the outfit's own.
std::shared_ptr<AvatarOutfitCellData> AvatarOutfitsUI::ModelOf(const AvatarOutfitSave& outfit) {
  auto model = std::make_shared<AvatarOutfitCellData>(MakeOutfitSave(outfit.Thumbnail, outfit));
  if (const auto& picture = outfit.Thumbnail) {
    const Engine::Rect whole(0, 0, static_cast<float>(picture->width()), static_cast<float>(picture->height()));
    model->iconSprite = Engine::Sprite::Create(picture, whole, {0.5f, 0.5f});
  } else {
    model->iconSprite = ResourceManager::LoadSprite(kNoThumbnailPicture, ".png");
  }
  return model;
}

Engine::Task<> AvatarOutfitsUI::Load(Engine::Ref<AvatarOutfitsUI> self) {
  co_await AvatarManager::Instance()->WaitForInitialized();
  // Everything is checked again after the wait, during which the panel may have been closed or
  // destroyed and the manager may have gone.
  AvatarManager* manager = AvatarManager::GetInstance();
  if (!self || !self->isActiveAndEnabled() || !manager || !manager->AvatarSet()) co_return;
  std::vector<ModelPtr> models;
  // An avatarId of -1 marks an empty slot, which gets no cell: stored ids 0, -1, 0 give two cells.
  // As saving reads the cells, the next save leaves the empty slot out too.
  for (const AvatarOutfitSave& outfit : manager->AvatarSet()->outfits)
    if (outfit.avatarId != -1) models.push_back(ModelOf(outfit));
  self->RefreshItems(models);
  // The ids come from the cells, so they can be given only after RefreshItems() has made them.
  for (AvatarOutfitCell* cell : self->Items()) cell->Model()->id = cell->GetInstanceID();
  self->UpdateState();
}

void AvatarOutfitsUI::OnAssignedUIItem(AvatarOutfitCell* cell) {
  cell->ShowCheckMark(false);
  cell->transform()->SetLocalScale(Engine::Vector3::one());
}

// Derives the labels and the add button from the cell count and the mode, so it has to run after
// the cells change. Two cells in normal mode give "2/5" and an open add button; five give "5/5"
// and a closed one.
void AvatarOutfitsUI::UpdateState() {
  const std::size_t count = Items().size();
  if (_outfitsCountText) _outfitsCountText->SetText(std::to_string(count) + "/" + std::to_string(MAX_OUTFITS_COUNT));
  if (_emptyTextObject) _emptyTextObject->SetActive(count == 0);
  if (_addOutfitButton)
    _addOutfitButton->SetInteractable(_mode == AvatarOutfitCellMode::Normal && count < MAX_OUTFITS_COUNT);
  for (AvatarOutfitCell* cell : Items()) cell->transform()->SetLocalScale(Engine::Vector3::one());
}

void AvatarOutfitsUI::OnAddButtonClicked() {
  if (Items().size() >= MAX_OUTFITS_COUNT) return;
  CaptureAndAddOutfit();
}

void AvatarOutfitsUI::CaptureAndAddOutfit() {
  UI::DecorateAvatarPreviewPlace* stage = _parentUI ? _parentUI->PreviewPlace() : nullptr;
  if (!stage || !CaptureSlot()) {
    Engine::Debug::LogWarning("[AvatarOutfitsUI] no stage or no capture to take the outfit's picture");
    return;
  }
  // The picture arrives in a later step of the routine, when the panel may be gone, hence the Ref
  // in the callback.
  StartCoroutine(CaptureSlot()(Engine::Ref<UI::DecorateAvatarPreviewPlace>(stage),
                               [self = Engine::Ref<AvatarOutfitsUI>(this)](std::shared_ptr<Engine::Texture2D> picture) {
                                 if (self) self->AddOutfit(std::move(picture));
                               }));
}

// The count is checked again because time passes between tap and picture: with four outfits, two
// quick taps both pass the first check, and the second picture then finds five and is dropped. A
// null picture still adds the outfit, shown with the default icon.
void AvatarOutfitsUI::AddOutfit(std::shared_ptr<Engine::Texture2D> picture) {
  DecoratePreviewPlayerController* preview = _parentUI ? _parentUI->PreviewPlayerController() : nullptr;
  if (!preview || Items().size() >= MAX_OUTFITS_COUNT) return;
  // Stores what the preview wears when the picture arrives, not at the moment of the tap.
  AvatarOutfitCell* cell =
      AddItem(ModelOf(MakeOutfitSave(std::move(picture), preview->GetCurrentAvatarInfo().ServerInfo())));
  if (cell) cell->Model()->id = cell->GetInstanceID();
  UpdateState();
  SaveOutfits();
}

// The outfits go with the saved current outfit: the preview's may hold changes the user has not
// saved, and the player does not wear.
void AvatarOutfitsUI::SaveOutfits() {
  DecoratePreviewPlayerController* preview = _parentUI ? _parentUI->PreviewPlayerController() : nullptr;
  if (!preview) return;
  std::vector<AvatarOutfitSave> outfits;
  // The saved list is exactly the cells in their order; an outfit without a cell is dropped from
  // the set.
  for (AvatarOutfitCell* cell : Items())
    outfits.push_back(MakeOutfitSave(cell->Model()->outfitInfo.Thumbnail, cell->Model()->outfitInfo));
  preview->SetSavedOutfits(outfits);
  AvatarManager::Instance()->Save(CloneAvatarSet(preview->ServerPreviewSet()));
}

void AvatarOutfitsUI::OnButtonItemClicked(AvatarOutfitCell* cell) {
  if (!cell || !cell->Model()) return;
  // A tap flips the tick, so a second tap takes it back, and the preview is left alone.
  if (_mode == AvatarOutfitCellMode::Edit) return cell->SetIsDeletable(!cell->IsDeletable());
  if (_parentUI) _parentUI->OnAddCommand(AvatarInfo(cell->Model()->outfitInfo));
}

void AvatarOutfitsUI::OnChangeToEditMode() {
  _mode = AvatarOutfitCellMode::Edit;
  for (AvatarOutfitCell* cell : Items()) cell->SetCellMode(AvatarOutfitCellMode::Edit);
  if (_modeChangeButton) _modeChangeButton->gameObject()->SetActive(false);
  if (_deleteButton) _deleteButton->gameObject()->SetActive(true);
  if (_exitButton) _exitButton->gameObject()->SetActive(true);
  // Closed whatever the count; UpdateState() opens it again on the way back if there is room.
  if (_addOutfitButton) _addOutfitButton->SetInteractable(false);
}

void AvatarOutfitsUI::OnChangeToNormalMode() {
  // Set before UpdateState() below, which opens the add button only in normal mode.
  _mode = AvatarOutfitCellMode::Normal;
  for (AvatarOutfitCell* cell : Items()) cell->SetCellMode(AvatarOutfitCellMode::Normal);
  if (_modeChangeButton) _modeChangeButton->gameObject()->SetActive(true);
  if (_deleteButton) _deleteButton->gameObject()->SetActive(false);
  if (_exitButton) _exitButton->gameObject()->SetActive(false);
  UpdateState();
}

void AvatarOutfitsUI::OnDeleteOutfits() {
  // Edit mode stays on afterwards. With nothing ticked the list is unchanged but is still saved
  // again.
  RemoveAllItems([](AvatarOutfitCell* cell) { return cell->IsDeletable(); });
  UpdateState();
  SaveOutfits();
}

}  // namespace Plimora
