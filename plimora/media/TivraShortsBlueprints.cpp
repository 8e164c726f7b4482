/*
 * Builds the object trees for the scene selection row and the scene editing panel, and registers
 * them with the avatar area and two data assets. BuildSceneSelect and BuildSceneEdit can hang
 * their view under any parent; the two template functions give them a full-size root for use as
 * blueprints. Lists are made by the same few helpers: ScrollView supplies the content that holds
 * the entries, and ToggleCell a hidden cell to copy. The order of calls matters little, except
 * that a parent must exist before its children.
 */
#include "plimora/media/TivraShortsBlueprints.h"

#include "engine/assets/Blueprints.h"
#include "engine/assets/DataAssetBuilders.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "plimora/media/TivraShortsAvatarController.h"
#include "plimora/media/TivraShortsEmotion.h"
#include "plimora/media/TivraShortsFrame.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/ui/UISkin.h"

namespace Plimora {
namespace {

namespace B = UI::UIBuild;

constexpr Engine::Color kCell{0.92f, 0.93f, 0.95f, 1};

// A toggle cell showing a picture: the template of a list's entries, kept hidden.
template <class Item>
Item* ToggleCell(const char* name, Engine::Transform* parent, Engine::Vector2 size) {
  // Item is the entry's component. The cell's one picture serves both as its background and as the
  // graphic of its toggle.
  Engine::GameObject* cell = B::Child(name, parent, size)->gameObject();
  auto* entry = cell->AddComponent<Item>();
  Engine::Image* picture = B::Fill(*cell, kCell);
  cell->AddComponent<Engine::Toggle>()->SetGraphic(picture);
  // The entry types spell their picture field in two ways. The branch is chosen at compile time by
  // which field exists, and the types with this spelling also take their toggle in t, so renaming
  // the field in one of them switches its branch without an error.
  if constexpr (requires { entry->backgroudImage; }) {
    entry->backgroudImage = picture;
    entry->t = cell->GetComponent<Engine::Toggle>();
  } else {
    entry->backgroundImage = picture;
  }
  cell->SetActive(false);
  return entry;
}

// A scroll view with its content; the content holds the entries.
Engine::RectTransform* ScrollView(Engine::GameObject& view, Engine::Vector2 size) {
  // Only the content is set here; the caller adds the layout group that arranges the entries,
  // since rows, columns and grids differ.
  auto* scroll = view.AddComponent<Engine::ScrollRect>();
  Engine::RectTransform* content = B::Child("Content", view.transform(), size);
  scroll->SetContent(content);
  return content;
}

// Makes one of two lists under the same component. With emotions, the content is a column of
// groups, each with a title and a row of cells; without, it is a grid of frame cells. Only the
// matching template field, emotionItem or frameItem, is filled.
TivraShortsScrollUI* BuildList(const char* name, Engine::Transform* parent, bool emotions) {
  Engine::GameObject* view = B::Child(name, parent, {520, 760}, {0, -60})->gameObject();
  auto* list = view->AddComponent<TivraShortsScrollUI>();
  Engine::RectTransform* content = ScrollView(*view, {520, 760});
  list->contentArea = content;
  if (emotions) {
    content->gameObject()->AddComponent<Engine::VerticalLayoutGroup>()->SetSpacing(12);
    // Allowing switch-off means that no cell needs to be chosen.
    content->gameObject()->AddComponent<Engine::ToggleGroup>()->SetAllowSwitchOff(true);
    // The template hangs under the view and not under the content, so the layout does not count it
    // as an entry.
    Engine::GameObject* group = B::Child("EmotionGroup", view->transform(), {520, 200})->gameObject();
    auto* emotionGroup = group->AddComponent<TivraShortsEmotionUI>();
    emotionGroup->titleText = B::MakeLabel("Title", group->transform(), "", {500, 50}, 30);
    emotionGroup->titleText->rectTransform()->SetAnchoredPosition({0, 70});
    Engine::RectTransform* row = B::Child("Items", group->transform(), {520, 140}, {0, -25});
    row->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>()->SetSpacing(10);
    emotionGroup->itemParents = row;
    // A template within a template: this cell sits beside the row, not in it, so a copied group
    // brings its own hidden cell and an empty row to fill.
    emotionGroup->item = ToggleCell<TivraShortsEmotionItem>("EmotionItem", group->transform(), {130, 130})->gameObject();
    group->SetActive(false);
    list->emotionItem = group;
  } else {
    // Three columns fit the width of 520: three cells of 160 and two gaps of 10 make 500, while a
    // fourth would need 670.
    auto* grid = content->gameObject()->AddComponent<Engine::GridLayoutGroup>();
    grid->SetCellSize({160, 240});
    grid->SetSpacing({10, 10});
    // Here the group sits on the view, while the emotion list has it on the content, so code that
    // looks for it must search the right object. Switch-off is not enabled for it.
    view->AddComponent<Engine::ToggleGroup>();
    list->frameItem = ToggleCell<TivraShortsFrameItem>("FrameItem", view->transform(), {160, 240})->gameObject();
  }
  // Both lists start hidden and share one place in the panel.
  view->SetActive(false);
  return list;
}

// The two tabs stand at x -130 and 130, so 260 apart; at a width of 250 that leaves a gap of 10. A
// wider tab needs new positions in BuildSceneEdit.
Engine::Toggle* Tab(const char* name, Engine::Transform* parent, const char* caption, float x,
                    Engine::ToggleGroup* tabs) {
  Engine::GameObject* tab = B::Child(name, parent, {250, 90}, {x, 380})->gameObject();
  Engine::Image* frame = B::Frame(*tab, UI::UISkin::kPrimary);
  B::MakeLabel("Text", tab->transform(), caption, {250, 90}, 32);
  auto* toggle = tab->AddComponent<Engine::Toggle>();
  toggle->SetGraphic(frame);
  toggle->SetGroup(tabs);
  return toggle;
}

// The root gets the full 1920 by 1080 area, because the view inside is placed relative to its
// parent's edges.
void BuildSceneSelectTemplate(Engine::GameObject& root) {
  B::Place(root, {1920, 1080});
  TivraShortsBlueprints::BuildSceneSelect(root.transform());
}

void BuildSceneEditTemplate(Engine::GameObject& root) {
  B::Place(root, {1920, 1080});
  TivraShortsBlueprints::BuildSceneEdit(root.transform());
}

}  // namespace

TivraSceneSelectUI* TivraShortsBlueprints::BuildSceneSelect(Engine::Transform* parent) {
  // Tied to the bottom centre of the parent and raised by 120.
  Engine::GameObject* view = B::Child("TivraSceneSelectUI", parent, {1600, 220}, {0, 120}, {0.5f, 0}, {0.5f, 0})
                                 ->gameObject();
  auto* list = view->AddComponent<TivraSceneSelectUI>();
  Engine::RectTransform* content = ScrollView(*view, {1600, 220});
  content->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>()->SetSpacing(16);
  content->gameObject()->AddComponent<Engine::ToggleGroup>()->SetAllowSwitchOff(true);
  list->content = content;
  // Kept beside the content, so the row holds only real entries.
  list->item = ToggleCell<TivraShortsSceneToggleItem>("SceneToggle", view->transform(), {120, 200})->gameObject();
  return list;
}

TivraSceneEditUI* TivraShortsBlueprints::BuildSceneEdit(Engine::Transform* parent) {
  // Tied to the middle of the parent's right edge; the negative x moves it inward.
  Engine::GameObject* view =
      B::Child("TivraSceneEditUI", parent, {540, 900}, {-300, 0}, {1, 0.5f}, {1, 0.5f})->gameObject();
  auto* edit = view->AddComponent<TivraSceneEditUI>();
  // Must exist before the tabs, which join it as they are made; being in one group makes them
  // exclude each other.
  auto* tabs = view->AddComponent<Engine::ToggleGroup>();
  // The fields named for the avatar hold the emotion tab and list: the caption is Korean for
  // emotion, and that of the other tab for frame.
  edit->avatarToggle = Tab("AvatarToggle", view->transform(), "감정", -130, tabs);
  edit->frameToggle = Tab("FrameToggle", view->transform(), "프레임", 130, tabs);
  edit->avatarScroll = BuildList("EmotionScroll", view->transform(), true);
  edit->frameScroll = BuildList("FrameScroll", view->transform(), false);
  // Unlike the selection row, which is left active, the panel stays hidden until something shows
  // it.
  view->SetActive(false);
  return edit;
}

void TivraShortsBlueprints::Register() {
  TivraShortsAvatarController::RegisterBlueprint();
  // The check keeps a second call from registering the same blueprint again.
  if (!Engine::Blueprints::IsRegistered(kSceneSelect)) Engine::Blueprints::Register(kSceneSelect, &BuildSceneSelectTemplate);
  if (!Engine::Blueprints::IsRegistered(kSceneEdit)) Engine::Blueprints::Register(kSceneEdit, &BuildSceneEditTemplate);
  // The assets are handed over as functions, so nothing is made at this point; Make runs when the
  // builder is called.
  Engine::DataAssetBuilders::Register(TivraShortsEmotion::kPath, [] { return TivraShortsEmotion::Make(); });
  Engine::DataAssetBuilders::Register(TivraShortsFrame::kPath, [] { return TivraShortsFrame::Make(); });
}

}  // namespace Plimora
