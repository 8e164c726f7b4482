/*
 * Fills the link popup with pages of the town's missions and links the chosen one to the end point
 * given to Initialize. Page changes run through OnPageChanged into LoadPage, which fetches the
 * full list and cuts out one page; OnAssignedUIItem marks the linked row and routes clicks to
 * OnSelectItem. A link goes through RunConnect, which saves the town and loads the current page
 * again.
 */
#include "plimora/education/ConnectClassMissionPopupCellView.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/core/LoadingUI.h"
#include "plimora/editing/MiboTownEditor.h"
#include "plimora/education/RoadEducationTown.h"
#include "plimora/education/StartClassMissionObject.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/ui/PlimoraUIManager.h"

namespace Plimora {

void ConnectClassMissionPopupCellView::Initialize(EndClassMissionObject* endClassMissionObject) {
  classMissionObject = endClassMissionObject;
  if (endClassMissionObject) endClassMissionObject->LoadData();
}

void ConnectClassMissionPopupCellView::OnEnable() {
  ItemPanelUIBase::OnEnable();
  if (!_pageController) return;
  _pageListener = _pageController->OnPageChanged().Add([self = Engine::Ref<ConnectClassMissionPopupCellView>(this)](int page) {
    if (self) self->OnPageChanged(page);
  });
  // Comes after the listener is added, so the first page's event reaches OnPageChanged and loads
  // it.
  _pageController->InvokeFirstPage();
}

void ConnectClassMissionPopupCellView::OnDisable() {
  ItemPanelUIBase::OnDisable();
  if (!_pageController) return;
  _pageController->OnPageChanged().Remove(_pageListener);
  _pageListener = 0;
  _pageController->Clean();
}

void ConnectClassMissionPopupCellView::OnPageChanged(int pageIndex) { LoadPage(this, pageIndex).Forget(); }

Engine::Task<> ConnectClassMissionPopupCellView::LoadPage(Engine::Ref<ConnectClassMissionPopupCellView> self,
                                                          int pageIndex) {
  // A newer page request cancels this token, so a slow earlier reply cannot overwrite the page
  // asked for later.
  const Engine::CancellationToken token =
      UI::MiboCancellationTokenSourceExtensions::CancelAndGetNewCancellationToken(self->_pageLoad);
  auto list = co_await Network::MiboNetworkManager::Instance().GetEducationMission(RoadEducationTown::TownSeqNo());
  if (!self || !list || token.IsCancellationRequested()) co_return;
  // The pointers go into list, which this coroutine keeps alive until it ends.
  std::vector<const Network::ResGetEducationMission::EducationMission*> missions;
  for (const auto& mission : list->educationMissionList) missions.push_back(&mission);
  // Highest mission id first.
  std::ranges::stable_sort(missions, [](const auto* a, const auto* b) {
    return a->educationMissionSeqNo > b->educationMissionSeqNo;
  });
  std::vector<std::shared_ptr<UI::ImageItemData>> page;
  // A negative page counts as 0. With 5 items per page, page 2 would start at index 10 and its
  // first row would be numbered 11, so the numbers run on across pages.
  const std::size_t first = static_cast<std::size_t>(std::max(pageIndex, 0)) * ItemCountPerPage;
  for (std::size_t i = first; i < missions.size() && i < first + ItemCountPerPage; ++i) {
    const std::string name = missions[i]->educationMissionName.value_or("");
    page.push_back(std::make_shared<UI::ImageItemData>(missions[i]->educationMissionSeqNo, name, "",
                                                       std::to_string(i + 1) + ":" + name));
  }
  self->RefreshItems(page);
  if (UI::PageControllerV2* pages = self->_pageController.get()) {
    pages->SetTotalPageCountFromTotalItemCount(static_cast<int>(missions.size()), ItemCountPerPage);
    pages->SetCurrentPage(pageIndex);
  }
}

void ConnectClassMissionPopupCellView::OnAssignedUIItem(ConnectClassMissionPopupCell* cell) {
  if (!cell || !cell->Model()) return;
  const EndClassMissionObject* end = classMissionObject.get();
  // Without an end point no row reads as linked.
  cell->SetConnectedCell(end && cell->Model()->id == end->MissionID());
  cell->OnSelected([self = Engine::Ref<ConnectClassMissionPopupCellView>(this)](std::int32_t missionId) {
    if (self) self->OnSelectItem(missionId);
  });
}

void ConnectClassMissionPopupCellView::OnSelectItem(std::int32_t missionId) {
  StartClassMissionObject* start = StartClassMissionObject::FindStartClassMissionObjectFromMissionID(missionId);
  UI::PlimoraUICommonPopup* popup = nullptr;
  if (!start) {
    Engine::Debug::LogWarning("[ConnectClassMissionPopupCellView] no start point of mission " + std::to_string(missionId));
    if ((popup = UI::PlimoraUIManager::Instance().RequestGetCommonPopup())) {
      popup->SetContent(kNoStartPoint);
      popup->Show();
    }
    return;
  }
  // An unlinked start point is linked at once; one that already has a link needs the user's
  // confirmation first.
  if (!start->IsConnected()) {
    ConnectMission(start).Forget();
    return;
  }
  if (!(popup = UI::PlimoraUIManager::Instance().RequestGetCommonPopup())) return;
  popup->SetContent(kRelinkQuestion);
  popup->ShowCancelButton();
  // Both objects can be gone by the time the question is answered.
  popup->AddConfirmButtonClicked([self = Engine::Ref<ConnectClassMissionPopupCellView>(this),
                                  start = Engine::Ref<StartClassMissionObject>(start)] {
    if (self && start) self->ConnectMission(start.get()).Forget();
  });
  popup->Show();
}

Engine::Task<> ConnectClassMissionPopupCellView::ConnectMission(StartClassMissionObject* startClassMissionObject) {
  return RunConnect(this, startClassMissionObject);
}

Engine::Task<> ConnectClassMissionPopupCellView::RunConnect(Engine::Ref<ConnectClassMissionPopupCellView> self,
                                                            Engine::Ref<StartClassMissionObject> start) {
  Engine::Ref<EndClassMissionObject> end = self->classMissionObject;
  // Leaves before the loading flag is raised, so it is not left on.
  if (!end) co_return;
  LoadingUI* loading = LoadingUI::Instance();
  if (loading) loading->DeferShowHideNetworkLoading(true);
  co_await end->ConnectStartObject(start.get());
  // The link is made first so that the upload contains it.
  if (MiboTownEditor* editor = MiboTownEditor::Instance()) co_await editor->SaveAndUploadAsync();
  // Fetched again because the instance may have changed or gone during the waits.
  if ((loading = LoadingUI::Instance())) loading->DeferShowHideNetworkLoading(false);
  // Loading the page again moves the linked mark to the new row.
  if (self && self->_pageController) self->OnPageChanged(self->_pageController->CurrentPage());
}

}  // namespace Plimora
