/*
 * Shows a board of notices as pages and lets a caller wait until the panel is closed. Show
 * activates the panel, which gives it a new completion source, and OnDisable completes that source
 * a frame later. Closing with the toggle on stores the time, and IsShow uses it to keep that type
 * of notice away for a day.
 */
#include "plimora/social/NoticeUI.h"

#include <chrono>
#include <cstdio>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/LocalDateTime.h"
#include "engine/core/Wait.h"
#include "engine/core/WallClock.h"
#include "engine/store/PlayerPrefs.h"
#include "plimora/social/NoticeItem.h"

namespace Plimora {
namespace {

// "yyyy-MM-dd HH:mm:ss" as LocalDateTime writes it, whatever the device's own format; none for
// anything else.
std::optional<Engine::LocalDateTime> ParseNoticeCloseDate(const std::string& text) {
  Engine::LocalDateTime t;
  // Catches trailing text: one more character would make sscanf return 7 instead of 6. The month
  // is checked before DaysInMonth uses it, and 30 February is refused.
  char end = 0;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &t.year, &t.month, &t.day, &t.hour, &t.minute,
                  &t.second, &end) != 6)
    return std::nullopt;
  if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > Engine::LocalDateTime::DaysInMonth(t.year, t.month) ||
      t.hour > 23 || t.minute > 59 || t.second > 59)
    return std::nullopt;
  return t;
}

}  // namespace

// The board and the completion source are not copied, so a copy starts without another panel's
// posts or waiter.
NoticeUI::NoticeUI(const NoticeUI& other)
    : UI::SnapScrollViewer(other), pageText(other.pageText), toggle(other.toggle), _popupTypeCode(other._popupTypeCode) {}

std::string NoticeUI::CloseDateKey(Network::PopupPostTypeCodes code) {
  return std::string(Network::MemberName(code)) + "_NoticeCloseDate";
}

void NoticeUI::Awake() { IsAutoScrolling = true; }

void NoticeUI::OnEnable() {
  UI::SnapScrollViewer::OnEnable();
  if (toggle) toggle->SetIsOn(false);
  completionSource = Engine::TaskCompletionSource<>();
}

void NoticeUI::OnDisable() {
  UI::SnapScrollViewer::OnDisable();
  // Passed by value, because the next OnEnable replaces the member while this coroutine may still
  // be waiting.
  CompleteNextFrame(completionSource).Forget();
}

// The waiter goes on a frame after the close, once the panel is fully down.
Engine::Task<> NoticeUI::CompleteNextFrame(Engine::TaskCompletionSource<> source) {
  co_await Engine::NextFrame();
  source.TrySetResult();
}

bool NoticeUI::IsShow() const {
  const std::string key = CloseDateKey(_popupTypeCode);
  if (std::optional<Engine::LocalDateTime> closed = ParseNoticeCloseDate(Engine::PlayerPrefs::GetString(key))) {
    const auto age = Engine::WallClock::LocalNow().SinceEpoch() - closed->SinceEpoch();
    // Closed 23 hours ago means hidden, exactly 24 hours means shown. A time in the future, after
    // the clock was set back, gives a negative age and is shown as well. Stale or unreadable
    // entries are then deleted.
    if (age >= std::chrono::milliseconds::zero() && age < std::chrono::hours(24)) return false;
  }
  Engine::PlayerPrefs::DeleteKey(key);
  return true;
}

// The page count is the pages made: a board's totalPostCount may differ from the posts it carries.
Engine::Task<> NoticeUI::Show(PostBoard postBoard, bool isHiddenToggle) {
  _postBoard = std::move(postBoard);
  _isHiddenToggle = isHiddenToggle;
  // Must come before GetTask: OnEnable replaces the source, and a task taken earlier would belong
  // to the old one.
  gameObject()->SetActive(true);
  Engine::Task<> closed = completionSource.GetTask();
  if (toggle) toggle->gameObject()->SetActive(!isHiddenToggle);
  int pages = 0;
  if (_postBoard->totalPostCount > 0)
    for (const Network::ResGetPopupPostListForAppStart::Post& post : _postBoard->postList)
      if (auto* page = dynamic_cast<NoticeItem*>(AddItem())) {
        page->Create(post);
        ++pages;
      }
  selectIdx = 0;
  // Set before SetButtonState, which prints it: three pages give "1/3".
  totalCount = pages;
  SetButtonState(0);
  co_await closed;
}

void NoticeUI::SetButtonState(int idx) {
  UI::SnapScrollViewer::SetButtonState(idx);
  if (pageText) pageText->SetText(std::to_string(idx + 1) + "/" + std::to_string(totalCount));
}

void NoticeUI::OnCloseButtonClicked() {
  // A hidden toggle never stores a time, even if it is on.
  if (toggle && toggle->gameObject()->activeSelf() && toggle->isOn())
    Engine::PlayerPrefs::SetString(CloseDateKey(_popupTypeCode), Engine::WallClock::LocalNow().ToString());
  UI::SnapScrollViewer::OnCloseButtonClicked();
}

}  // namespace Plimora
