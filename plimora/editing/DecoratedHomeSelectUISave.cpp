// DecoratedHomeSelectUI: saving the decorated home into a slot: its name, its thumbnail, the slot
// files and the backend copy.
#include "engine/core/Objects.h"
#include "plimora/editing/DecoratedHomeSelectUI.h"
#include "plimora/editing/FurnitureEditor.h"
#include "plimora/editing/HomeJsonManager.h"
#include "plimora/editing/HomeManager.h"
#include "plimora/editing/ThumbnailCapture.h"

namespace Plimora {
namespace {

// Where the capture stands when the home's root is at the origin.
constexpr Engine::Vector3 kDefaultCapturePlace{35, 0, -35};

// A missing manager or root gives the zero vector, so it ends at the default place just like a
// home at the origin. A root at {10, 0, 5} is used as it stands.
Engine::Vector3 CapturePlace() {
  HomeManager* home = HomeManager::Instance();
  auto* root = home ? home->XRSpaceStructure() : nullptr;
  const Engine::Vector3 at = root ? root->transform()->position() : Engine::Vector3{};
  return at == Engine::Vector3{} ? kDefaultCapturePlace : at;
}

}  // namespace

void DecoratedHomeSelectUI::OnClickSaveBtn() {
  if (_type != UIType::Save || _selectedSlot < 0) return;
  const DecoratedHomeSelectCell* cell = CellOf(_selectedSlot);
  // A saved slot proposes its old name for overwriting; an empty one starts with an empty field.
  const std::string name = cell && cell->HomeInfo() ? cell->HomeInfo()->HomeName : std::string();
  if (_nameSetField) _nameSetField->SetText(name);
  if (_nameSetObj) _nameSetObj->SetActive(true);
  // Called by hand so that the done button matches the text just set.
  UpdateNameSetBtn();
}

void DecoratedHomeSelectUI::UpdateNameSetBtn() {
  if (_nameSetDoneBtn) _nameSetDoneBtn->SetInteractable(_nameSetField && !_nameSetField->text().empty());
}

void DecoratedHomeSelectUI::OnClickNameSetCancelBtn() {
  if (_nameSetObj) _nameSetObj->SetActive(false);
}

void DecoratedHomeSelectUI::OnClickNameSetBtn() {
  // Slot and name are fixed at the press and travel with the callback, because the capture may
  // finish after the selection or the field has changed.
  const int slot = _selectedSlot;
  if (slot < 0 || !_nameSetField || _nameSetField->text().empty()) return;
  const std::string path =
      (HomeJsonManager::DecoratedFolderPath() / HomeJsonManager::DecoratedPictureName(slot)).string();
  ThumbnailCapture* capture = Engine::FindObjectOfType<ThumbnailCapture>(true);
  if (!capture) return;
  capture->transform()->SetPosition(CapturePlace());
  Engine::Ref<DecoratedHomeSelectUI> self(this);
  capture->CaptureThumbnail(path, [self, slot, name = _nameSetField->text()](const std::string& written) {
    if (self) self->SaveCaptured(slot, name, written);
  });
}

void DecoratedHomeSelectUI::SaveCaptured(int slot, const std::string& name, const std::string& thumbnailPath) {
  HomeJsonManager* homes = HomeJsonManager::Instance();
  // The slot is saved first and the records are then read again, so the next Show finds the new
  // name and thumbnail.
  homes->SaveDecoratedHome(slot, name, thumbnailPath);
  homes->LoadDecoratedInfo();
  HomeManager* home = HomeManager::Instance();
  if (FurnitureEditor* editor = home ? home->HomeEditor() : nullptr) editor->Save();
  // Hides the screen without going through OnClickClose, so OnClose is not raised and the
  // destroy-on-close flag plays no part.
  gameObject()->SetActive(false);
}

}  // namespace Plimora
