/*
 * Shows a desk's seat-change button and passes its click to the seat-change canvas in use. Init
 * must bind a desk first: until then ShowBtn does nothing and a click only logs a warning. The
 * desk is not copied with the component, so each copy needs its own Init.
 */
#include "plimora/campus/ChangeSeatBtn.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "plimora/campus/ChangeSeatCanvas.h"
#include "plimora/campus/ZurIduzDesk.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {

ZurIduzDesk* ChangeSeatBtn::SeatInfo() const { return _seatInfo.get(); }

void ChangeSeatBtn::Init(ZurIduzDesk* desk) {
  _seatInfo = desk;
  HideBtn();
}

void ChangeSeatBtn::ShowBtn() {
  // Ownership is asked at each showing, so a desk that has become the user's own stops offering
  // the swap.
  if (!_seatInfo || _seatInfo->IsOwnDesk()) return;
  if (_changeSeatBtnCanvas) _changeSeatBtnCanvas->SetActive(true);
}

void ChangeSeatBtn::HideBtn() {
  if (_changeSeatBtnCanvas) _changeSeatBtnCanvas->SetActive(false);
}

void ChangeSeatBtn::OnChangeSeatMenu() {
  ChangeSeatCanvas* canvas = ChangeSeatCanvas::Instance();
  if (!canvas || !_seatInfo) {
    Engine::Debug::LogWarning("[ChangeSeatBtn] no seat-change canvas to open");
    return;
  }
  canvas->PopupInit(_seatInfo.get());
}

ChangeSeatBtn* ChangeSeatBtn::BuildTemplate(Engine::Transform* desk) {
  namespace Build = UI::UIBuild;
  Engine::GameObject* holder = Engine::GameObject::Create("ChangeSeatBtn", desk);
  auto* button = holder->AddComponent<ChangeSeatBtn>();
  Engine::RectTransform* rect = Build::Child("ChangeSeatBtnCanvas", holder->transform(), {260, 100});
  rect->SetLocalPosition({0.55f, 1.05f, -0.45f});
  // At this scale the 260 by 100 canvas measures 1.04 by 0.4 in the desk's units.
  rect->SetLocalScale({0.004f, 0.004f, 0.004f});
  rect->gameObject()->AddComponent<Engine::Canvas>()->SetRenderMode(Engine::RenderMode::WorldSpace);
  rect->gameObject()->AddComponent<Engine::GraphicRaycaster>();
  Build::MakeButton("ChangeSeatButton", rect, "자리 변경", {240, 90})
      ->onClick.AddPersistentListener([self = Engine::Ref<ChangeSeatBtn>(button)] {
        // The weak reference turns a click after the button's destruction into nothing.
        if (self) self->OnChangeSeatMenu();
      });
  rect->gameObject()->SetActive(false);
  button->_changeSeatBtnCanvas = rect->gameObject();
  return button;
}

}  // namespace Plimora
