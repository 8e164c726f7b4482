// The class-mission panel's template: the mission tabs on the left, the selected mission's ranking
// with its counts and teacher toggle on the right.
#include <string>

#include "engine/ui/RawImage.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "plimora/education/ClassMissionExtendInfoUIRankCellView.h"
#include "plimora/education/ClassMissionExtendInfoUITabCellView.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/ui/UISkin.h"

namespace Plimora {
namespace {

namespace CB = UI::UIBuild;

// Makes an empty label; callers with a fixed caption set it on the returned pointer. With raycasts
// off, the text does not take pointer hits from a toggle it lies over.
Engine::Text* ExtendInfoLabel(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                              Engine::Vector2 at, int fontSize = 32) {
  Engine::Text* label = CB::MakeLabel(name, parent, "", size, fontSize);
  Engine::RectTransform::Of(label->transform())->SetAnchoredPosition(at);
  label->SetColor(UI::UISkin::kInk);
  label->SetRaycastTarget(false);
  return label;
}

// The rich-text counterpart of ExtendInfoLabel, with the label component added to a plain child.
// Its text can carry markup, which is why ClassMissionExtendInfoUIRankCell escapes user names
// before handing them to the profile card.
Engine::RichTextLabel* ExtendInfoRichLabel(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                                           Engine::Vector2 at) {
  auto* label = CB::Child(name, parent, size, at)->gameObject()->AddComponent<Engine::RichTextLabel>();
  label->SetColor(UI::UISkin::kInk);
  label->SetRaycastTarget(false);
  return label;
}

// Turns box itself into the toggle: its grey fill is the target graphic, and the child "On" is the
// graphic that marks the checked state. The mark's size and place are parameters because tabs use
// a thin bar and the teacher switch a square.
Engine::Toggle* ExtendInfoToggle(Engine::RectTransform& box, Engine::Vector2 markSize, Engine::Vector2 markAt) {
  Engine::Image* back = CB::Fill(*box.gameObject(), Engine::Color(0.9f, 0.9f, 0.9f));
  auto* toggle = box.gameObject()->AddComponent<Engine::Toggle>();
  toggle->SetTargetGraphic(back);
  Engine::RectTransform* mark = CB::Child("On", &box, markSize, markAt);
  toggle->SetGraphic(CB::Fill(*mark->gameObject(), UI::UISkin::kPrimary));
  return toggle;
}

// The parts fit the 400-wide pager: 80-wide buttons centred at -160 and 160 reach its edges at
// -200 and 200, and the 200-wide page text leaves 20 free on either side.
UI::PageControllerV2* ExtendInfoPages(Engine::Transform* parent, Engine::Vector2 at) {
  Engine::RectTransform* pager = CB::Child("PageController", parent, {400, 80}, at);
  auto* pages = pager->gameObject()->AddComponent<UI::PageControllerV2>();
  pages->_pageText = ExtendInfoRichLabel("PageText", pager, {200, 80}, {});
  pages->_prevButton = CB::MakeButton("PrevButton", pager, "<", {80, 80}, {-160, 0});
  pages->_nextButton = CB::MakeButton("NextButton", pager, ">", {80, 80}, {160, 0});
  return pages;
}

// A list's items root: a column of fixed-size cells.
Engine::RectTransform* ExtendInfoColumn(Engine::Transform* parent, Engine::Vector2 size, Engine::Vector2 at) {
  Engine::RectTransform* items = CB::Child("Items", parent, size, at);
  auto* column = items->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
  column->SetSpacing(10);
  // With expansion and size control off, cells keep the size their template gave them. Rank rows
  // of 64 with gaps of 10 fit nine times into the 720-high ranking (656), and tabs of 100 fit five
  // times into the 600-high list (540).
  column->SetChildForceExpandHeight(false);
  column->SetChildControlWidth(false);
  column->SetChildControlHeight(false);
  return items;
}

// Cell templates are held under an inactive object, so that the cells made from them are active.
Engine::Transform* ExtendInfoHeld(Engine::Transform* parent) {
  Engine::GameObject* held = CB::Child("CellTemplate", parent, {0, 0})->gameObject();
  held->SetActive(false);
  return held->transform();
}

ClassMissionExtendInfoUITabCell* BuildExtendInfoTab(Engine::Transform* parent) {
  Engine::RectTransform* tab = CB::Child("MissionTab", parent, {420, 100});
  // A bar 8 high centred at -46 spans -50 to -42, the bottom edge of the 100-high tab, so a
  // selected tab looks underlined.
  ExtendInfoToggle(*tab, {420, 8}, {0, -46});
  auto* cell = tab->gameObject()->AddComponent<ClassMissionExtendInfoUITabCell>();
  cell->labelRich = ExtendInfoRichLabel("Name", tab, {400, 90}, {});
  return cell;
}

ClassMissionExtendInfoUIRankCell* BuildExtendInfoRankRow(Engine::Transform* parent) {
  Engine::RectTransform* row = CB::Child("RankCell", parent, {1100, 64});
  CB::Fill(*row->gameObject(), Engine::Color(0.97f, 0.97f, 0.97f));
  auto* cell = row->gameObject()->AddComponent<ClassMissionExtendInfoUIRankCell>();
  cell->_rankImage = CB::Child("RankImage", row, {56, 56}, {-510, 0})->gameObject()->AddComponent<Engine::Image>();
  // SetRank clamps its index into this list, so the order matters: Rank1 must come first, and the
  // last picture also serves ranks beyond 4.
  for (int rank = 1; rank <= 4; ++rank) cell->_rankIcons.push_back(UI::UISkin::IconPath("Rank" + std::to_string(rank)));
  cell->_rankText = ExtendInfoLabel("RankText", row, {80, 60}, {-430, 0});
  Engine::RectTransform* card = CB::Child("Profile", row, {460, 60}, {-150, 0});
  auto* profile = card->gameObject()->AddComponent<UI::ProfileUI_Rich>();
  profile->profileImage = CB::Child("Picture", card, {56, 56}, {-200, 0})->gameObject()->AddComponent<Engine::RawImage>();
  profile->profileNameText = ExtendInfoRichLabel("Nickname", card, {360, 60}, {40, 0});
  cell->_profileUI = profile;
  Engine::Text* teacherMark = ExtendInfoLabel("TeacherIcon", row, {120, 50}, {150, 0}, 26);
  teacherMark->SetText("선생님");
  cell->_teacherIcon = teacherMark->gameObject();
  // Hidden until a model is assigned; OnAssignedModel then sets it from isTeacher both ways, so a
  // row reused for a student hides it again.
  cell->_teacherIcon->SetActive(false);
  cell->label = ExtendInfoLabel("State", row, {320, 60}, {380, 0});
  return cell;
}

ClassMissionExtendInfoUIRankCellView* BuildExtendInfoRanking(Engine::Transform* parent) {
  Engine::RectTransform* box = CB::Child("Ranking", parent, {1160, 900}, {280, -40});
  auto* view = box->gameObject()->AddComponent<ClassMissionExtendInfoUIRankCellView>();
  view->_missionName = ExtendInfoRichLabel("MissionName", box, {1100, 60}, {0, 410});
  view->_missionDescription = ExtendInfoRichLabel("MissionDescription", box, {1100, 90}, {0, 330});
  view->_completeCount = ExtendInfoLabel("CompleteCount", box, {120, 60}, {-460, 250});
  view->_totalCount = ExtendInfoLabel("TotalCount", box, {200, 60}, {-320, 250});
  Engine::RectTransform* teacher = CB::Child("TeacherViewToggle", box, {300, 60}, {400, 250});
  view->_toggleTeacherView = ExtendInfoToggle(*teacher, {40, 40}, {-120, 0});
  ExtendInfoLabel("Text", teacher, {220, 60}, {30, 0}, 28)->SetText("선생님 보기");
  // The view is held through a Ref and tested, so a toggle change after the view is destroyed does
  // nothing.
  view->_toggleTeacherView->onValueChanged.AddPersistentListener(
      [self = Engine::Ref<ClassMissionExtendInfoUIRankCellView>(view)](bool on) {
        if (self) self->OnToggleTeacherView(on);
      });
  view->_itemsRoot = ExtendInfoColumn(box, {1100, 720}, {0, -140});
  view->_pageController = ExtendInfoPages(box, {0, -410});
  // The row template hangs under its holder beside the items root, not in it, so the column does
  // not lay it out.
  view->_itemBlueprint = BuildExtendInfoRankRow(ExtendInfoHeld(box));
  return view;
}

}  // namespace

// Builds the whole panel under root, with the tab view on root itself. The tab list, 440 wide at
// -620, ends at -400 and the ranking, 1160 wide at 280, starts at -300, which leaves a gap of 100.
void ClassMissionExtendInfoUITabCellView::BuildTemplate(Engine::GameObject& root) {
  CB::Stretch(root);
  CB::Fill(root, Engine::Color::white());
  ExtendInfoLabel("Title", root.transform(), {800, 90}, {0, 480}, 44)->SetText("수업 미션");
  auto* tabs = root.AddComponent<ClassMissionExtendInfoUITabCellView>();
  Engine::RectTransform* list = CB::Child("MissionTabs", root.transform(), {440, 900}, {-620, -40});
  tabs->_itemsRoot = ExtendInfoColumn(list, {420, 600}, {0, 100});
  tabs->_itemsRoot->gameObject()->AddComponent<Engine::ToggleGroup>();
  tabs->_pageController = ExtendInfoPages(list, {0, -410});
  tabs->_itemBlueprint = BuildExtendInfoTab(ExtendInfoHeld(list));
  ClassMissionExtendInfoUIRankCellView* ranking = BuildExtendInfoRanking(root.transform());
  // Links the two halves, so the ranking has to be built first: choosing a tab passes its mission
  // id to the ranking, and the call is skipped if the ranking no longer exists.
  tabs->OnSelectedMissionTab.AddPersistentListener(
      [rank = Engine::Ref<ClassMissionExtendInfoUIRankCellView>(ranking)](std::int32_t missionId) {
        if (rank) rank->SetClassMission(missionId);
      });
  tabs->_closeButton = CB::MakeButton("CloseButton", root.transform(), "닫기", {200, 100}, {800, 470});
}

}  // namespace Plimora
