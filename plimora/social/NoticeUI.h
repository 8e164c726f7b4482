// NoticeUI: the notice panel that pages through a notice post board. So far the least the settings
// and the lobby's start popups need: the board shown, whether its do-not-show-for-a-day toggle is
// hidden, the wait until the panel closes, and the do-not-show date of each notice kind kept in the
// preference store as "{kind}_NoticeCloseDate"; the pages come with the social features' own work.
// A managed panel of the UI manager, owned by its GameObject; main thread only.
//
//   co_await notice->Show(board.eventInfo, true);   // until the user closes it
#pragma once

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/LocalDateTime.h"
#include "engine/core/WallClock.h"
#include "engine/store/PlayerPrefs.h"
#include "plimora/backend/LobbyRecords.h"
#include "plimora/ui/PlimoraUIPanelBase.h"

namespace Plimora {

class NoticeUI : public UI::PlimoraUIPanelBase {
 public:
  using PostBoard = Network::ResGetPopupPostListForAppStart::PostBoardList;

  NoticeUI() = default;
  // A copy starts closed, with nobody waiting.
  NoticeUI(const NoticeUI& other) : UI::PlimoraUIPanelBase(other) {}

  // Which kind of notice the panel shows; its member name keys the do-not-show date.
  Network::PopupPostTypeCodes popupTypeCode = Network::PopupPostTypeCodes::All;

  static std::string CloseDateKey(Network::PopupPostTypeCodes code) {
    return std::string(Network::MemberName(code)) + "_NoticeCloseDate";
  }
  // False while this kind's do-not-show date is less than a day old; otherwise that date is
  // dropped (an unreadable one too) and the notice may show.
  bool IsShow() const {
    const std::string key = CloseDateKey(popupTypeCode);
    if (std::optional<Engine::LocalDateTime> closed = ParseDate(Engine::PlayerPrefs::GetString(key))) {
      const auto age = Engine::WallClock::LocalNow().SinceEpoch() - closed->SinceEpoch();
      if (age >= std::chrono::milliseconds::zero() && age < std::chrono::hours(24)) return false;
    }
    Engine::PlayerPrefs::DeleteKey(key);
    return true;
  }

  Engine::Task<> Show(PostBoard postBoard, bool isHiddenToggle) {
    _postBoard = std::move(postBoard);
    _isHiddenToggle = isHiddenToggle;
    _closed = Engine::TaskCompletionSource<>();
    Engine::Task<> closed = _closed.GetTask();
    gameObject()->SetActive(true);
    co_await closed;
  }
  // doNotShowForADay: the user ticked the toggle; this kind stays away for a day.
  void Close(bool doNotShowForADay = false) {
    if (doNotShowForADay && !_isHiddenToggle)
      Engine::PlayerPrefs::SetString(CloseDateKey(popupTypeCode), Engine::WallClock::LocalNow().ToString());
    gameObject()->SetActive(false);
    _closed.TrySetResult();
  }
  // Closed through the UI manager (its close button) counts as closed too.
  void OnCloseUI() override { _closed.TrySetResult(); }

  const std::optional<PostBoard>& ShownBoard() const { return _postBoard; }
  bool IsHiddenToggle() const { return _isHiddenToggle; }

 private:
  // "yyyy-MM-dd HH:mm:ss" as LocalDateTime writes it; none for anything else.
  static std::optional<Engine::LocalDateTime> ParseDate(const std::string& text) {
    Engine::LocalDateTime t;
    char end = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &t.year, &t.month, &t.day, &t.hour, &t.minute,
                    &t.second, &end) != 6)
      return std::nullopt;
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > Engine::LocalDateTime::DaysInMonth(t.year, t.month) ||
        t.hour > 23 || t.minute > 59 || t.second > 59)
      return std::nullopt;
    return t;
  }

  std::optional<PostBoard> _postBoard;
  bool _isHiddenToggle = false;
  Engine::TaskCompletionSource<> _closed;
};

}  // namespace Plimora
