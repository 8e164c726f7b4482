/*
 * Switches between the class list and the new-class page laid over it, and passes a school picked
 * in the search on to the list.
 */
#include "plimora/education/RERoomListManagerUI.h"

#include "plimora/education/RERoomListRegistRoomUI.h"
#include "plimora/education/RERoomListUI.h"
#include "plimora/education/RESearchSchoolUI.h"
#include "plimora/ui/PlimoraUIManager.h"

namespace Plimora {

// Undoes a new-class page left open at the last closing.
void RERoomListManagerUI::OnOpenUI() {
  PlimoraUIPanelBase::OnOpenUI();
  if (RERoomListUI* list = _roomList.get()) list->gameObject()->SetActive(true);
  if (RERoomListRegistRoomUI* regist = _registRoom.get()) regist->gameObject()->SetActive(false);
}

void RERoomListManagerUI::RegistRoom() {
  // The list stays active underneath.
  if (RERoomListRegistRoomUI* regist = _registRoom.get()) regist->gameObject()->SetActive(true);
}

void RERoomListManagerUI::SearchSchool() {
  RESearchSchoolUI* search = UI::PlimoraUIManager::Instance().RequestGetUI<RESearchSchoolUI>(true);
  if (!search) return;
  // Each search replaces the panel's callback. The Ref is tested because the pick comes later,
  // when this panel may be gone.
  search->OnSchoolSearchResult = [self = Engine::Ref<RERoomListManagerUI>(this)](std::string id, std::string name) {
    if (self) self->RefreshList(id, name);
  };
}

void RERoomListManagerUI::RefreshList(const std::string& schoolId, const std::string& schoolName) {
  if (RERoomListUI* list = _roomList.get()) list->RefreshList(schoolId, schoolName);
}

}  // namespace Plimora
