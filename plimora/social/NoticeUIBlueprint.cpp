// The notice popup's template as the app ships it (both "NewsNoticeUI" and "EventNoticeUI"): a
// window over a dimmed screen with the carousel of post pages (the page template kept inactive
// beside it), the arrows, the page counter, the do-not-show-today toggle and the close button.
#include "engine/core/GameObject.h"
#include "plimora/social/NoticeItem.h"
#include "plimora/social/NoticeUI.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace NB = UI::UIBuild;

// The viewport, the page scroll and the page template share this size, so one page exactly fills
// the view.
constexpr Engine::Vector2 kNoticePage{1000, 620};

// Builds the template that the carousel copies once per post. The title starts empty and the
// picture has no sprite, since both come from the post. The aspect ratio is kept, so a picture of
// another shape is not stretched to 1000 by 620.
NoticeItem* BuildNoticePage(Engine::Transform* holder) {
  Engine::RectTransform* page = NB::Child("NoticePage", holder, kNoticePage);
  auto* item = page->gameObject()->AddComponent<NoticeItem>();
  item->image = NB::StretchChild("Image", page)->gameObject()->AddComponent<Engine::Image>();
  item->image->SetPreserveAspect(true);
  item->text = NB::MakeLabel("Title", page, "", {760, 80}, 36);
  item->text->rectTransform()->SetAnchoredPosition({-100, -260});
  item->text->SetColor(Engine::Color::black());
  item->button = NB::MakeButton("LinkButton", page, "자세히 보기", {220, 80}, {370, -260});
  return item;
}

// The box is the toggle's touch target and the checkmark the graphic it shows when on. The label
// takes no touches, so only the 60 by 60 box switches it.
Engine::Toggle* BuildNoticeToggle(Engine::Transform* parent) {
  Engine::RectTransform* box = NB::Child("Toggle", parent, {60, 60}, {-480, -380});
  Engine::Image* back = NB::Fill(*box->gameObject(), Engine::Color::white());
  auto* toggle = box->gameObject()->AddComponent<Engine::Toggle>();
  toggle->SetTargetGraphic(back);
  Engine::RectTransform* check = NB::Child("Checkmark", box, {40, 40});
  toggle->SetGraphic(NB::Fill(*check->gameObject(), Engine::Color(0.3f, 0.5f, 1, 1)));
  Engine::Text* label = NB::MakeLabel("Label", box, "오늘 하루 보지 않기", {360, 60}, 30);
  label->rectTransform()->SetAnchoredPosition({220, 0});
  label->SetColor(Engine::Color::black());
  label->SetRaycastTarget(false);
  return toggle;
}

}  // namespace

void NoticeUI::BuildTemplate(Engine::GameObject& root) {
  NB::Stretch(root);
  NB::Fill(root, Engine::Color(0, 0, 0, 0.6f));
  auto* notice = root.AddComponent<NoticeUI>();
  Engine::RectTransform* window = NB::Child("Window", root.transform(), {1200, 900});
  NB::Fill(*window->gameObject(), Engine::Color::white());

  Engine::RectTransform* viewport = NB::Child("Scroll", window, kNoticePage, {0, 60});
  notice->BuildPageScroll(viewport, kNoticePage);

  // The holder is switched off rather than the page, so a copy placed under the active scroll area
  // shows without being activated itself.
  Engine::RectTransform* holder = NB::Child("Templates", window, kNoticePage);
  holder->gameObject()->SetActive(false);
  notice->scrollItem = BuildNoticePage(holder);

  // At 550 to either side and 90 wide, the arrows cover 505 to 595, between the page's edge at 500
  // and the window's at 600.
  notice->leftButton = NB::MakeButton("LeftButton", window, "<", {90, 90}, {-550, 60});
  notice->rightButton = NB::MakeButton("RightButton", window, ">", {90, 90}, {550, 60});
  // "1/1" only fills the label until a board is shown and its pages are counted.
  notice->pageText = NB::MakeLabel("PageText", window, "1/1", {200, 60}, 30);
  notice->pageText->rectTransform()->SetAnchoredPosition({0, 400});
  notice->pageText->SetColor(Engine::Color::black());
  notice->toggle = BuildNoticeToggle(window);
  notice->closeButton = NB::MakeButton("CloseButton", window, "닫기", {200, 90}, {440, -380});
  root.SetActive(false);
}

}  // namespace Plimora
