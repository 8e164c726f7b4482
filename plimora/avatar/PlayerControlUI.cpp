/*
 * Positions and sizes the joystick and the jump button from a table of four fixed layouts and
 * routes jump presses to the shared player's controller. Start connects the button and applies the
 * stored layout; a layout stored later shows only after another call of Refresh.
 */
#include "plimora/avatar/PlayerControlUI.h"

#include <array>

#include "engine/ui/RectTransform.h"
#include "plimora/avatar/ControllerManager.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/core/Client.h"

namespace Plimora {
namespace {

struct Layout {
  Engine::Vector2 joystick, joystickSize, handleSize, jump, jumpSize;
};
// Each row gives the joystick's position and size, the handle's size, then the jump button's
// position and size. The last row is the first with both x positions negated: 283 and -198 become
// -283 and 198.
constexpr std::array<Layout, 4> kLayouts = {{{{283, 170}, {250, 250}, {116, 116}, {-198, 48}, {200, 200}},
                                             {{280, 239}, {300, 300}, {136, 136}, {-173, 132}, {250, 250}},
                                             {{324, 284}, {340, 340}, {158, 158}, {-162, 132}, {272, 272}},
                                             {{-283, 170}, {250, 250}, {116, 116}, {198, 48}, {200, 200}}}};

Engine::RectTransform* RectOf(Engine::Component* component) {
  return component ? Engine::RectTransform::Of(component->transform()) : nullptr;
}

void Place(Engine::RectTransform* rect, Engine::Vector2 at, Engine::Vector2 size) {
  if (!rect) return;
  rect->gameObject()->SetActive(true);
  rect->SetAnchoredPosition(at);
  rect->SetSizeDelta(size);
}

}  // namespace

void PlayerControlUI::Awake() {
  if (_jumpButton) _jumpBtnPressCheck = _jumpButton->GetComponent<UI::PressBtn>();
}

void PlayerControlUI::Start() {
  if (_jumpButton) {
    // The player is looked up on each press rather than captured, so the listener holds no pointer
    // that could go stale.
    _jumpButton->onClick.AddListener([] {
      Client* client = Client::GetInstance();
      Player* player = client ? client->Player() : nullptr;
      if (player && player->playerController) player->playerController->Jump();
    });
  }
  Refresh();
}

void PlayerControlUI::Refresh() {
  // The index is used unchecked, so LayoutIndex must return 0 to 3.
  const Layout& layout = kLayouts[static_cast<std::size_t>(ControllerManager::LayoutIndex())];
  Place(RectOf(_joystickController.get()), layout.joystick, layout.joystickSize);
  if (Engine::RectTransform* handle = _joystickHandle ? Engine::RectTransform::Of(_joystickHandle->transform()) : nullptr)
    handle->SetSizeDelta(layout.handleSize);
  Place(RectOf(_jumpButton.get()), layout.jump, layout.jumpSize);
  if (_eventManager) _eventManager->Refresh();
}

}  // namespace Plimora
