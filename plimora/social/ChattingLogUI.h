// ChattingLogUI: the chat overlay's log: pooled ChattingCells stacked top to bottom in arrival order,
// the session chat channel's user count (written only when it changes) and the member-list button,
// which a secret session disables. Cells are placed by the log itself, so a new line costs the same
// however long the log is; the view scrolls to the newest line one frame after it came, once the
// line is laid out. Owned by its GameObject; main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "plimora/session/ChatData.h"
#include "plimora/social/ChattingCell.h"

namespace Plimora {

class ChattingUIManager;

class ChattingLogUI : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<Engine::Text> _userCnt;
  Engine::Ref<Engine::RectTransform> _cellParent;
  Engine::Ref<Engine::ScrollRect> _rect;
  Engine::Ref<Engine::Button> _memberListBtn;

  ChattingLogUI() = default;
  ChattingLogUI(const ChattingLogUI& other);

  void Init(ChattingUIManager* owner);
  // Empties the log and the count line; the cells stay pooled.
  void ResetUI();
  // A line whose sender has no cached record, or an empty nickname, gets no cell.
  void ViewChat(const ChatData& data);
  void OnClickLeaveBtn();
  void OnClickInviteBtn() {}

  // The shown cells, oldest first.
  std::vector<ChattingCell*> ShownCells() const;
  std::size_t PooledCellCount() const { return _cells.size(); }

  void Update() override;

 private:
  ChattingCell* CreateChattingCell(const ChatData& data, const std::string& nickname);
  void UpdateUserCount();

  Engine::Ref<ChattingUIManager> _owner;
  std::vector<Engine::Ref<ChattingCell>> _cells;
  // The shown cells are always the pool's first ones: a reset hides them all at once.
  std::size_t _shownCount = 0;
  Engine::Ref<ChattingCell> _lastCell;
  std::int32_t _lastUserCnt = -1;
  float _contentHeight = 0;
  std::int64_t _scrollAfterFrame = -1;
};

}  // namespace Plimora
