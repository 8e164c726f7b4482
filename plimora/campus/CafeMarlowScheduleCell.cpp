/*
 * Shows an order's item name in short or full form to match its tick box. UpdateCell keeps the
 * order and prepares the short text; later ticks just choose between the two through ShowName.
 * UpdateCell and Untick change the box without notifying, so refilling or resetting a cell does
 * not raise selectValueChanged.
 */
#include "plimora/campus/CafeMarlowScheduleCell.h"

#include "engine/input/TextUnits.h"
#include "engine/ui/RichTextMarkup.h"

namespace Plimora {

void CafeMarlowScheduleCell::Awake() {
  if (!selectToggle) return;
  Engine::Ref<CafeMarlowScheduleCell> self(this);
  _toggleHandle = selectToggle->onValueChanged.AddListener([self](bool value) {
    if (self) self->OnClickSelectToggle(value);
  });
}

void CafeMarlowScheduleCell::OnDestroy() {
  if (selectToggle) selectToggle->onValueChanged.RemoveListener(_toggleHandle);
  selectValueChanged.Clear();
}

void CafeMarlowScheduleCell::UpdateCell(const Network::PurchaseDetail& scheduleData) {
  _purchaseDetail = scheduleData;
  if (selectToggle) selectToggle->SetIsOnWithoutNotify(false);
  UpdateScheduleContent();
}

void CafeMarlowScheduleCell::UpdateScheduleContent() {
  const std::string name = _purchaseDetail.bhStoreItemName.value_or("");
  // Length counts UTF-16 units, not bytes: 14 Hangul syllables count as 14, though they take 42
  // bytes in UTF-8.
  _contentText = Engine::TextUnits::Utf16Length(name) >= STRING_LIMITE
                     ? Engine::TextUnits::TruncateUtf16(name, STRING_LIMITE) + "..."
                     : name;
  ShowName(false);
}

void CafeMarlowScheduleCell::OnClickSelectToggle(bool value) {
  ShowName(value);
  selectValueChanged.Invoke(this, value);
}

void CafeMarlowScheduleCell::Untick() {
  if (selectToggle) selectToggle->SetIsOnWithoutNotify(false);
  ShowName(false);
}

void CafeMarlowScheduleCell::ShowName(bool full) {
  if (!scheduleContentText) return;
  // The choice yields a temporary string, which this const reference keeps alive until the end of
  // the function.
  const std::string& shown = full ? _purchaseDetail.bhStoreItemName.value_or("") : _contentText;
  scheduleContentText->SetText(Engine::RichTextMarkup::Escape(shown));
}

}  // namespace Plimora
