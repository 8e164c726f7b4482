/*
 * Builds the template of the banner in code, then fills and opens a copy of it. Unlike the centre
 * popup, Init does its work within the call, with no routine and no frame of delay, and the player
 * controls are left alone. Closing destroys the root object, and the overlay canvas and the banner
 * go with it.
 */
#include "plimora/games/ItemRewardTopPopupUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "plimora/games/GamesBlueprints.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {

void ItemRewardTopPopupUI::BuildTemplate(Engine::GameObject& root) {
  GamesBlueprints::BuildOverlayCanvas(root);
  auto* popup = root.AddComponent<ItemRewardTopPopupUI>();
  // Anchors and pivot share the top centre, so the offset of -30 is the gap between the banner's
  // upper edge and the top of the canvas, whatever the canvas height.
  const Engine::Vector2 top{0.5f, 1};
  Engine::RectTransform* body = UI::UIBuild::Child("Banner", root.transform(), {1000, 140}, {0, -30}, top, top);
  body->SetPivot(top);
  UI::UIBuild::Fill(*body->gameObject(), Engine::Color::white());
  body->gameObject()->AddComponent<Engine::CanvasGroup>();
  popup->_notificationPanel = body->gameObject()->AddComponent<UI::NotificationPanel>();
  Engine::RectTransform* icon = UI::UIBuild::Child("Icon", body, {110, 110}, {-420, 0});
  popup->_icon = UI::UIBuild::Fill(*icon->gameObject(), Engine::Color::white());
  popup->_title = UI::UIBuild::MakeLabel("Title", body, "", {640, 110}, 32);
  popup->_title->SetColor(Engine::Color::black());
  Engine::Button* close = UI::UIBuild::MakeButton("CloseButton", body, "확인", {160, 90}, {400, 0});
  // A click after the banner was destroyed finds the Ref empty and does nothing.
  close->onClick.AddListener([popup = Engine::Ref<ItemRewardTopPopupUI>(popup)] {
    if (popup) popup->DestroyThisObject();
  });
}

void ItemRewardTopPopupUI::Init(const std::string& title, std::shared_ptr<Engine::Sprite> icon) {
  if (_title) _title->SetText(title);
  if (_icon) _icon->SetSprite(std::move(icon));
  if (_notificationPanel) _notificationPanel->OpenWindow();
}

void ItemRewardTopPopupUI::DestroyThisObject() { Engine::Destroy(gameObject()); }

}  // namespace Plimora
