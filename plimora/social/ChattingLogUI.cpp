/*
 * Shows chat lines as a stack of reused cells and keeps the user count current. ViewChat looks up
 * the sender's nickname, CreateChattingCell takes the next cell, fills, measures and places it,
 * and Update later scrolls to it. _shownCount, _lastCell and _contentHeight describe the same
 * stack, so ResetUI clears them together.
 */
#include "plimora/social/ChattingLogUI.h"

#include <string>

#include "engine/assets/Blueprints.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "plimora/session/ChatManager.h"
#include "plimora/session/SessionManager.h"
#include "plimora/social/ChattingUIManager.h"

namespace Plimora {

ChattingLogUI::ChattingLogUI(const ChattingLogUI& other)
    : Engine::Behaviour(other),
      _userCnt(other._userCnt),
      _cellParent(other._cellParent),
      _rect(other._rect),
      _memberListBtn(other._memberListBtn) {}

void ChattingLogUI::Init(ChattingUIManager* owner) {
  _owner = owner;
  ResetUI();
}

void ChattingLogUI::ResetUI() {
  if (_userCnt) _userCnt->SetText("");
  for (const Engine::Ref<ChattingCell>& cell : _cells) {
    cell->ResetCell();
    cell->gameObject()->SetActive(false);
  }
  _shownCount = 0;
  _lastCell = nullptr;
  // Differs from the 0 used without a chat manager, so the count text cleared above is written
  // again by the next Update that finds a running session.
  _lastUserCnt = -1;
  _contentHeight = 0;
  if (_cellParent) _cellParent->SetSizeDelta({_cellParent->sizeDelta().x, 0});
}

void ChattingLogUI::ViewChat(const ChatData& data) {
  const ChatManager* chat = ChatManager::GetInstance();
  const UserInfo* user = chat ? chat->GetChatUserInfo(data.Sender) : nullptr;
  if (!user || user->Nickname.value_or("").empty()) return;
  CreateChattingCell(data, *user->Nickname);
  _scrollAfterFrame = Engine::Time::frameCount();
}

ChattingCell* ChattingLogUI::CreateChattingCell(const ChatData& data, const std::string& nickname) {
  if (!_cellParent) return nullptr;
  ChattingCell* cell = nullptr;
  // Cells from _shownCount on are hidden spares. After a reset with five pooled cells, the next
  // five lines reuse them in order and the sixth makes a new cell.
  if (_shownCount < _cells.size()) {
    cell = _cells[_shownCount].get();
    cell->ResetCell();
    cell->gameObject()->SetActive(true);
  } else {
    Engine::GameObject* model = Engine::Blueprints::Get(ChattingCell::kTemplate);
    if (!model) return nullptr;
    cell = Engine::Instantiate(model, _cellParent.get(), false)->GetComponent<ChattingCell>();
    if (!cell) return nullptr;
    _cells.emplace_back(cell);
  }
  ++_shownCount;
  Engine::Transform* at = cell->transform();
  at->SetLocalScale(Engine::Vector3::one());
  at->SetLocalRotation(Engine::Quaternion::identity());
  // The first line after a reset always starts a run; a later one does so only when its nickname
  // differs from the one in the cell above.
  const bool nameOn = !_lastCell || _lastCell->Name() != nickname;
  cell->Init(data, nameOn);
  // Laid out alone, at the content's width, then stacked under the previous line.
  const float height = cell->LayOut(_cellParent->rect().width);
  // Heights of 40 and 60 put two cells at y 0 and -40 and make the content 100 high, so a third
  // cell goes to -100.
  cell->Rect()->SetAnchoredPosition({0, -_contentHeight});
  _contentHeight += height;
  _cellParent->SetSizeDelta({_cellParent->sizeDelta().x, _contentHeight});
  _lastCell = cell;
  return cell;
}

std::vector<ChattingCell*> ChattingLogUI::ShownCells() const {
  std::vector<ChattingCell*> shown;
  for (std::size_t i = 0; i < _shownCount; ++i) shown.push_back(_cells[i].get());
  return shown;
}

void ChattingLogUI::OnClickLeaveBtn() {
  if (_owner) _owner->LeaveChattingRoom();
}

void ChattingLogUI::Update() {
  // A line viewed in frame 10 is left alone by an Update in frame 10 and scrolled to in frame 11;
  // -1 means no scroll is pending.
  if (_scrollAfterFrame >= 0 && Engine::Time::frameCount() > _scrollAfterFrame) {
    _scrollAfterFrame = -1;
    if (_rect) _rect->SetVerticalNormalizedPosition(0);
  }
  UpdateUserCount();
}

void ChattingLogUI::UpdateUserCount() {
  const SessionManager* sessions = SessionManager::GetInstance();
  if (!sessions || sessions->IsShutdown()) return;
  const ChatManager* chat = ChatManager::GetInstance();
  const std::int32_t count = chat ? chat->GetChatChannelUserCount() : 0;
  if (count != _lastUserCnt) {
    _lastUserCnt = count;
    if (_userCnt) _userCnt->SetText(std::to_string(count));
  }
  if (_memberListBtn)
    _memberListBtn->SetInteractable(!SessionManager::Instance()->IsSecretSession());
}

}  // namespace Plimora
