/*
 * Shows one family event as a list cell, with its name cut when too long and an icon picked by its
 * type code.
 */
#include "plimora/social/FamilyScheduleElement.h"

#include <charconv>

#include "engine/input/TextUnits.h"
#include "engine/ui/RichTextMarkup.h"
#include "plimora/social/CalendarType.h"

namespace Plimora {

void FamilyScheduleElement::Init(const Network::FamilyScheduleData& event) {
  _scheduleData = event;
  UpdateElement();
  // A refilled cell starts unticked, without telling the toggle's listeners.
  if (_selectToggle) _selectToggle->SetIsOnWithoutNotify(false);
}

void FamilyScheduleElement::UpdateElement() {
  UpdateScheduleContent();
  UpdateTypeImg();
}

void FamilyScheduleElement::UpdateScheduleContent() {
  if (!_scheduleContentText) return;
  const std::string& name = _scheduleData.familyEventName;
  // Cut before escaping, so escape characters do not count towards the limit and are not split.
  std::string shown = Engine::TextUnits::Utf16Length(name) > STRING_LIMITE
                          ? Engine::TextUnits::TruncateUtf16(name, STRING_LIMITE) + "..."
                          : name;
  _scheduleContentText->SetText(Engine::RichTextMarkup::Escape(shown));
}

void FamilyScheduleElement::UpdateTypeImg() {
  const std::string& code = _scheduleData.familyEventTypeCode;
  int kind = 0;
  const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), kind);
  // The whole code has to be a number: "401x" stops early and falls back to 0, the default icon,
  // as does empty text.
  if (error != std::errc() || end != code.data() + code.size()) kind = 0;
  const std::size_t sprite = kind == static_cast<int>(CalendarType::Anniversary) ? 2
                             : kind == static_cast<int>(CalendarType::BirthDay)  ? 1
                                                                                  : 0;
  if (_typeImg) _typeImg->SetSprite(_typeSprites[sprite]);
}

}  // namespace Plimora
