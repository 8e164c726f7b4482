/*
 * Builds the reward popup's template and runs its timed display: Init fills the labels, shows the
 * popup, waits, and asks the UI manager to close it.
 */
#include "plimora/games/PlimoraMCoinRewardPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"
#include "engine/ui/RectTransform.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/UIBlueprints.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {

void PlimoraMCoinRewardPopup::BuildTemplate(Engine::GameObject& root) {
  auto* popup = root.AddComponent<PlimoraMCoinRewardPopup>();
  popup->notificationManager = UI::UIBlueprints::BuildPopupRoot(root);
  Engine::RectTransform* box = UI::UIBlueprints::BuildPopupBox(root, {900, 320});
  popup->content = UI::UIBuild::MakeLabel("Content", box, "", {840, 180}, 36);
  popup->content->SetColor(Engine::Color::black());
  Engine::RectTransform::Of(popup->content->transform())->SetAnchoredPosition({0, 40});
  popup->_warning = UI::UIBuild::MakeLabel("Warning", box, "", {840, 60}, 26);
  popup->_warning->SetColor(Engine::Color(0.8f, 0.2f, 0.2f, 1));
  Engine::RectTransform::Of(popup->_warning->transform())->SetAnchoredPosition({0, -100});
}

Engine::Task<> PlimoraMCoinRewardPopup::Init(std::string text, std::string warning) {
  // The popup can be destroyed during the wait, so this reference is tested before any member is
  // touched again.
  Engine::Ref<PlimoraMCoinRewardPopup> self(this);
  if (transform()->childCount() > 0) transform()->GetChild(0)->SetLocalPosition({});
  SetContent(text);
  if (_warning) {
    // An empty warning hides its label altogether.
    _warning->gameObject()->SetActive(!warning.empty());
    _warning->SetText(warning);
  }
  Show();
  // Dividing by 1000.0 keeps fractions: 4000 gives 4.0 seconds, and 1500 would give 1.5 rather
  // than 1.
  co_await Engine::WaitForSeconds(DESTROY_DELAY / 1000.0);
  if (!self) co_return;
  UI::PlimoraUIManager::Instance().ClosePopup(self.get());
}

}  // namespace Plimora
