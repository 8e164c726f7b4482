/*
 * Runs the form for a new secret room and hands the answer over as three strings.
 * OpenSecretRoomCreate stores the room number and has Init reset the fields, pick the first tag
 * and refill the expiry list from the clock. Clicks and dropdown choices then update the members,
 * and OnClickCreateSecretRoom raises the event from them before it closes the panel. The dropdown
 * listener lives from Init to CloseSecretRoomCreate. BuildPanel makes the panel and wires its
 * buttons to these methods.
 */
#include "plimora/campus/SecretRoomCreate.h"

#include <chrono>
#include <cstdio>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/WallClock.h"
#include "engine/ui/Image.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace Build = UI::UIBuild;

// Days looked at, today included. Before 18:00 all 11 are offered; from 18:00 on today is skipped
// and 10 remain, so the list is never empty.
constexpr int kOfferedDays = 11;
constexpr const char* kTagCaptions[SecretRoomCreate::kTagCount] = {"잡담", "이슈", "회사", "생활"};

}  // namespace

const char* SecretRoomCreate::TagName(TopicTag tag) {
  switch (tag) {
    case TopicTag::JustChat: return "JustChat";
    case TopicTag::Issue: return "Issue";
    case TopicTag::Company: return "Company";
    case TopicTag::Lift: return "Lift";
  }
  // Reached only by a value outside the enum, such as one cast from an unchecked int.
  return "";
}

// The hour is fixed in the text and day.hour is ignored, so a change of kExpiryHour needs a change
// here too. With a four-digit year the text takes 31 bytes in UTF-8, well within the buffer.
std::string SecretRoomCreate::ExpiryLabel(const Engine::LocalDateTime& day) {
  char text[64];
  std::snprintf(text, sizeof text, "%04d년 %02d월 %02d일 오후 6시", day.year, day.month, day.day);
  return text;
}

std::string SecretRoomCreate::ExpiryText(const Engine::LocalDateTime& at) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", at.year, at.month, at.day, at.hour, at.minute,
                at.second);
  return text;
}

void SecretRoomCreate::OpenSecretRoomCreate(int boardSeqNo) {
  _targetBoardSeqNo = std::to_string(boardSeqNo);
  gameObject()->SetActive(true);
  Init();
}

void SecretRoomCreate::Init() {
  meetingTag.clear();
  meetingTopic.clear();
  if (_inputTopic) _inputTopic->SetTextWithoutNotify("");
  _firstExpireTime = {};
  _selectedExpireTime = {};
  if (_selectTagImages)
    for (int i = 0; i < _selectTagImages->childCount(); ++i) _selectTagImages->GetChild(i)->gameObject()->SetActive(false);
  OnClickSelectTag(0);
  InitExpireDropdown();
}

// An index outside 0 to 3 leaves the former tag in place. Child i of _selectTagImages is taken as
// the highlight of tag i, so nothing else may be put under that object.
void SecretRoomCreate::OnClickSelectTag(int index) {
  if (index < 0 || index >= kTagCount) return;
  if (_selectTagImages)
    for (int i = 0; i < _selectTagImages->childCount(); ++i)
      _selectTagImages->GetChild(i)->gameObject()->SetActive(i == index);
  meetingTag = TagName(static_cast<TopicTag>(index));
}

void SecretRoomCreate::OnExpireSelected(int index) {
  // The offered days follow one another without a gap, so the index is also the number of days
  // after the first. With a first expiry of 2026-12-31 18:00, index 3 gives 2027-01-03 18:00.
  _selectedExpireTime = _firstExpireTime.Plus(std::chrono::days(index));
  if (_selectDeadline && index >= 0 && index < static_cast<int>(_selectDeadline->options().size()))
    meetingTimeString = _selectDeadline->options()[static_cast<std::size_t>(index)].text;
}

void SecretRoomCreate::InitExpireDropdown() {
  if (!_selectDeadline) return;
  // The old listener goes first, so that running Init twice without a close in between still
  // leaves a single one.
  _selectDeadline->onValueChanged.RemoveListener(_deadlineListener);
  _deadlineListener = _selectDeadline->onValueChanged.AddListener([this](int index) { OnExpireSelected(index); });
  const Engine::LocalDateTime now = Engine::WallClock::LocalNow();
  _firstExpireTime = now;
  const Engine::LocalDateTime hour{now.year, now.month, now.day, now.hour};
  std::vector<Engine::Dropdown::OptionData> options;
  for (int i = 0; i < kOfferedDays; ++i) {
    // From 18:00 on, today's expiry has passed.
    if (i == 0 && hour.hour >= kExpiryHour) continue;
    const Engine::LocalDateTime day = hour.Plus(std::chrono::days(i));
    options.push_back({ExpiryLabel(day), nullptr});
    // The first day kept becomes the base that OnExpireSelected counts from. On 31 December at
    // 10:00 that is 31 December 18:00; at 19:00 it is 1 January 18:00.
    if (options.size() == 1) _firstExpireTime = {day.year, day.month, day.day, kExpiryHour};
  }
  // Taken before the move below gives the list away.
  const int last = static_cast<int>(options.size()) - 1;
  // The options must be in place before OnExpireSelected reads the chosen label. Setting the value
  // without notifying runs no listener, hence the direct call. On 31 December, last is 10 at 10:00
  // and 9 at 19:00; both lead to 10 January 18:00.
  _selectDeadline->SetOptions(std::move(options));
  _selectDeadline->SetValueWithoutNotify(last);
  OnExpireSelected(last);
}

void SecretRoomCreate::OnClickCreateSecretRoom() {
  meetingTopic = _inputTopic ? _inputTopic->text() : std::string();
  // Copies, because the event passes references: a listener that closes or reopens the panel
  // changes the members, and later listeners would see the change.
  const std::string room = _targetBoardSeqNo;
  const std::string topic = meetingTopic;
  const std::string expiry = ExpiryText(_selectedExpireTime);
  OnClickCreateBtn.Invoke(room, topic, expiry);
  CloseSecretRoomCreate();
}

void SecretRoomCreate::CloseSecretRoomCreate() {
  if (_selectDeadline) _selectDeadline->onValueChanged.RemoveListener(_deadlineListener);
  _deadlineListener = 0;
  _targetBoardSeqNo.clear();
  gameObject()->SetActive(false);
}

SecretRoomCreate* SecretRoomCreate::BuildPanel(Engine::Transform* parent) {
  Engine::RectTransform* rect = Build::Child("SecretRoomCreate", parent, {1100, 760});
  Engine::GameObject& root = *rect->gameObject();
  Build::Frame(root, Engine::Color(0.16f, 0.14f, 0.24f, 0.97f));
  auto* panel = root.AddComponent<SecretRoomCreate>();
  // The buttons hold this Ref instead of the bare pointer and test it on each click, so a click
  // after the panel is gone does nothing.
  Engine::Ref<SecretRoomCreate> self(panel);
  Build::MakeLabel("Title", rect, "비밀의 방 만들기", {800, 80}, 44)->rectTransform()->SetAnchoredPosition({0, 310});
  Engine::RectTransform* field = Build::Child("InputTopic", rect, {900, 100}, {0, 190});
  Build::Fill(*field->gameObject(), Engine::Color::white());
  panel->_inputTopic = field->gameObject()->AddComponent<Engine::InputField>();
  panel->_inputTopic->SetTextComponent(Build::MakeLabel("Text", field, "", {880, 90}, 34));
  Engine::RectTransform* tags = Build::Child("Tags", rect, {900, 90}, {0, 60});
  Engine::RectTransform* images = Build::Child("SelectTagImages", tags, {900, 90});
  panel->_selectTagImages = images;
  for (int i = 0; i < kTagCount; ++i) {
    // Four columns centred on the row: x runs -337.5, -112.5, 112.5, 337.5. Each highlight is 20
    // wider and 16 taller than its button.
    const float x = -337.5f + 225.0f * static_cast<float>(i);
    Build::Fill(*Build::Child("Selected" + std::to_string(i), images, {210, 90}, {x, 0})->gameObject(),
                Engine::Color(0.95f, 0.75f, 0.3f));
    Build::MakeButton("Tag" + std::to_string(i), tags, kTagCaptions[i], {190, 74}, {x, 0})
        ->onClick.AddPersistentListener([self, i] {
          if (self) self->OnClickSelectTag(i);
        });
  }
  Engine::RectTransform* deadline = Build::Child("SelectDeadline", rect, {900, 100}, {0, -80});
  Build::Frame(*deadline->gameObject(), Engine::Color::white());
  panel->_selectDeadline = deadline->gameObject()->AddComponent<Engine::Dropdown>();
  panel->_selectDeadline->SetCaptionText(Build::MakeLabel("Label", deadline, "", {860, 90}, 34));
  Engine::RectTransform* list = Build::Child("Template", deadline, {900, 600}, {0, -360});
  list->gameObject()->SetActive(false);
  panel->_selectDeadline->SetTemplate(list);
  Build::MakeButton("CreateButton", rect, "만들기", {400, 100}, {-220, -280})->onClick.AddPersistentListener([self] {
    if (self) self->OnClickCreateSecretRoom();
  });
  Build::MakeButton("CloseButton", rect, "닫기", {400, 100}, {220, -280})->onClick.AddPersistentListener([self] {
    if (self) self->CloseSecretRoomCreate();
  });
  root.SetActive(false);
  return panel;
}

}  // namespace Plimora
