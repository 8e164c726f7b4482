/*
 * Puts one room's number and background colour at a place on the plan, and builds the template for
 * such icons. Init fills an icon and marks it in use; InActive drops the mark and hides it, so
 * that the same object can be filled again.
 */
#include "plimora/campus/ReservationRoomIcon.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RichTextMarkup.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {

// Does not activate the object, so after InActive the caller has to do that as well.
void ReservationRoomIcon::Init(bool isTarget, const std::string& roomNo, Engine::Vector2 pos) {
  // Looked up on first use, since BuildTemplate does not set it.
  if (!_rectTransform) _rectTransform = GetComponent<Engine::RectTransform>();
  if (_roomNoText) {
    _roomNoText->SetText(Engine::RichTextMarkup::Escape(roomNo));
    _roomNoText->SetColor(Engine::Color::white());
  }
  if (_iconBG) _iconBG->SetColor(isTarget ? _targetBGColor : _normalBGColor);
  if (_rectTransform) _rectTransform->SetAnchoredPosition(pos);
  _isInit = true;
}

void ReservationRoomIcon::InActive() {
  _isInit = false;
  gameObject()->SetActive(false);
}

void ReservationRoomIcon::BuildTemplate(Engine::GameObject& root) {
  namespace Build = UI::UIBuild;
  Build::Place(root, {90, 90});
  auto* icon = root.AddComponent<ReservationRoomIcon>();
  icon->_iconBG = Build::Fill(root, Engine::Color::white());
  icon->_normalBGColor = Engine::Color(0.55f, 0.58f, 0.68f, 1);
  icon->_targetBGColor = Engine::Color(0.27f, 0.47f, 1, 1);
  icon->_roomNoText = Build::MakeLabel("RoomNoText", root.transform(), "", {80, 70}, 32);
}

}  // namespace Plimora
