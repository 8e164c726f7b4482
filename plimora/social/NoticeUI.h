// NoticeUI: the notice panel that pages through a notice post board. So far the least the settings
// need: the board shown, whether its do-not-show-for-a-day toggle is hidden, and the wait until the
// panel closes; the pages come with the social features' own work. A managed panel of the UI
// manager, owned by its GameObject; main thread only.
//
//   co_await notice->Show(board.eventInfo, true);   // until the user closes it
#pragma once

#include <optional>
#include <utility>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/GameObject.h"
#include "plimora/backend/LobbyRecords.h"
#include "plimora/ui/PlimoraUIPanelBase.h"

namespace Plimora {

class NoticeUI : public UI::PlimoraUIPanelBase {
 public:
  using PostBoard = Network::ResGetPopupPostListForAppStart::PostBoardList;

  NoticeUI() = default;
  // A copy starts closed, with nobody waiting.
  NoticeUI(const NoticeUI& other) : UI::PlimoraUIPanelBase(other) {}

  Engine::Task<> Show(PostBoard postBoard, bool isHiddenToggle) {
    _postBoard = std::move(postBoard);
    _isHiddenToggle = isHiddenToggle;
    _closed = Engine::TaskCompletionSource<>();
    Engine::Task<> closed = _closed.GetTask();
    gameObject()->SetActive(true);
    co_await closed;
  }
  void Close() {
    gameObject()->SetActive(false);
    _closed.TrySetResult();
  }

  const std::optional<PostBoard>& ShownBoard() const { return _postBoard; }
  bool IsHiddenToggle() const { return _isHiddenToggle; }

 private:
  std::optional<PostBoard> _postBoard;
  bool _isHiddenToggle = false;
  Engine::TaskCompletionSource<> _closed;
};

}  // namespace Plimora
