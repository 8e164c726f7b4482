/*
 * Loads one school's classes a page at a time and turns them into rows. BindEvent chooses the
 * school and RefreshList asks for its first page; clicks on the page controller come in through
 * the listener, and both ways end in LoadPage. Two fields keep this in order: _pageRequest numbers
 * the requests so that an overtaken answer is dropped, and _settingPages mutes the listener while
 * the code itself moves the controller.
 */
#include "plimora/education/RERoomListUI.h"

#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/RichTextMarkup.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/education/EducationSceneTypeCodes.h"
#include "plimora/education/RERoomListManagerUI.h"
#include "plimora/education/RoadEducationTown.h"
#include "plimora/education/SchoolRoleCodes.h"

namespace Plimora {
namespace {

// Points into the user data itself and is null without a sign-in. Use it at once and don't keep it
// across an await, since a new sign-in can replace what it points to.
const Network::ResSignIn* RoomListSignIn() {
  const auto& signIn = Network::MiboNetworkManager::Instance().GetUserData().signInInfo();
  return signIn ? &*signIn : nullptr;
}

// Optional texts that the server left out become empty strings, so the row needs no further checks
// for them.
std::shared_ptr<RERoomListCellData> RoomRow(const Network::ResGetClassRoomListByPage::ClassRoom& room, std::int32_t me) {
  auto row = std::make_shared<RERoomListCellData>();
  row->id = room.classSeqNo;
  row->name = room.userNickname.value_or("");
  row->iconURL = room.userProfileImageFilePath.value_or("");
  row->label = room.className.value_or("");
  row->userSeqNo = room.userSeqNo;
  row->className = room.className.value_or("");
  row->classSessionName = room.classSessionName.value_or("");
  row->educationTownSeqNo = room.educationTownSeqNo;
  row->educationTownFilePath = room.educationTownFilePath.value_or("");
  row->educationTownSceneName = EducationSceneName(room.educationTownSceneTypeCode.value_or(""));
  row->myDataYn = room.userSeqNo == me;
  return row;
}

}  // namespace

void RERoomListUI::Init() {
  _manager = GetComponentInParent<RERoomListManagerUI>(true);
  SetVisibleNewRoomButton();
}

void RERoomListUI::SetVisibleNewRoomButton() {
  Engine::Button* button = _newRoomButton.get();
  if (!button) return;
  const Network::ResSignIn* signIn = RoomListSignIn();
  // A missing sign-in or role counts as not being a teacher, which hides the button.
  const bool teacher = signIn && signIn->userInfo.userSchoolRoleCode.value_or("") == SchoolRoleCodes::Teacher;
  button->gameObject()->SetActive(teacher);
  if (teacher)
    button->SetInteractable(RoadEducationTown::IsNull() ||
                            RoadEducationTown::PlayMode() != RoadEducationTown::PlayModeType::Class);
}

void RERoomListUI::BindEvent() {
  ItemPanelUIBase::BindEvent();
  if (UI::PageController* pages = _pageControllerData.Controller())
    _pageListener = pages->OnPageChanged().Add([self = Engine::Ref<RERoomListUI>(this)](int page) {
      // Ignores changes raised while ShowPages or ShowNoPages sets the controller; otherwise
      // showing a page could request it again.
      if (self && !self->_settingPages) self->OnPageChanged(page).Forget();
    });
  const Network::ResSignIn* signIn = RoomListSignIn();
  const std::string school = signIn && signIn->schoolInfo ? signIn->schoolInfo->schoolId.value_or("") : std::string();
  // The user's own school wins on each enable, even over one picked in a search. Without an own
  // school, an earlier pick stays in _schoolId and no request is made here; only with neither is
  // the prompt shown.
  if (!school.empty()) {
    RefreshList(school, signIn->schoolInfo->schoolAbbreviationName.value_or(""));
  } else if (_schoolId.empty()) {
    // No school to list yet: the search button is the way on.
    ClearItems();
    ShowNoPages();
    if (Engine::Text* label = schoolNameText.get()) label->SetText(kNoSchoolText);
  }
}

void RERoomListUI::UnbindEvent() {
  // Handle 0 stands for no listener, so nothing is removed when BindEvent found no controller.
  if (UI::PageController* pages = _pageControllerData.Controller(); pages && _pageListener)
    pages->OnPageChanged().Remove(_pageListener);
  _pageListener = 0;
  ++_pageRequest;  // an answer arriving while disabled is dropped
  ItemPanelUIBase::UnbindEvent();
}

void RERoomListUI::RefreshList(const std::string& schoolId, const std::string& schoolName) {
  if (!schoolId.empty()) _schoolId = schoolId;
  if (Engine::Text* label = schoolNameText.get(); label && !schoolName.empty())
    label->SetText(Engine::RichTextMarkup::Escape(schoolName));
  OnPageChanged(0).Forget();
}

// Passing this page as a Ref lets the static coroutine notice after its wait that the page is
// gone, which a member coroutine's plain this could not.
Engine::Task<> RERoomListUI::OnPageChanged(int pageIndex) { return LoadPage(this, pageIndex); }

Engine::Task<> RERoomListUI::LoadPage(Engine::Ref<RERoomListUI> self, int pageIndex) {
  // Each load takes the next number. If page index 1 is request 4 and index 0 is then asked for as
  // request 5, the answer to 4 finds the counter at 5 and is dropped, whichever arrives first.
  const std::uint64_t request = ++self->_pageRequest;
  std::optional<Network::ResGetClassRoomListByPage> page =
      co_await Network::MiboNetworkManager::Instance().GetClassRoomListByPage(
          self->_schoolId, pageIndex + 1, self->_pageControllerData.ItemCountPerPage(), kClassTypeCode);
  // The Ref is tested before the counter because reading the counter needs a live page.
  if (!self || request != self->_pageRequest) co_return;
  // A failed request empties the rows but keeps _schoolId, so a later refresh asks for the same
  // school again.
  if (!page) {
    self->ClearItems();
    self->ShowNoPages();
    co_return;
  }
  const std::int32_t me = Network::MiboNetworkManager::Instance().GetUserData().userSeqNo();
  std::vector<std::shared_ptr<RERoomListCellData>> rows;
  for (const auto& room : page->classRoomList) rows.push_back(RoomRow(room, me));
  self->RefreshItems(rows);
  self->ShowPages(page->totalPageCount, pageIndex);
}

// A reset leaves the current page at -1. If the listener acted on that, it would ask the server
// for page 0, one below its first.
void RERoomListUI::ShowNoPages() {
  _settingPages = true;
  if (UI::PageController* pages = _pageControllerData.Controller()) pages->ResetValues();
  _settingPages = false;
}

void RERoomListUI::ShowPages(int pageCount, int pageIndex) {
  _settingPages = true;
  _pageControllerData.SetMaxPageCount(pageCount);
  _pageControllerData.SetCurrentPage(pageIndex);
  _settingPages = false;
}

void RERoomListUI::OnSearchSchoolButtonClicked() {
  if (_manager) _manager->SearchSchool();
}

void RERoomListUI::OnNewRoomButtonClicked() {
  if (_manager) _manager->RegistRoom();
}

}  // namespace Plimora
