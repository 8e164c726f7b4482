/*
 * Shows one reservation for editing and hands the result to callbacks. Show copies the record into
 * _info and keeps the caller's callbacks; UpdateUI writes that copy into the labels and the title
 * field; the confirm and delete handlers pass the same copy back. Confirm, cancel and an agreed
 * deletion run their callback first and then Hide, which only deactivates the object, so the
 * callbacks stay stored until the next Clear.
 */
#include "plimora/campus/ReservationContentSetUI.h"

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RichTextMarkup.h"
#include "plimora/campus/ReservationParts.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

// Keeps empty pieces, so "a//b" gives "a", "" and "b". The result holds at least one element, even
// for an empty text, which is why callers may use back() and parts[0].
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, from)) {
    parts.push_back(text.substr(from, at - from));
    from = at + 1;
  }
  parts.push_back(text.substr(from));
  return parts;
}

// Cuts the last three characters without looking at them, so the text has to end in seconds:
// "09:30:00" gives "09:30". A text shorter than three becomes empty; the test keeps the unsigned
// subtraction from wrapping round.
std::string WithoutSeconds(std::string clock) {
  clock.resize(clock.size() >= 3 ? clock.size() - 3 : 0);
  return clock;
}

}  // namespace

void ReservationContentSetUI::Show(const Network::MeetingReservationInfo& info, OnInfo confirmAction,
                                   std::function<void()> cancelAction, bool canDelete, OnInfo removeAction) {
  // Has to come before the callbacks are stored, because Clear empties them. It also hides the
  // delete button, which an earlier opening may have left visible.
  Clear();
  _info = info;
  _confirmAction = std::move(confirmAction);
  _cancelAction = std::move(cancelAction);
  gameObject()->SetActive(true);
  UpdateUI();
  // Without the right to delete, removeAction is dropped and the button stays as Clear left it.
  if (!canDelete) return;
  if (_deleteBtn) _deleteBtn->gameObject()->SetActive(true);
  _removeAction = std::move(removeAction);
}

void ReservationContentSetUI::UpdateUI() {
  if (_dateText) _dateText->SetText(Engine::RichTextMarkup::Escape(DayText(_info.meetingDate)));
  // The title goes in unescaped, unlike the labels: Content() reads this field back and confirm
  // stores it in the record, so escape marks would end up in the title.
  if (_contentField) _contentField->SetText(_info.meetingName);
  if (_locationText)
    _locationText->SetText(
        Engine::RichTextMarkup::Escape(_info.floorNo + "F - " + _info.moduleNo + "모듈 | " + _info.meetingRoomName));
  if (_timeText)
    _timeText->SetText(Engine::RichTextMarkup::Escape(ClockText(_info.meetingStartTime) + " ~ " +
                                                      ClockText(_info.meetingEndTime)));
}

// Runs on each Update, so the button is touched only when its state has to change. Only a truly
// empty title disables it; a title of blanks counts as filled.
void ReservationContentSetUI::UpdateInteractble() {
  if (!_confirmBtn) return;
  const bool filled = !Content().empty();
  if (_confirmBtn->interactable() != filled) _confirmBtn->SetInteractable(filled);
}

// The typed title goes into _info before the callback, so the callback's argument and Info() both
// carry it.
void ReservationContentSetUI::OnClickConfirmBtn() {
  _info.meetingName = Content();
  if (_confirmAction) _confirmAction(_info);
  Hide();
}

void ReservationContentSetUI::OnClickCancelBtn() {
  if (_cancelAction) _cancelAction();
  Hide();
}

void ReservationContentSetUI::OnClickDeleteBtn() {
  // The popup may be answered after this screen is gone; the lambda tests the Ref and then does
  // nothing.
  Engine::Ref<ReservationContentSetUI> self(this);
  if (UI::PlimoraUICommonPopup* popup = UI::PlimoraUIManager::Instance().RequestGetCommonPopup() |
                                        UI::setContent(kDeleteAsk) | UI::showCancelButton() |
                                        UI::addConfirmButtonClicked([self] {
                                          if (self) self->OnClickDeletePopupConfirm();
                                        }))
    popup->Show();
}

// Passes the record with its stored title: text typed but not confirmed is not in _info.
void ReservationContentSetUI::OnClickDeletePopupConfirm() {
  if (_removeAction) _removeAction(_info);
  Hide();
}

// Leaves _info and the object's active state alone; only the shown texts, the callbacks and the
// delete button are reset.
void ReservationContentSetUI::Clear() {
  if (_contentField) _contentField->SetText("");
  for (const Engine::Ref<Engine::Text>& label : {_locationText, _dateText, _timeText})
    if (label) label->SetText("");
  _confirmAction = {};
  _removeAction = {};
  _cancelAction = {};
  if (_deleteBtn) _deleteBtn->gameObject()->SetActive(false);
}

// A 'T' wins: what follows it is the clock. Otherwise the last two words count: "2024-05-07 PM
// 2:30:00" gives "PM" and "2:30:00", so "오후 2:30". With no half-day word, the word before the
// clock is kept as it is, here the date. A single word only loses its seconds.
std::string ReservationContentSetUI::ClockText(const std::string& time) {
  if (const std::size_t t = time.find('T'); t != std::string::npos) return WithoutSeconds(time.substr(t + 1));
  std::vector<std::string> words = Split(time, ' ');
  if (words.size() < 2) return WithoutSeconds(time);
  std::string half = words[words.size() - 2];
  if (half == "AM") half = "오전";
  if (half == "PM") half = "오후";
  return WithoutSeconds(half + " " + words.back());
}

// Dashes are tried only when the text has no slash. Fewer than three parts return the input
// unchanged, and parts after the third are ignored.
std::string ReservationContentSetUI::DayText(const std::string& meetingDate) {
  std::vector<std::string> parts = Split(meetingDate, '/');
  if (parts.size() < 2) parts = Split(meetingDate, '-');
  if (parts.size() < 3) return meetingDate;
  return parts[0] + "년 " + parts[1] + "월 " + parts[2] + "일";
}

ReservationContentSetUI* ReservationContentSetUI::BuildTemplate(Engine::Transform* parent) {
  namespace Build = UI::UIBuild;
  Engine::RectTransform* root = Build::StretchChild("ReservationContentSetUI", parent);
  Build::Fill(*root->gameObject(), Engine::Color(0, 0, 0, 0.5f));
  Engine::RectTransform* box = Build::Child("Window", root, {1000, 700});
  Build::Fill(*box->gameObject(), Engine::Color::white());
  auto* screen = root->gameObject()->AddComponent<ReservationContentSetUI>();
  // Pairs each label with the member that will hold it, so one loop can make, place and store all
  // three.
  const struct {
    const char* name;
    Engine::Ref<Engine::Text> ReservationContentSetUI::*field;
    float y;
  } labels[] = {{"DateText", &ReservationContentSetUI::_dateText, 270},
                {"LocationText", &ReservationContentSetUI::_locationText, 190},
                {"TimeText", &ReservationContentSetUI::_timeText, 110}};
  for (const auto& label : labels) {
    Engine::Text* text = Build::MakeLabel(label.name, box, "", {900, 70}, 34);
    text->rectTransform()->SetAnchoredPosition({0, label.y});
    text->SetColor(Engine::Color::black());
    screen->*label.field = text;
  }
  Engine::RectTransform* field = Build::Child("ContentField", box, {860, 110}, {0, -20});
  Build::Fill(*field->gameObject(), Engine::Color(0.94f, 0.94f, 0.94f, 1));
  screen->_contentField = field->gameObject()->AddComponent<Engine::InputField>();
  Engine::Text* typed = Build::MakeLabel("Text", field, "", {840, 100}, 32);
  typed->SetColor(Engine::Color::black());
  screen->_contentField->SetTextComponent(typed);
  screen->_confirmBtn = Build::MakeButton("ConfirmButton", box, "확인", {260, 100}, {-290, -250});
  ReservationParts::OnClick(screen->_confirmBtn.get(), screen, &ReservationContentSetUI::OnClickConfirmBtn);
  ReservationParts::OnClick(Build::MakeButton("CancelButton", box, "취소", {260, 100}, {0, -250}), screen,
                            &ReservationContentSetUI::OnClickCancelBtn);
  screen->_deleteBtn = Build::MakeButton("DeleteButton", box, "삭제", {260, 100}, {290, -250});
  ReservationParts::OnClick(screen->_deleteBtn.get(), screen, &ReservationContentSetUI::OnClickDeleteBtn);
  // The button and the whole screen start hidden; Show turns the screen on, and the button only
  // when canDelete is true.
  screen->_deleteBtn->gameObject()->SetActive(false);
  root->gameObject()->SetActive(false);
  return screen;
}

}  // namespace Plimora
