// QnAListUI: the user's own questions among the question board's first hundred posts, one page per
// column of cells, paged by _pageWidth; a cell opens its question in the detail view. A child panel of
// the question form; main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "plimora/backend/BoardRecords.h"
#include "plimora/social/QnADetailUI.h"
#include "plimora/social/QnAListCell.h"

namespace Plimora {

class QnAListUI : public Engine::Behaviour {
 public:
  static constexpr const char* kCellTemplate = "Blueprints/UI/QnAListCell";

  // Set on the template.
  Engine::Ref<Engine::RectTransform> _cellParent;
  Engine::Ref<Engine::Button> _leftBtn, _rightBtn;
  Engine::Ref<Engine::Text> _pageNo;
  Engine::Ref<QnADetailUI> _qnaDetail;
  float _pageWidth = -1448;

  QnAListUI() = default;
  QnAListUI(const QnAListUI& other);

  std::int32_t Page() const { return _isPage; }
  std::int32_t MaxPage() const { return _maxPage; }
  const std::vector<Engine::Ref<QnAListCell>>& ShownCells() const { return _isQnACells; }

  Engine::Task<> QnAListInit();
  void ListUpdate(std::vector<Network::PostList> posts);
  void CreateQnACell(Network::PostList& post);
  std::int32_t GetColumnAndRow() const;
  void QnAListUpdate(std::int32_t page);
  void QnAListLeftPage() {
    if (_isPage > 0) QnAListUpdate(_isPage - 1);
  }
  void QnAListRightPage() {
    if (_isPage < _maxPage - 1) QnAListUpdate(_isPage + 1);
  }
  void OnDetailCell(const std::string& postSeq);

 private:
  std::vector<Engine::Ref<QnAListCell>> _qnaCells, _isQnACells;
  std::int32_t _isPage = 0;
  std::int32_t _maxPage = 1;
};

}  // namespace Plimora
