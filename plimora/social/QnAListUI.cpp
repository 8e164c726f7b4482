/*
 * Loads the board's posts, shows the user's own in pooled cells and pages through them by shifting
 * the cells' parent sideways. QnAListInit fetches and passes the posts to ListUpdate, which
 * refills the cells, lays them out, counts the pages and returns to the first. _qnaCells is the
 * pool and _isQnACells the part of it in use, in post order. A tap leads through OnDetailCell to
 * the detail view.
 */
#include "plimora/social/QnAListUI.h"

#include <exception>
#include <optional>

#include "engine/assets/Blueprints.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/ui/LayoutRebuilder.h"
#include "plimora/backend/MiboNetworkManager.h"

namespace Plimora {

// The cells and page state are not copied: they belong to the source's own children, and a copy
// starts with an empty pool.
QnAListUI::QnAListUI(const QnAListUI& other)
    : Engine::Behaviour(other),
      _cellParent(other._cellParent),
      _leftBtn(other._leftBtn),
      _rightBtn(other._rightBtn),
      _pageNo(other._pageNo),
      _qnaDetail(other._qnaDetail),
      _pageWidth(other._pageWidth) {}

// A list that does not come leaves the one shown.
Engine::Task<> QnAListUI::QnAListInit() {
  Engine::Ref<QnAListUI> self(this);
  std::optional<std::vector<Network::PostList>> posts;
  try {
    posts = co_await Network::MiboNetworkManager::Instance().GetPostListByPage(Network::BoardType::QNABoard, 1, 100);
  } catch (const std::exception& e) {
    Engine::Debug::LogError(std::string("QnAListUI: the questions are unreadable: ") + e.what());
  }
  if (self && posts) self->ListUpdate(std::move(*posts));
}

// Whose posts the board hands out is the server's rule; only the user's own are shown.
void QnAListUI::ListUpdate(std::vector<Network::PostList> posts) {
  // An inactive cell counts as free, so hiding them all returns them to the pool for
  // CreateQnACell.
  for (const Engine::Ref<QnAListCell>& cell : _qnaCells)
    if (cell) cell->gameObject()->SetActive(false);
  _isQnACells.clear();
  const std::int32_t me = Network::MiboNetworkManager::Instance().GetUserData().userSeqNo();
  for (Network::PostList& post : posts)
    if (post.registrationUserSeqNo == me) CreateQnACell(post);
  // GetColumnAndRow reads the cells' positions, so the layout has to be done now and not at a
  // later frame.
  if (_cellParent) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(_cellParent.get());
  _maxPage = GetColumnAndRow();
  QnAListUpdate(0);
}

void QnAListUI::CreateQnACell(Network::PostList& post) {
  QnAListCell* cell = nullptr;
  for (const Engine::Ref<QnAListCell>& pooled : _qnaCells)
    if (pooled && !pooled->gameObject()->activeSelf()) {
      cell = pooled.get();
      break;
    }
  if (!cell) {
    const Engine::GameObject* blueprint = Engine::Blueprints::Get(kCellTemplate);
    // Without a blueprint or a parent the post is skipped and the rest of the list goes on.
    if (!blueprint || !_cellParent) return;
    Engine::GameObject* made = Engine::Instantiate(blueprint, _cellParent.get());
    made->transform()->SetLocalPosition({});
    made->transform()->SetLocalScale({1, 1, 1});
    cell = made->GetComponent<QnAListCell>();
    if (!cell) return;
    _qnaCells.emplace_back(cell);
  }
  // Activating the cell also marks it as taken, so the next post cannot get the same one.
  cell->gameObject()->SetActive(true);
  // The cell keeps this callback, so it holds a Ref and does nothing once the list is gone.
  Engine::Ref<QnAListUI> self(this);
  const std::string postSeq = std::to_string(post.postSeqNo);
  cell->Init(post, [self, postSeq] {
    if (self) self->OnDetailCell(postSeq);
  });
  _isQnACells.emplace_back(cell);
}

std::int32_t QnAListUI::GetColumnAndRow() const {
  // An empty list still has one page, shown as "1/1".
  if (_isQnACells.empty() || !_isQnACells.front()) return 1;
  const float column = _isQnACells.front()->transform()->localPosition().x;
  std::int32_t perPage = 0;
  // Cells with the first cell's x form one column, which is one page. The first cell matches
  // itself, so perPage is at least 1 for the division.
  for (const Engine::Ref<QnAListCell>& cell : _isQnACells)
    if (cell && cell->transform()->localPosition().x == column) ++perPage;
  const auto cells = static_cast<std::int32_t>(_isQnACells.size());
  // Rounds up: 4 cells at 3 a column give (4 + 3 - 1) / 3 = 2 pages.
  return (cells + perPage - 1) / perPage;
}

void QnAListUI::QnAListUpdate(std::int32_t page) {
  _isPage = page;
  if (_cellParent) {
    Engine::Vector2 at = _cellParent->anchoredPosition();
    // Pages count from 0 and _pageWidth is negative by default, so page 1 moves the cells to x =
    // -1448.
    _cellParent->SetAnchoredPosition({_pageWidth * static_cast<float>(page), at.y});
  }
  if (_leftBtn) _leftBtn->SetInteractable(page > 0);
  if (_rightBtn) _rightBtn->SetInteractable(page < _maxPage - 1);
  if (_pageNo) _pageNo->SetText(std::to_string(page + 1) + "/" + std::to_string(_maxPage));
}

void QnAListUI::OnDetailCell(const std::string& postSeq) {
  if (_qnaDetail) _qnaDetail->Init(postSeq);
}

}  // namespace Plimora
