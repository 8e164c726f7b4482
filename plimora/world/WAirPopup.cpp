/*
 * Offers the shuttle's destinations and carries out the one picked. Start copies a hidden template
 * item for each town other than the current scene and binds the copy to its handler. The handler
 * closes the popup, waits out the loading animation and then hands the move to the session
 * manager. The builders at the end make the templates that these steps rely on.
 */
#include "plimora/world/WAirPopup.h"

#include <string>

#include "engine/assets/Blueprints.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "plimora/core/SceneChangeManager.h"
#include "plimora/session/SessionManager.h"
#include "plimora/ui/UIBlueprints.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {

void WAirPopup::Start() {
  UI::PlimoraUIPopupBase::Start();
  const std::string scene = SceneChangeManager::Instance()->CurrentSceneName();
  // The order of these calls is the order of the list. In a scene that is none of the three, such
  // as "MiboHome", all three items are added.
  if (scene != "MiboTown") AddItem(itemMyTownBlueprint.get(), &WAirPopup::OnMyTownItemClicked);
  if (scene != "DownTown") AddItem(itemWTownBlueprint.get(), &WAirPopup::OnWTownItemClicked);
  if (scene != "HarlinPromotionTown")
    AddItem(itemHarlinPromotionTownBlueprint.get(), &WAirPopup::OnHarlinPromotionTownItemClicked);
}

// Takes the handler as a member pointer so that one method can wire every destination. If the
// blueprint or the list is unset, it logs an error and leaves out just that item.
void WAirPopup::AddItem(const Engine::GameObject* blueprint, Engine::Task<> (WAirPopup::*onClick)()) {
  Engine::RectTransform* content = scrollRect ? scrollRect->content() : nullptr;
  if (!blueprint || !content) {
    Engine::Debug::LogError("WAirPopup: the template lacks a destination item or the list");
    return;
  }
  Engine::GameObject* item = Engine::Instantiate(blueprint, content, false);
  // Instantiate marks a copy's name with "(Clone)"; this restores the plain one, such as
  // "MyTownItem".
  item->SetName(blueprint->name());
  // BuildItem switches the template items off, so a copy has to be switched on to show.
  item->SetActive(true);
  if (auto* button = item->GetComponentInChildren<Engine::Button>(true)) {
    // The listener holds a Ref and tests it on each click, so a click after the popup is destroyed
    // does nothing.
    button->onClick.AddListener([self = Engine::Ref<WAirPopup>(this), onClick] {
      if (self) (self.get()->*onClick)().Forget();
    });
  }
  items_.emplace_back(item);
}

// The popup is destroyed while the loading canvas plays: nothing of it is touched after the wait.
Engine::Task<> WAirPopup::OnMyTownItemClicked() {
  // Without this check a second click during closing would start a second move.
  if (isClosed) co_return;
  ClosePopup();
  co_await PlayLoadingAnimation();
  SessionManager::Instance()->LeaveToMiboTown();
}

Engine::Task<> WAirPopup::OnWTownItemClicked() {
  if (isClosed) co_return;
  ClosePopup();
  co_await PlayLoadingAnimation();
  Engine::Debug::Trace("WAirPopup: OnWTownItemClicked");
  SessionManager::Instance()->GoToWTown();
}

Engine::Task<> WAirPopup::OnHarlinPromotionTownItemClicked() {
  if (isClosed) co_return;
  ClosePopup();
  co_await PlayLoadingAnimation();
  SessionManager::Instance()->GoToMultiSessionTown("HarlinPromotionTown");
}

// Static, so it needs no popup while it waits. A missing canvas is only logged: the delay still
// runs and the move still follows.
Engine::Task<> WAirPopup::PlayLoadingAnimation() {
  if (const Engine::GameObject* canvas = Engine::Resources::Load<Engine::GameObject>(kLoadingCanvas)) {
    Engine::Instantiate(canvas);
  } else {
    Engine::Debug::LogError(std::string("WAirPopup: no loading canvas ") + kLoadingCanvas);
  }
  co_await Engine::Delay(kLoadingSeconds);
}

namespace {

Engine::GameObject* BuildItem(Engine::Transform* parent, const char* name, const char* caption) {
  Engine::Button* button = UI::UIBuild::MakeButton(name, parent, caption, {700, 140});
  button->gameObject()->SetActive(false);
  return button->gameObject();
}

// The shuttle taking off: a full-screen canvas above the UI, gone with the scene it was shown in.
void BuildLoadingCanvas(Engine::GameObject& root) {
  auto* canvas = root.AddComponent<Engine::Canvas>();
  canvas->SetSortingOrder(900);
  UI::UIBuild::Stretch(root);
  UI::UIBuild::Fill(root, Engine::Color(0.53f, 0.78f, 0.95f, 1));
  UI::UIBuild::MakeLabel("Text", root.transform(), "W타운 이동 중...", {900, 120}, 56);
}

void BuildPopup(Engine::GameObject& root) {
  UI::UIBuild::Place(root, {820, 700});
  UI::UIBuild::Fill(root, Engine::Color::white());
  auto* popup = root.AddComponent<WAirPopup>();
  UI::UIBuild::MakeLabel("Title", root.transform(), "WAir", {700, 90}, 48)->transform()->SetLocalPosition({0, 290, 0});
  popup->closeButton = UI::UIBuild::MakeButton("CloseButton", root.transform(), "X", {90, 90}, {355, 305});
  Engine::RectTransform* view = UI::UIBuild::Child("ScrollView", root.transform(), {760, 520}, {0, -50});
  popup->scrollRect = view->gameObject()->AddComponent<Engine::ScrollRect>();
  Engine::RectTransform* content = UI::UIBuild::Child("Content", view, {760, 520});
  // Three items of 140 with two gaps of 20 need 460, which fits the 520 of the view.
  content->gameObject()->AddComponent<Engine::VerticalLayoutGroup>()->SetSpacing(20);
  popup->scrollRect->SetContent(content);
  // The template items hang under the root and not under the content, so the list holds only the
  // copies AddItem makes.
  popup->itemMyTownBlueprint = BuildItem(root.transform(), "MyTownItem", "MY 타운");
  popup->itemWTownBlueprint = BuildItem(root.transform(), "WTownItem", "W 타운");
  popup->itemHarlinPromotionTownBlueprint = BuildItem(root.transform(), "HarlinPromotionTownItem", "할린 홍보 타운");
}

}  // namespace

void WAirPopup::RegisterTemplate() {
  // Has to be the same path that PlayLoadingAnimation loads.
  Engine::Blueprints::Register(kLoadingCanvas, &BuildLoadingCanvas);
  UI::UIBlueprints::AddLocalPopup(kBlueprintPath, &BuildPopup);
}

}  // namespace Plimora
