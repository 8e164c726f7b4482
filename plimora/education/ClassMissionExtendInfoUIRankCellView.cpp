/*
 * Shows one page at a time of the participant list of the selected mission. Selecting a mission,
 * turning a page and flipping the teacher toggle all lead to OnPageChanged, which starts LoadPage;
 * that fetches the list only when _result is empty and hands over to ShowPage, which filters,
 * counts and slices it without a request. _missionId says what to fetch, _result holds the answer,
 * and _pageRequest tells a resumed LoadPage whether a newer call has taken over. OnDisable drops
 * the list but keeps the mission id, so that OnEnable can load the same ranking again.
 */
#include "plimora/education/ClassMissionExtendInfoUIRankCellView.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/ui/RichTextMarkup.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/education/RoadEducationTown.h"
#include "plimora/session/SessionManager.h"

namespace Plimora {

void ClassMissionExtendInfoUIRankCellView::OnEnable() {
  ItemPanelUIBase::OnEnable();
  if (!_pageController) return;
  // The handle is kept for OnDisable to remove; without that, each enabling would add one more
  // listener and every page change would load several times.
  _pageListener = _pageController->OnPageChanged().Add(
      [self = Engine::Ref<ClassMissionExtendInfoUIRankCellView>(this)](int page) {
        if (self) self->OnPageChanged(page);
      });
  // The tabs beside it are enabled first and may have chosen the mission already.
  if (_missionId != 0) OnPageChanged(std::max(_pageController->CurrentPage(), 0));
}

void ClassMissionExtendInfoUIRankCellView::OnDisable() {
  ItemPanelUIBase::OnDisable();
  _result.reset();
  if (!_pageController) return;
  _pageController->OnPageChanged().Remove(_pageListener);
  _pageListener = 0;
  _pageController->Clean();
}

void ClassMissionExtendInfoUIRankCellView::SetClassMission(std::int32_t missionId) {
  // The old list has to go before the first page is invoked: LoadPage fetches only when _result is
  // empty and would otherwise show the former mission's participants under the new id.
  _result.reset();
  _missionId = missionId;
  RoadEducationTown* town = RoadEducationTown::Instance();
  ClassMissionManager* manager = town ? town->ClassMissionManager() : nullptr;
  const ClassMission* mission = manager ? manager->GetMission(missionId) : nullptr;
  // Teachers type these.
  if (_missionName) _missionName->SetText(mission ? Engine::RichTextMarkup::Escape(mission->name) : "");
  if (_missionDescription)
    _missionDescription->SetText(mission ? Engine::RichTextMarkup::Escape(mission->description) : "");
  if (!_pageController) return;
  _pageController->Clean();
  _pageController->InvokeFirstPage();
}

void ClassMissionExtendInfoUIRankCellView::OnToggleTeacherView(bool /*isOn*/) {
  if (_pageController) OnPageChanged(std::max(_pageController->CurrentPage(), 0));
}

void ClassMissionExtendInfoUIRankCellView::OnPageChanged(int pageIndex) { LoadPage(this, pageIndex).Forget(); }

Engine::Task<> ClassMissionExtendInfoUIRankCellView::LoadPage(Engine::Ref<ClassMissionExtendInfoUIRankCellView> self,
                                                              int pageIndex) {
  const int request = ++self->_pageRequest;
  const std::int32_t missionId = self->_missionId;
  if (missionId != 0 && !self->_result) {
    auto list = co_await Network::MiboNetworkManager::Instance().GetClassMissionList(
        RoadEducationTown::ClassSeqNo(), RoadEducationTown::TownSeqNo(), missionId);
    // Only the selected mission's list is kept.
    if (!self || self->_missionId != missionId) co_return;
    // Stored before the request number is compared, because a list asked for by an outdated page
    // call still belongs to this mission and serves later pages. A failed reply leaves _result
    // empty, so the next page or toggle asks again.
    if (list) self->_result = std::move(*list);
    if (request != self->_pageRequest) co_return;
  }
  self->ShowPage(pageIndex);
}

void ClassMissionExtendInfoUIRankCellView::ShowPage(int pageIndex) {
  if (_missionId == 0 || !_result) {
    ClearItems();
    return;
  }
  const std::int32_t teacher = SessionManager::Instance()->HostUserSeqNo();
  const bool withTeacher = _toggleTeacherView && _toggleTeacherView->isOn();
  // These point into _result, so they hold only while it is neither reset nor replaced; nothing
  // below does either.
  std::vector<const Network::ResGetClassMissionList::ClassMission*> participants;
  for (const auto& entry : _result->classMissionUserList)
    if (withTeacher || entry.completeUserSeqNo != teacher) participants.push_back(&entry);
  // Counted over the whole filtered list, not over the page, so the numbers stay the same while
  // pages turn.
  const auto completed = std::ranges::count_if(participants, [](const auto* entry) {
    return ClassMission::GetState(entry->educationMissionStatusCode.value_or("")) == ClassMission::States::Complete;
  });
  if (_completeCount) _completeCount->SetText(std::to_string(completed));
  if (_totalCount) _totalCount->SetText("/" + std::to_string(participants.size()) + " 명");
  const int perPage = std::max(_itemCountPerPage, 1);
  // With ten a page, page 1 starts at index 10; of 12 participants it shows indices 10 and 11.
  const std::size_t first = static_cast<std::size_t>(std::max(pageIndex, 0)) * static_cast<std::size_t>(perPage);
  std::vector<std::shared_ptr<ClassMissionExtendInfoUIRankCellData>> rows;
  for (std::size_t i = first; i < participants.size() && i < first + static_cast<std::size_t>(perPage); ++i) {
    const auto& entry = *participants[i];
    auto row = std::make_shared<ClassMissionExtendInfoUIRankCellData>(
        entry.completeUserSeqNo, entry.userName.value_or(""), "", entry.missionTime.value_or(""));
    // The rank is the place in the filtered list: index 10 gives 11. A teacher listed first
    // therefore moves everyone else down by one when the toggle goes on.
    row->rank = static_cast<int>(i) + 1;
    row->isTeacher = entry.completeUserSeqNo == teacher;
    row->profileImageFilePath = entry.profileImageFilePath.value_or("");
    row->statusCode = entry.educationMissionStatusCode.value_or("");
    rows.push_back(std::move(row));
  }
  RefreshItems(rows);
  if (!_pageController) return;
  _pageController->SetTotalPageCountFromTotalItemCount(static_cast<int>(participants.size()), perPage);
  _pageController->SetCurrentPage(pageIndex);
}

}  // namespace Plimora
