// MCoinHistoryUI: the coin-history panel that the coin counter opens: the balance and the user's coin
// movements page by page, newest page asked for winning. Owned by its GameObject on a panel canvas;
// main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "plimora/games/MCoinHistoryCellUI.h"
#include "plimora/ui/ItemPanelUIBase.h"
#include "plimora/ui/PageControllerV2.h"

namespace Plimora {

class MCoinHistoryUI : public UI::ItemPanelUIBase<MCoinHistoryCellUI, MCoinHistoryCellData> {
 public:
  static constexpr float kRowHeight = 130;

  // Set on the template; each may be absent.
  Engine::Ref<UI::PageControllerV2> _pageController;
  Engine::Ref<Engine::Text> textPoint;

  MCoinHistoryUI() = default;
  MCoinHistoryUI(const MCoinHistoryUI& other)
      : ItemPanelUIBase(other), _pageController(other._pageController), textPoint(other.textPoint) {}

  void SetCurrentPoint(std::int32_t point);
  std::int32_t CurrentPoint() const { return _currentPoint; }
  // 0-based; a page asked for later supersedes this one.
  void UpdateHistory(int pageIndex);
  int ItemCountPerPage() const { return _itemCountPerPage; }

  static void BuildTemplate(Engine::GameObject& root);

 protected:
  MCoinHistoryCellUI* UIItemBlueprintComponent() override;
  void Init() override;
  void BindEvent() override;
  void UnbindEvent() override;

 private:
  static Engine::Task<> FetchPage(Engine::Ref<MCoinHistoryUI> self, int pageIndex, std::uint64_t request);

  std::int32_t _currentPoint = 0;
  int _itemCountPerPage = 1;
  std::uint64_t _latestRequest = 0;
  Engine::EventHandle _pageListener = 0;
};

}  // namespace Plimora
