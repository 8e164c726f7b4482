// The template detail view's shipped template: a full-screen panel with a horizontal scroll view
// of full-screen pages, the page template (kept inactive beside it), the arrows and the close button.
#include "plimora/ui/TemplateDetailView.h"
#include "plimora/ui/TemplateDetailViewItem.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora::UI {
namespace {

constexpr Engine::Vector2 kPage{1920, 1080};

}  // namespace

void TemplateDetailView::BuildBlueprint(Engine::GameObject& root) {
  UIBuild::Stretch(root);
  UIBuild::Fill(root, Engine::Color::black());
  auto* view = root.AddComponent<TemplateDetailView>();
  Engine::RectTransform* viewport = UIBuild::StretchChild("Scroll", root.transform());
  view->BuildPageScroll(viewport, kPage);

  Engine::RectTransform* holder = UIBuild::Child("Templates", root.transform(), kPage);
  holder->gameObject()->SetActive(false);
  Engine::RectTransform* page = UIBuild::Child("DetailPage", holder, kPage);
  auto* item = page->gameObject()->AddComponent<TemplateDetailViewItem>();
  item->image = UIBuild::StretchChild("Image", page)->gameObject()->AddComponent<Engine::Image>();
  item->image->SetPreserveAspect(true);
  view->scrollItem = item;

  view->leftButton = UIBuild::MakeButton("LeftButton", root.transform(), "<", {120, 120}, {-860, 0});
  view->rightButton = UIBuild::MakeButton("RightButton", root.transform(), ">", {120, 120}, {860, 0});
  view->closeButton = UIBuild::MakeButton("CloseButton", root.transform(), "닫기", {200, 100}, {820, 460});
  root.SetActive(false);
}

}  // namespace Plimora::UI
