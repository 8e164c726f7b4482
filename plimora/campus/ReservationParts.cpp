/*
 * Builds a button whose two looks are coloured child objects, with a HighlightButton to switch
 * between them.
 */
#include "plimora/campus/ReservationParts.h"

#include "engine/core/GameObject.h"
#include "plimora/ui/HighlightButton.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora::ReservationParts {

UI::HighlightButton* HighlightRoot(Engine::GameObject& root, Engine::Color normal, Engine::Color highlight) {
  namespace Build = UI::UIBuild;
  // The root's image is fully transparent and serves as the button's target graphic; the visible
  // colours belong to the children.
  Engine::Image* image = Build::Fill(root, Engine::Color(1, 1, 1, 0));
  auto* button = root.AddComponent<Engine::Button>();
  button->SetTargetGraphic(image);
  Engine::RectTransform* normalLook = Build::StretchChild("Normal", root.transform());
  Build::Fill(*normalLook->gameObject(), normal);
  Engine::RectTransform* highlightLook = Build::StretchChild("Highlight", root.transform());
  Build::Fill(*highlightLook->gameObject(), highlight);
  // Starts in the normal look; callers such as ReservationMeetionRoomBtn switch it through
  // ChangeToHighlight and ChangeToNormalBtn.
  highlightLook->gameObject()->SetActive(false);
  auto* look = root.AddComponent<UI::HighlightButton>();
  look->_button = button;
  look->normalObj = normalLook->gameObject();
  look->highlightObj = highlightLook->gameObject();
  look->isSetHighlightListener = false;
  look->isNomalStart = false;
  return look;
}

}  // namespace Plimora::ReservationParts
