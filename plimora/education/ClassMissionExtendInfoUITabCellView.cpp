/*
 * Shows the playable missions as pages of toggles and reports the one switched on through
 * OnSelectedMissionTab. OnEnable copies the missions from the manager, then invokes the first
 * page, and OnPageChanged builds that page's tabs and selects the first. SelectMission is the way
 * in for other code: it looks the mission up in missionList, turns to its page and selects its
 * tab. missionList is a copy, so later changes in the manager show only after LoadMissions runs
 * again.
 */
#include "plimora/education/ClassMissionExtendInfoUITabCellView.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "plimora/education/RoadEducationTown.h"

namespace Plimora {

void ClassMissionExtendInfoUITabCellView::OnEnable() {
  ItemPanelUIBase::OnEnable();
  LoadMissions();
  if (!_pageController) return;
  _pageListener = _pageController->OnPageChanged().Add(
      [self = Engine::Ref<ClassMissionExtendInfoUITabCellView>(this)](int page) {
        if (self) self->OnPageChanged(page);
      });
  // Comes after LoadMissions and after the listener is added, because the first tabs are built by
  // OnPageChanged from missionList.
  _pageController->InvokeFirstPage();
}

void ClassMissionExtendInfoUITabCellView::OnDisable() {
  ItemPanelUIBase::OnDisable();
  missionList.clear();
  // Tabs kept while the panel is hidden would rejoin their group after it has chosen a tab of its own.
  ClearItems();
  if (!_pageController) return;
  _pageController->OnPageChanged().Remove(_pageListener);
  _pageListener = 0;
  _pageController->Clean();
}

void ClassMissionExtendInfoUITabCellView::LoadMissions() {
  missionList.clear();
  RoadEducationTown* town = RoadEducationTown::Instance();
  ClassMissionManager* manager = town ? town->ClassMissionManager() : nullptr;
  const auto missions = manager ? manager->GetClassMissions() : std::nullopt;
  // Without a town, a manager or a mission list, missionList stays empty and the panel shows no
  // tabs.
  if (!missions) return;
  for (const ClassMission& mission : *missions)
    if (mission.state != ClassMission::States::None) missionList.push_back(mission);
}

void ClassMissionExtendInfoUITabCellView::OnPageChanged(int pageIndex) {
  const std::size_t perPage = static_cast<std::size_t>(std::max(_itemCountPerPage, 1));
  // Seven missions at five a page: page 1 starts at index 5 and holds indices 5 and 6.
  const std::size_t first = static_cast<std::size_t>(std::max(pageIndex, 0)) * perPage;
  std::vector<std::shared_ptr<UI::ImageItemData>> tabs;
  for (std::size_t i = first; i < missionList.size() && i < first + perPage; ++i)
    tabs.push_back(std::make_shared<UI::ImageItemData>(missionList[i].id, missionList[i].name, "", missionList[i].name));
  RefreshItems(tabs);
  if (_pageController) {
    _pageController->SetTotalPageCountFromTotalItemCount(static_cast<int>(missionList.size()), _itemCountPerPage);
    _pageController->SetCurrentPage(pageIndex);
  }
  // A class without a playable mission has no tab to select.
  if (!items.empty()) SelectTab(0);
}

void ClassMissionExtendInfoUITabCellView::OnAssignedUIItem(ClassMissionExtendInfoUITabCell* cell) {
  Engine::Toggle* toggle = cell ? cell->Toggle() : nullptr;
  if (!toggle) return;
  // Cleared first so that a cell assigned again keeps a single listener and one click raises the
  // selection once.
  toggle->onValueChanged.RemoveAllListeners();
  toggle->onValueChanged.AddListener([self = Engine::Ref<ClassMissionExtendInfoUITabCellView>(this),
                                      tab = Engine::Ref<ClassMissionExtendInfoUITabCell>(cell)](bool on) {
    // Switching tabs also turns the old one off, and that change is ignored. The id is read from
    // the model at this moment, so a cell that was given another mission reports the new one.
    if (on && self && tab && tab->Model()) self->OnSelectedMissionTab.Invoke(tab->Model()->id);
  });
}

void ClassMissionExtendInfoUITabCellView::OnDestroyedUIItem(ClassMissionExtendInfoUITabCell* cell) {
  if (cell && cell->Toggle()) cell->Toggle()->onValueChanged.RemoveAllListeners();
}

void ClassMissionExtendInfoUITabCellView::SelectMission(std::int32_t missionId) {
  const auto found = std::ranges::find(missionList, missionId, &ClassMission::id);
  if (found == missionList.end()) {
    Engine::Debug::LogError("미션을 찾을 수 없습니다: " + std::to_string(missionId));
    return;
  }
  // Index 5 at five a page gives page 1 and tab 0; index 3 gives page 0 and tab 3.
  const std::size_t index = static_cast<std::size_t>(found - missionList.begin());
  const std::size_t perPage = static_cast<std::size_t>(std::max(_itemCountPerPage, 1));
  if (_pageController) _pageController->SetCurrentPage(static_cast<int>(index / perPage));
  // The page must be turned first, because SelectTab counts within the tabs now shown.
  SelectTab(index % perPage);
}

void ClassMissionExtendInfoUITabCellView::SelectTab(std::size_t index) {
  if (index >= items.size() || !items[index] || !items[index]->Toggle()) return;
  ClassMissionExtendInfoUITabCell* tab = items[index].get();
  // Switching the toggle on raises the selection through its listener. A toggle already on has no
  // change to report, so the event is raised directly and the ranking still hears of the mission.
  if (!tab->Toggle()->isOn()) {
    tab->Toggle()->SetIsOn(true);
  } else if (tab->Model()) {
    OnSelectedMissionTab.Invoke(tab->Model()->id);
  }
}

}  // namespace Plimora
