/*
 * Builds the coin reward notification and runs its life. BuildTemplate wires up the parts, Init
 * fills them, opens the panel and starts the countdown, and the countdown's end raises the event
 * and destroys the object. Init skips a part that is not set, so a template without one still
 * shows the rest.
 */
#include "plimora/games/MCoinRewardPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "plimora/games/GamesBlueprints.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {

void MCoinRewardPopup::BuildTemplate(Engine::GameObject& root) {
  GamesBlueprints::BuildOverlayCanvas(root);
  Engine::RectTransform* body = UI::UIBuild::Child("Notification", root.transform(), {900, 220});
  UI::UIBuild::Fill(*body->gameObject(), Engine::Color(1, 1, 1, 0.95f));
  body->gameObject()->AddComponent<Engine::CanvasGroup>();
  auto* popup = root.AddComponent<MCoinRewardPopup>();
  popup->_notificationPanel = body->gameObject()->AddComponent<UI::NotificationPanel>();
  popup->_text = UI::UIBuild::MakeLabel("Text", body, "", {860, 130}, 36);
  popup->_text->SetColor(Engine::Color::black());
  popup->_warning = UI::UIBuild::MakeLabel("Warning", body, "", {860, 60}, 26);
  popup->_warning->SetColor(Engine::Color(0.8f, 0.2f, 0.2f, 1));
  Engine::RectTransform::Of(popup->_warning->transform())->SetAnchoredPosition({0, -80});
}

void MCoinRewardPopup::Init(const std::string& text, const std::string& warning) {
  if (transform()->childCount() > 0) transform()->GetChild(0)->SetLocalPosition({});
  SetText(text);
  if (_warning) {
    // An empty warning switches the whole line off; a later Init with a text switches it on again.
    _warning->gameObject()->SetActive(!warning.empty());
    _warning->SetText(warning);
  }
  if (_notificationPanel) {
    // The panel's object is switched on before OpenWindow, in case the template keeps it off.
    if (!_notificationPanel->gameObject()->activeSelf()) _notificationPanel->gameObject()->SetActive(true);
    _notificationPanel->OpenWindow();
  }
  StartCoroutine(DestroyAfterDelay());
}

void MCoinRewardPopup::SetText(const std::string& text) {
  if (_text) _text->SetText(text);
}

Engine::Routine MCoinRewardPopup::DestroyAfterDelay() {
  co_await Engine::WaitForSeconds(DESTROY_DELAY);
  DestroyThisObject();
}

void MCoinRewardPopup::DestroyThisObject() {
  // Listeners are told first, before the object they listen to is given up for destruction.
  destoryEvent.Invoke();
  Engine::Destroy(gameObject());
}

}  // namespace Plimora
