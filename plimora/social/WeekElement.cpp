/*
 * Draws a day by switching picture objects and a text color. The cell keeps its current resting
 * look and selected look in the _default fields; SetToday and SetEvent replace them, Select and
 * UnSelect move between them. Init comes first, as it wires the click and sets the date. SetToday
 * and SetEvent both overwrite the resting look, so the later call wins.
 */
#include "plimora/social/WeekElement.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"

namespace Plimora {
namespace {

void ShowDayPart(const Engine::Ref<Engine::GameObject>& part, bool shown) {
  if (part) part->SetActive(shown);
}

}  // namespace

// Copies the colors and template references; the date, flags, current look and OnClickDay
// listeners start fresh.
WeekElement::WeekElement(const WeekElement& other)
    : Engine::Behaviour(other),
      LastMonthColor(other.LastMonthColor),
      TodayColor(other.TodayColor),
      EventColor(other.EventColor),
      SelectColor(other.SelectColor),
      _dayText(other._dayText),
      _selectHasEventImage(other._selectHasEventImage),
      _selectNotEventImage(other._selectNotEventImage),
      _eventImage(other._eventImage),
      _todayImage(other._todayImage),
      _todayText(other._todayText),
      _selfBtn(other._selfBtn) {}

void WeekElement::SetText(Engine::Color color) {
  if (_dayText) _dayText->SetColor(color);
}

void WeekElement::Init(const Engine::LocalDateTime& date, bool isLastMonth) {
  _hasEvent = false;
  if (!_selfBtn) _selfBtn = GetComponent<Engine::Button>();
  if (_selfBtn) {
    Engine::Ref<WeekElement> self(this);
    // Added on each call, so Init belongs once per cell; a second would raise OnClickDay twice per
    // click.
    _selfBtn->onClick.AddListener([self] {
      if (self) self->OnClick();
    });
  }
  _dateValue = date.Date();
  if (_dayText) _dayText->SetText(std::to_string(date.day));
  _defaultSelectImg = _selectNotEventImage;
  const Engine::Color text = isLastMonth ? LastMonthColor : Engine::Color::black();
  _defaultTextColor = _defaultTextSelectColor = text;
  SetText(text);
}

void WeekElement::SetToday() {
  _defaultTextColor = TodayColor;
  _defaultImg = _todayImage;
  _defaultSelectImg = _selectNotEventImage;
  ShowDayPart(_todayText, true);
  ReturnToDefault();
  _isToday = true;
}

void WeekElement::ReturnToDefault() {
  SetText(_defaultTextColor);
  ShowDayPart(_defaultImg, true);
}

// The look of a day with entries keeps white text, whatever EventColor says.
void WeekElement::SetEvent() {
  if (_isLastDay || _hasEvent) return;
  // A selected day may be showing this picture. It is hidden before _defaultSelectImg changes,
  // because UnSelect would then hide the other one.
  ShowDayPart(_selectNotEventImage, false);
  _defaultTextColor = Engine::Color::white();
  _defaultImg = _eventImage;
  _defaultSelectImg = _selectHasEventImage;
  _defaultTextSelectColor = SelectColor;
  ReturnToDefault();
  _hasEvent = true;
}

void WeekElement::Select() {
  ShowDayPart(_defaultImg, false);
  ShowDayPart(_defaultSelectImg, true);
  SetText(_defaultTextSelectColor);
}

void WeekElement::UnSelect() {
  ShowDayPart(_defaultSelectImg, false);
  ReturnToDefault();
}

// Order matters: UnSelect hides the old selection picture but shows the resting one again, so that
// one is hidden next, before the fields are replaced.
void WeekElement::Refresh() {
  UnSelect();
  ShowDayPart(_defaultImg, false);
  if (_isToday) {
    SetToday();
  } else {
    _defaultSelectImg = _selectNotEventImage;
    _defaultImg = nullptr;
    _defaultTextColor = _defaultTextSelectColor = Engine::Color::black();
  }
  // Lets SetEvent apply again.
  _hasEvent = false;
}

void WeekElement::InActive() {
  if (_selfBtn) _selfBtn->SetInteractable(false);
  SetText(LastMonthColor);
  // SetEvent skips the day until Active clears this.
  _isLastDay = true;
}

void WeekElement::Active() {
  if (_selfBtn) _selfBtn->SetInteractable(true);
  SetText(Engine::Color::black());
  _isLastDay = false;
}

void WeekElement::Destroy() { Engine::Destroy(gameObject()); }

}  // namespace Plimora
