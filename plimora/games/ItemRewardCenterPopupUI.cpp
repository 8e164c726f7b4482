/*
 * Builds the template of the centre popup in code and runs a copy of it from opening to closing.
 * BuildTemplate lays out the parts and leaves the body inactive. Init on a copy starts a routine
 * that, a frame later, turns the body on, fills in the texts and the icon and opens the
 * notification panel. DestroyThisObject ends the popup and undoes what the routine did to the
 * player controls.
 */
#include "plimora/games/ItemRewardCenterPopupUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "plimora/core/Client.h"
#include "plimora/games/GamesBlueprints.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {

// The title offset is half the body height less 70 in both forms: 720 / 2 - 70 = 290 for the big
// one and 600 / 2 - 70 = 230 for the other. A change of height has to be carried into these
// offsets and the close button's.
void ItemRewardCenterPopupUI::BuildTemplate(Engine::GameObject& root, bool big) {
  GamesBlueprints::BuildOverlayCanvas(root);
  auto* popup = root.AddComponent<ItemRewardCenterPopupUI>();
  Engine::RectTransform* body = UI::UIBuild::Child("Root", root.transform(), {900, big ? 720.0f : 600.0f});
  UI::UIBuild::Fill(*body->gameObject(), Engine::Color::white());
  body->gameObject()->AddComponent<Engine::CanvasGroup>();
  popup->_notificationPanel = body->gameObject()->AddComponent<UI::NotificationPanel>();
  popup->_root = body->gameObject();
  popup->_title = UI::UIBuild::MakeLabel("Title", body, "", {840, 70}, 40);
  Engine::RectTransform::Of(popup->_title->transform())->SetAnchoredPosition({0, big ? 290.0f : 230.0f});
  popup->_subtitle = UI::UIBuild::MakeLabel("Subtitle", body, "", {840, 60}, 30);
  Engine::RectTransform::Of(popup->_subtitle->transform())->SetAnchoredPosition({0, big ? 220.0f : 160.0f});
  for (Engine::Text* text : {popup->_title.get(), popup->_subtitle.get()}) text->SetColor(Engine::Color::black());
  Engine::RectTransform* icon = UI::UIBuild::Child("Icon", body, {240, 240}, {0, 0});
  popup->_icon = UI::UIBuild::Fill(*icon->gameObject(), Engine::Color::white());
  if (big) {
    popup->_itemText = UI::UIBuild::MakeLabel("ItemText", body, "", {840, 80}, 28);
    popup->_itemText->SetColor(Engine::Color::black());
    Engine::RectTransform::Of(popup->_itemText->transform())->SetAnchoredPosition({0, -170});
  }
  Engine::Button* close = UI::UIBuild::MakeButton("CloseButton", body, "확인", {300, 90}, {0, big ? -290.0f : -230.0f});
  // The listener holds a Ref and tests it, so a click that comes after the popup is gone does
  // nothing.
  close->onClick.AddListener([popup = Engine::Ref<ItemRewardCenterPopupUI>(popup)] {
    if (popup) popup->DestroyThisObject();
  });
  // Inactive in the template, so a new copy does not show blank labels during the frame its
  // routine waits.
  body->gameObject()->SetActive(false);
}

void ItemRewardCenterPopupUI::Init(std::string title, std::string subtitle, std::shared_ptr<Engine::Sprite> icon,
                                   std::string itemContent) {
  // The routine outlives this call, so it takes its strings and sprite by value and they are moved
  // in.
  StartCoroutine(ShowPopupRoutine(std::move(title), std::move(subtitle), std::move(icon), std::move(itemContent)));
}

Engine::Routine ItemRewardCenterPopupUI::ShowPopupRoutine(std::string title, std::string subtitle,
                                                          std::shared_ptr<Engine::Sprite> icon,
                                                          std::string itemContent) {
  co_await Engine::NextFrame();
  if (_root) _root->SetActive(true);
  // Without a client or its control UI the popup still opens; only the call to the joystick is
  // left out.
  if (Client* client = Client::GetInstance(); client && client->PlayerControlUI())
    client->PlayerControlUI()->OnStopDragging();
  if (_title) _title->SetText(title);
  if (_subtitle) _subtitle->SetText(subtitle);
  if (_icon) _icon->SetSprite(std::move(icon));
  // The smaller template has no item label, so there the text passed in is simply not used.
  if (_itemText) _itemText->SetText(itemContent);
  if (_notificationPanel) _notificationPanel->OpenWindow();
}

// Closing has to go through here: destroying the object directly would skip the OnActivateHandle
// call that answers the routine's OnStopDragging.
void ItemRewardCenterPopupUI::DestroyThisObject() {
  if (Client* client = Client::GetInstance(); client && client->PlayerControlUI())
    client->PlayerControlUI()->OnActivateHandle();
  Engine::Destroy(gameObject());
}

}  // namespace Plimora
