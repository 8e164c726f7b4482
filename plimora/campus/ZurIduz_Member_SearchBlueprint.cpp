// The employee search page of the park bot's side menu.
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "plimora/campus/ZurIduz_Member_Search.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace Build = UI::UIBuild;

// The scroll view of the hits, its content a column of cells from the top.
void BuildResults(ZurIduz_Member_Search& search, Engine::Transform* parent) {
  Engine::RectTransform* view = Build::Child("ScrollView", parent, {880, 720}, {0, -60});
  Build::Fill(*view->gameObject(), Engine::Color(1, 1, 1, 0.6f));
  // Clips the cells that reach beyond the view, since the column can be taller than its 720.
  view->gameObject()->AddComponent<Engine::RectMask2D>();
  auto* scroll = view->gameObject()->AddComponent<Engine::ScrollRect>();
  Engine::RectTransform* content = Build::Child("Content", view, {880, 0}, {}, {0, 1}, {1, 1});
  // With the anchors on the view's top edge and the pivot at the content's top, added cells extend
  // the column downwards, and the anchored position (0, 0) set by LoadProfileCell is the start of
  // the list.
  content->SetPivot({0.5f, 1});
  auto* column = content->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
  column->SetSpacing(10);
  column->SetChildForceExpandHeight(false);
  // The content is created with height 0; the fitter gives it the height of its cells plus the
  // spacing of 10 between them, which the scroll view needs as its range.
  content->gameObject()->AddComponent<Engine::ContentSizeFitter>()->SetVerticalFit(
      Engine::ContentSizeFitter::FitMode::PreferredSize);
  scroll->SetContent(content);
  scroll->SetHorizontal(false);
  scroll->SetVertical(true);
  scroll->SetMovementType(Engine::ScrollRect::MovementType::Clamped);
  // Starts hidden, because the search routine shows it only once a lookup has succeeded.
  content->gameObject()->SetActive(false);
  search.scrollView = scroll;
  search.memberProfileTransform = content;
}

}  // namespace

ZurIduz_Member_Search* ZurIduz_Member_Search::BuildTemplate(Engine::Transform* parent) {
  Engine::RectTransform* rect = Build::Child("ZurIduz_Member_Search", parent, {940, 1000});
  Build::Fill(*rect->gameObject(), Engine::Color(0.96f, 0.97f, 1, 1));
  auto* search = rect->gameObject()->AddComponent<ZurIduz_Member_Search>();
  const Engine::Ref<ZurIduz_Member_Search> self(search);
  Engine::RectTransform* line = Build::Child("InputField", rect, {600, 90}, {-140, 430});
  Build::Fill(*line->gameObject(), Engine::Color(0.93f, 0.93f, 0.93f, 1));
  search->inputFieldID = line->gameObject()->AddComponent<Engine::InputField>();
  Engine::Text* typed = Build::StretchChild("Text", line)->gameObject()->AddComponent<Engine::Text>();
  // The typed text covers the whole field, so it must not catch the pointer in the field's place.
  typed->SetRaycastTarget(false);
  search->inputFieldID->SetTextComponent(typed);
  Build::MakeButton("SearchButton", rect, "검색", {220, 90}, {320, 430})->onClick.AddPersistentListener([self] {
    if (self) self->OnClickSearchBtn();
  });
  Engine::RectTransform* result = Build::Child("ResultUI", rect, {940, 860}, {0, -60});
  // StartWarp hides this panel and its direct parent, so it has to stay directly under the page.
  search->resultUI = result;
  search->textSearchID = Build::MakeLabel("SearchText", result, "", {880, 60}, 30);
  search->textSearchID->rectTransform()->SetAnchoredPosition({0, 380});
  BuildResults(*search, result);
  // Placed beside the scroll view and not in its content, so the message can show while the
  // content is hidden.
  search->searchFail = Build::MakeLabel("SearchFail", result, "검색 결과가 없습니다.", {800, 100})->gameObject();
  search->searchFail->SetActive(false);
  for (std::size_t i = 0; i < search->stateIcons.size(); ++i)
    search->stateIcons[i] = UI::UISkin::IconPath("WorkStatus" + std::to_string(i));
  // The page is returned inactive, so whoever opens it has to activate it first.
  rect->gameObject()->SetActive(false);
  return search;
}

}  // namespace Plimora
