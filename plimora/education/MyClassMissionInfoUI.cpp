/*
 * Shows one class mission at a time, picked by page and redrawn every frame. The page controller's
 * event gives an index into the manager's mission list; OnPageChanged finds the mission's id, and
 * UpdateUI keeps that id so that LateUpdate can fetch the same mission again. The manager is
 * looked up through the town on each use, and without one the display stays as it is.
 * BuildTemplate makes the panel's objects and wires its buttons.
 */
#include "plimora/education/MyClassMissionInfoUI.h"

#include "engine/ui/RichTextMarkup.h"
#include "plimora/education/ClassMissionExtendInfoUITabCellView.h"
#include "plimora/education/RoadEducationTown.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

Plimora::ClassMissionManager* ClassMissionsOfTown() {
  RoadEducationTown* town = RoadEducationTown::Instance();
  return town ? town->ClassMissionManager() : nullptr;
}

void ShowMissionTag(const Engine::Ref<Engine::GameObject>& tag, bool shown) {
  if (tag) tag->SetActive(shown);
}

}  // namespace

void MyClassMissionInfoUI::OnEnable() {
  if (!_pageController) return;
  // Added before InvokeFirstPage, so that the first page's event already reaches this panel and
  // fills it.
  _pageListener = _pageController->OnPageChanged().Add([self = Engine::Ref<MyClassMissionInfoUI>(this)](int page) {
    if (self) self->OnPageChanged(page);
  });
  _pageController->InvokeFirstPage();
}

void MyClassMissionInfoUI::OnDisable() {
  if (!_pageController) return;
  _pageController->OnPageChanged().Remove(_pageListener);
  _pageListener = 0;
  _pageController->Clean();
}

void MyClassMissionInfoUI::OnPageChanged(int pageIndex) {
  Plimora::ClassMissionManager* manager = ClassMissionsOfTown();
  const auto missions = manager ? manager->GetClassMissions() : std::nullopt;
  if (!missions) return;
  // With three missions, indexes 0 to 2 are shown. An index of 3 or -1 leaves the display alone,
  // but the page count below is still set to 3.
  if (pageIndex >= 0 && static_cast<std::size_t>(pageIndex) < missions->size())
    UpdateUI(manager->GetMission((*missions)[static_cast<std::size_t>(pageIndex)].id));
  if (_pageController) _pageController->SetTotalPageCount(static_cast<int>(missions->size()));
}

void MyClassMissionInfoUI::UpdateUI(const ClassMission* classMission) {
  if (!classMission) return;
  // The id is kept and not the pointer, so each frame asks the manager again and sees its current
  // state.
  viewMissionId = classMission->id;
  // Teachers type these.
  if (_missionName) _missionName->SetText(Engine::RichTextMarkup::Escape(classMission->name));
  if (_missionDescription) _missionDescription->SetText(Engine::RichTextMarkup::Escape(classMission->description));
  // The state equals at most one of the three, so at most one tag is on; a mission in another
  // state shows none.
  ShowMissionTag(_tagMission, classMission->state == ClassMission::States::Mission);
  ShowMissionTag(_tagIng, classMission->state == ClassMission::States::InProgress);
  ShowMissionTag(_tagComplete, classMission->state == ClassMission::States::Complete);
}

void MyClassMissionInfoUI::LateUpdate() {
  // 0 means that no mission is on display, as before the first page and after OnCloseUI.
  if (viewMissionId == 0) return;
  if (Plimora::ClassMissionManager* manager = ClassMissionsOfTown()) UpdateUI(manager->GetMission(viewMissionId));
}

void MyClassMissionInfoUI::OnInfoButtonClicked() {
  auto* tabs = UI::PlimoraUIManager::Instance().RequestGetUI<ClassMissionExtendInfoUITabCellView>(true);
  if (tabs) tabs->SelectMission(viewMissionId);
}

void MyClassMissionInfoUI::OnCloseUI() {
  UI::PlimoraUIPanelBase::OnCloseUI();
  // Stops LateUpdate from redrawing until a page is chosen again.
  viewMissionId = 0;
}

void MyClassMissionInfoUI::BuildTemplate(Engine::GameObject& root) {
  namespace UIBuild = UI::UIBuild;
  UIBuild::Place(root, {600, 420}, {-560, 160});
  UIBuild::Fill(root, Engine::Color::white());
  auto* panel = root.AddComponent<MyClassMissionInfoUI>();
  const char* tags[] = {"미션", "진행중", "완료"};
  // Runs parallel to tags: index 0 fills _tagMission, 1 _tagIng and 2 _tagComplete. Both lists
  // must keep the same order.
  Engine::Ref<Engine::GameObject>* slots[] = {&panel->_tagMission, &panel->_tagIng, &panel->_tagComplete};
  for (int i = 0; i < 3; ++i) {
    Engine::Button* tag = UIBuild::MakeButton(std::string("Tag") + std::to_string(i), root.transform(), tags[i],
                                              {140, 60}, {-200, 160});
    // The tags are built as buttons but serve as plain labels, hidden until UpdateUI picks one.
    tag->SetInteractable(false);
    tag->gameObject()->SetActive(false);
    *slots[i] = tag->gameObject();
  }
  auto label = [&](const char* name, Engine::Vector2 at, Engine::Vector2 size) {
    auto* text = UIBuild::Child(name, root.transform(), size, at)->gameObject()->AddComponent<Engine::RichTextLabel>();
    text->SetColor(Engine::Color::black());
    text->SetRaycastTarget(false);
    return text;
  };
  panel->_missionName = label("MissionName", {60, 160}, {440, 70});
  panel->_missionDescription = label("MissionDescription", {0, 10}, {540, 200});
  Engine::RectTransform* pages = UIBuild::Child("PageController", root.transform(), {400, 80}, {0, -160});
  auto* controller = pages->gameObject()->AddComponent<UI::PageControllerV2>();
  controller->_prevButton = UIBuild::MakeButton("Prev", pages, "<", {80, 80}, {-160, 0});
  controller->_nextButton = UIBuild::MakeButton("Next", pages, ">", {80, 80}, {160, 0});
  panel->_pageController = controller;
  Engine::Button* info = UIBuild::MakeButton("InfoButton", root.transform(), "순위", {100, 60}, {240, -170});
  info->onClick.AddPersistentListener([self = Engine::Ref<MyClassMissionInfoUI>(panel)] {
    if (self) self->OnInfoButtonClicked();
  });
  Engine::Button* close = UIBuild::MakeButton("CloseButton", root.transform(), "닫기", {100, 60}, {240, 170});
  close->onClick.AddPersistentListener([self = Engine::Ref<MyClassMissionInfoUI>(panel)] {
    if (self) self->CloseUI();
  });
}

}  // namespace Plimora
