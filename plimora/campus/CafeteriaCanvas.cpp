/*
 * Builds the cafeteria's menu screen from menu records and from templates loaded by path, and
 * closes it again. Awake makes one list for each type through MenuListCreate, and each
 * CafeMenu_List calls back into Make for its blocks, cells and lines. A template that does not
 * load is logged and its part left out. OnClickClose serves both the close button and the board's
 * trigger exit.
 */
#include "plimora/campus/CafeteriaCanvas.h"

#include <memory>

#include "engine/assets/Blueprints.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "plimora/campus/CafeMenu_Cell.h"
#include "plimora/campus/CafeMenu_List.h"
#include "plimora/campus/CafeteriaMenuData.h"
#include "plimora/campus/ZurIduz_tp.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace Build = UI::UIBuild;

// Over the campus HUD and its panels.
constexpr int kCafeteriaSortingOrder = 110;
constexpr float kMenuWidth = 1600;

void FitHeight(Engine::GameObject& object) {
  object.AddComponent<Engine::ContentSizeFitter>()->SetVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
}

Engine::VerticalLayoutGroup* Stack(Engine::GameObject& object, float spacing) {
  auto* stack = object.AddComponent<Engine::VerticalLayoutGroup>();
  stack->SetSpacing(spacing);
  // Height control is off so that children keep their own heights, which differ from one list or
  // block to another.
  stack->SetChildControlHeight(false);
  stack->SetChildForceExpandHeight(false);
  return stack;
}

// Laid over the block's top, out of the column of cells.
void ColumnHeader(const char* name, Engine::Transform* block, const char* caption, float x) {
  Engine::Text* header = Build::MakeLabel(name, block, caption, {200, 56}, 30);
  auto* rect = header->rectTransform();
  // Anchored to the block's top edge, so the header stays 34 below it however many cells make the
  // block taller.
  rect->SetAnchorMin({0.5f, 1});
  rect->SetAnchorMax({0.5f, 1});
  rect->SetAnchoredPosition({x, -34});
  // Without this the column would stack the two headers as rows above the first cell.
  header->gameObject()->AddComponent<Engine::LayoutElement>()->SetIgnoreLayout(true);
}

void BuildSmallList(Engine::GameObject& root) {
  Build::Place(root, {kMenuWidth, 0});
  Stack(root, 0)->SetPadding({50, 50, 70, 10});
  FitHeight(root);
  // Keep this order and keep the headers first: CafeMenu_List::SmallListCreate shows or hides
  // children 0 and 1 by index.
  ColumnHeader("HotHeader", root.transform(), "HOT", 470);
  ColumnHeader("ColdHeader", root.transform(), "ICED", 660);
  Build::Fill(root, Engine::Color(0.98f, 0.96f, 0.92f));
}

void BuildLine(Engine::GameObject& root) {
  Build::Place(root, {1500, 3});
  Build::Fill(root, Engine::Color(0.82f, 0.78f, 0.72f));
}

// Returns a copy of the asset's menus, so the canvas's list does not depend on the asset staying
// loaded. If the asset is missing the result is empty, and the screen comes up without lists.
std::vector<Cafe_Menus> ShippedMenu() {
  CafeteriaMenuData::Register();
  std::shared_ptr<CafeteriaMenuData> data = ResourceManager::Load<CafeteriaMenuData>(CafeteriaMenuData::kPath, ".asset");
  if (!data) {
    Engine::Debug::LogError("CafeteriaCanvas: the bundle carries no cafeteria menu");
    return {};
  }
  return data->menus;
}

}  // namespace

void CafeteriaCanvas::Awake() {
  // The template may be built before the bundle carrying the menu is in.
  if (_Menus.empty()) _Menus = ShippedMenu();
  // The lists are made here, once; opening and closing just toggle the object, so a later change
  // to _Menus does not show by itself.
  SampleCreate(_Menus);
}

void CafeteriaCanvas::OnClickClose() {
  // The board calls this each time the trigger is left, open menu or not. Without the check,
  // Appear would be called on a hub that this menu had not hidden.
  if (!gameObject()->activeSelf()) return;
  if (ZurIduz_tp* hub = ZurIduz_tp::Instance()) hub->Appear();
  gameObject()->SetActive(false);
  // Scrolls back to the top, so the next opening does not start where the last one was left.
  if (menuTr) menuTr->SetAnchoredPosition({0, 0});
}

// Adds to what the content already holds, so a second call with the same menus would list each
// type twice.
void CafeteriaCanvas::SampleCreate(const std::vector<Cafe_Menus>& menus) {
  for (const Cafe_Menus& type : menus) MenuListCreate(type, *this);
}

void CafeteriaCanvas::MenuListCreate(const Cafe_Menus& menus, const CafeteriaCanvas& canvas) {
  // Without a content rect the list goes directly under the canvas object.
  Engine::GameObject* made = canvas.Make(canvas.cafeListBlueprint, menuTr ? menuTr.get() : transform());
  auto* list = made ? made->GetComponent<CafeMenu_List>() : nullptr;
  if (!list) return;
  if (list->typeNameText)
    if (auto* title = list->typeNameText->GetComponent<Engine::Text>()) title->SetText(menus.typeName);
  // Both flags have to be set before CafeMenuCreate, which reads them as soon as it makes the
  // first block.
  list->hotText = menus.hotText;
  list->coldText = menus.coldText;
  list->CafeMenuCreate(menus, canvas);
}

// Returns null after logging the path when the template does not load, so callers test the result
// before using it.
Engine::GameObject* CafeteriaCanvas::Make(const std::string& blueprint, Engine::Transform* parent) const {
  Engine::AssetPtr<Engine::GameObject> model = ResourceManager::Load<Engine::GameObject>(blueprint, ".blueprint");
  if (!model) {
    Engine::Debug::LogError("CafeteriaCanvas: no template " + blueprint);
    return nullptr;
  }
  return Engine::Instantiate(model, parent, false);
}

void CafeteriaCanvas::BuildTemplate(Engine::GameObject& root) {
  Build::Place(root, {1920, 1080});
  root.AddComponent<Engine::Canvas>()->SetSortingOrder(kCafeteriaSortingOrder);
  Build::Fill(root, Engine::Color(0.36f, 0.26f, 0.2f, 0.96f));
  auto* canvas = root.AddComponent<CafeteriaCanvas>();
  // These fields hold paths, not objects; Make loads a template from its path each time a part is
  // needed.
  canvas->cafeListBlueprint = CafeMenu_List::kTemplate;
  canvas->cafeSmallListBlueprint = kSmallListTemplate;
  canvas->cafeCellBlueprint = CafeMenu_Cell::kTemplate;
  canvas->lineBlueprint = kLineTemplate;
  canvas->sprRepresentative = UI::UISkin::IconPath("CafeRepresentative");
  canvas->sprPopular = UI::UISkin::IconPath("CafePopular");
  Build::MakeLabel("Title", root.transform(), "MENU", {600, 100}, 60)->rectTransform()->SetAnchoredPosition({0, 470});
  Build::MakeButton("CloseButton", root.transform(), "", {90, 90}, {880, 470})
      ->onClick.AddPersistentListener([self = Engine::Ref<CafeteriaCanvas>(canvas)] {
        if (self) self->OnClickClose();
      });
  Engine::RectTransform* view = Build::Child("Viewport", root.transform(), {kMenuWidth, 900}, {0, -60});
  auto* scroll = view->gameObject()->AddComponent<Engine::ScrollRect>();
  scroll->SetHorizontal(false);
  scroll->SetViewport(view);
  // Anchor and pivot are both at the top centre, so the content grows downward from the viewport's
  // top edge as lists are added. That makes position 0 the top of the menu, which OnClickClose
  // relies on.
  canvas->menuTr = Build::Child("Content", view, {kMenuWidth, 0}, {0, 0}, {0.5f, 1}, {0.5f, 1});
  canvas->menuTr->SetPivot({0.5f, 1});
  Stack(*canvas->menuTr->gameObject(), 40);
  // The content starts with no height; the fitter gives it that of its lists, which sets how far
  // the view can scroll.
  FitHeight(*canvas->menuTr->gameObject());
  scroll->SetContent(canvas->menuTr.get());
}

// Ties each path to its builder, using the same constants that BuildTemplate stores on the canvas.
// A new kind of part needs an entry in both places, or Make may find nothing under its path.
void CafeteriaCanvas::RegisterTemplates() {
  Engine::Blueprints::Register(kTemplate, &BuildTemplate);
  Engine::Blueprints::Register(CafeMenu_List::kTemplate, &CafeMenu_List::BuildTemplate);
  Engine::Blueprints::Register(kSmallListTemplate, &BuildSmallList);
  Engine::Blueprints::Register(CafeMenu_Cell::kTemplate, &CafeMenu_Cell::BuildTemplate);
  Engine::Blueprints::Register(kLineTemplate, &BuildLine);
}

}  // namespace Plimora
