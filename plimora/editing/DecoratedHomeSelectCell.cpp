/*
 * Moves one slot cell between its empty, buy, inactive and saved looks, and runs the purchase of a
 * locked slot. Init stores the slot's data and picks the look: a locked slot goes on sale, an open
 * one shows its record if it has one. Selection starts at the toggle, which lights the border and
 * raises OnSelectedEvent. A purchase goes from the popup to Buy, then to the backend, and comes
 * back through the unlock action that Init was given.
 */
#include "plimora/editing/DecoratedHomeSelectCell.h"

#include <filesystem>

#include "engine/render/Texture2D.h"
#include "engine/store/DataFolder.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/editing/HomeJsonManager.h"
#include "plimora/games/UserPoint.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"

namespace Plimora {
namespace {

// The text must contain "{0}": without it find returns npos and replace throws. With 400, the buy
// question starts with "400W".
std::string WithNumber(std::string text, int number) {
  text.replace(text.find("{0}"), 3, std::to_string(number));
  return text;
}

void SetShown(Engine::Component* part, bool shown) {
  if (part) part->gameObject()->SetActive(shown);
}

void SetShown(Engine::GameObject* part, bool shown) {
  if (part) part->SetActive(shown);
}

}  // namespace

// OnSelectedEvent and toggleListener_ keep their defaults, so a clone does not call the template's
// listeners and gets its own handle in Start.
DecoratedHomeSelectCell::DecoratedHomeSelectCell(const DecoratedHomeSelectCell& other)
    : Engine::Behaviour(other),
      _toggle(other._toggle),
      _thumbnail(other._thumbnail),
      _border(other._border),
      _homeNameText(other._homeNameText),
      _savedDateText(other._savedDateText),
      _goldText(other._goldText),
      _disgoldText(other._disgoldText),
      _emptyView(other._emptyView),
      _buyView(other._buyView),
      _deactiveView(other._deactiveView) {}

void DecoratedHomeSelectCell::Start() {
  if (!_toggle) return;
  // The toggle is switched off silently and the handler run by hand, which hides the border before
  // the listener exists.
  _toggle->SetIsOnWithoutNotify(false);
  OnToggleChanged(false);
  toggleListener_ = _toggle->onValueChanged.AddListener([this](bool on) { OnToggleChanged(on); });
}

void DecoratedHomeSelectCell::OnDestroy() {
  if (_toggle) _toggle->onValueChanged.RemoveListener(toggleListener_);
}

void DecoratedHomeSelectCell::OnToggleChanged(bool on) {
  SetShown(_border.get(), on);
  // Only switching on is reported. The screen learns of a deselection from its toggle group.
  if (on) OnSelectedEvent.Invoke(this);
}

void DecoratedHomeSelectCell::Init(std::optional<DecoratedHomeInfo> record, int slot, bool locked,
                                   std::function<void()> unlockAction) {
  _isLock = locked;
  // A reused cell may still have its toggle hidden from a locked opening, so this brings it back.
  ShowEmptyView();
  _slotNum = slot;
  // Slot 2 gives 2 * 200, shown as "400W"; slot 0 gives "0W".
  const std::string price = std::to_string(Price(slot)) + "W";
  if (_goldText) _goldText->SetText(price);
  if (_disgoldText) _disgoldText->SetText(price);
  _unlockAction = std::move(unlockAction);
  _homeinfo = std::move(record);
  if (locked) {
    ShowBuyView();
    return;
  }
  ShowEmptyView();
  if (_homeinfo) ShowRecord();
}

// Needs a record, as it dereferences _homeinfo; Init checks that first.
void DecoratedHomeSelectCell::ShowRecord() {
  ShowTexts(true);
  if (_homeNameText) _homeNameText->SetText(_homeinfo->HomeName);
  if (_savedDateText) _savedDateText->SetText(_homeinfo->SavedDate);
  ShowViews(false, false, false);
  // Only the file name of the stored path counts. The folder is the one used on this device,
  // whatever directory the record names.
  const std::filesystem::path picture =
      HomeJsonManager::DecoratedFolderPath() / std::filesystem::path(_homeinfo->ThumbnailPath).filename();
  Engine::Result<std::string> bytes = Engine::DataFolder(picture.parent_path()).ReadFile(picture.filename().string());
  if (!bytes || _homeinfo->ThumbnailPath.empty()) return;
  auto image = std::make_shared<Engine::Texture2D>(kThumbnailSize, kThumbnailSize);
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
  if (image->LoadImage(std::span<const std::uint8_t>(data, bytes->size()))) SetThumbnail(image);
}

// Slot number, lock flag and views stay as they are, so a caller that wants the empty look also
// calls ShowEmptyView.
void DecoratedHomeSelectCell::Clear() {
  _homeinfo.reset();
  if (_homeNameText) _homeNameText->SetText(kEmptyName);
  if (_savedDateText) _savedDateText->SetText("");
  SetThumbnail(nullptr);
  ResetUI();
}

void DecoratedHomeSelectCell::SetThumbnail(std::shared_ptr<Engine::Texture> image) {
  if (_thumbnail) _thumbnail->SetTexture(std::move(image));
}

void DecoratedHomeSelectCell::ResetUI() {
  if (_toggle) _toggle->SetIsOn(false);
}

void DecoratedHomeSelectCell::ShowBuyView() {
  ShowViews(false, true, false);
  // With its toggle hidden, a slot that is not open cannot be picked by a tap.
  SetShown(_toggle.get(), false);
  ShowTexts(false);
}

void DecoratedHomeSelectCell::ShowDeactiveView() {
  ShowViews(false, false, true);
  SetShown(_toggle.get(), false);
}

void DecoratedHomeSelectCell::ShowEmptyView() {
  ShowViews(true, false, false);
  SetShown(_toggle.get(), true);
  ShowTexts(false);
}

void DecoratedHomeSelectCell::ShowViews(bool empty, bool buy, bool deactive) {
  SetShown(_emptyView.get(), empty);
  SetShown(_buyView.get(), buy);
  SetShown(_deactiveView.get(), deactive);
}

void DecoratedHomeSelectCell::ShowTexts(bool shown) {
  SetShown(_homeNameText.get(), shown);
  SetShown(_savedDateText.get(), shown);
}

// ---- buying -------------------------------------------------------------------------------------

void DecoratedHomeSelectCell::OnClickBuyBtn() {
  Engine::Ref<DecoratedHomeSelectCell> self(this);
  (UI::PlimoraUIManager::Instance().RequestGetCommonPopup() |
   UI::setContent(WithNumber(kBuyQuestion, Price(_slotNum))) | UI::addConfirmButtonClicked([self] {
     if (self) self->Buy();
   }) |
   UI::showCancelButton())
      ->Show();
}

void DecoratedHomeSelectCell::Buy() {
  UserPoint* coins = UserPoint::Instance();
  // The coins are checked on confirming, not when the question is asked. A missing counter counts
  // as too few coins.
  if (!coins || !coins->CanUsePoint(Price(_slotNum))) {
    (UI::PlimoraUIManager::Instance().RequestGetCommonPopup() | UI::setContent(kNotEnoughCoins))->Show();
    return;
  }
  Engine::Ref<DecoratedHomeSelectCell> self(this);
  auto opened = [self] {
    // The storages are fetched again before the unlock action, because that action looks up the
    // first locked slot. With the old state, the slot just bought would still be the one on sale.
    Network::NetworkManager::Instance()->GetSpaceStorage(
        [self] {
          if (!self) return;
          if (self->_unlockAction) self->_unlockAction();
          if (UserPoint* counter = UserPoint::Instance()) counter->LoadUserPointData();
          self->ShowEmptyView();
        },
        nullptr);
  };
  // The backend counts storages from 1, so slot 2 is opened as storage 3.
  Network::NetworkManager::Instance()->SetSpaceStorageOpen(_slotNum + 1, opened, nullptr);
}

}  // namespace Plimora
