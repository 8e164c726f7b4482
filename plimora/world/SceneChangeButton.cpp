#include "plimora/world/SceneChangeButton.h"

#include <array>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "plimora/avatar/ControllerManager.h"
#include "plimora/core/SceneChangeManager.h"
#include "plimora/core/SoundManager.h"
#include "plimora/core/StringDefine.h"
#include "plimora/core/TextFormat.h"
#include "plimora/core/Utility.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"

namespace Plimora {
namespace {

constexpr std::array<float, 4> kMediaRoomRise = {0, 134, 156, 201};
constexpr std::array<float, 4> kHeight = {249, 383, 405, 450};
constexpr float kX = -170;

}  // namespace

void SceneChangeButton::Awake() {
  if (auto* rect = Engine::RectTransform::Of(transform())) _basePosition = rect->anchoredPosition();
  if (auto* button = GetComponent<Engine::Button>())
    button->onClick.AddListener([self = Engine::Ref<SceneChangeButton>(this)] {
      if (self) self->ChangeScene(self->_sceneName);
    });
}

void SceneChangeButton::ChangeScene(const std::string& name) {
  using namespace UI;
  const std::string content = TextFormat::Format(StringDefine::CHECK_MOVE_FORMAT, {Utility::GetSceneKRName(name)});
  UIAction move = [name] {
    if (SoundManager* sound = SoundManager::GetInstance()) sound->StopAllBGMs();
    SceneChangeManager::Instance()->StartLoadScene(name, true, false, {});
  };
  PlimoraUICommonPopup* popup = PlimoraUIManager::Instance().RequestGetCommonPopup() | setContent(content) |
                                addConfirmButtonClicked(move) | showCancelButton();
  if (popup) popup->Show();
}

void SceneChangeButton::Refresh() {
  auto* rect = Engine::RectTransform::Of(transform());
  const int layout = ControllerManager::GetControllerType();
  if (!rect || layout < 0 || layout > 3) return;
  if (_isMediaRoom) {
    rect->SetAnchoredPosition({_basePosition.x, _basePosition.y + kMediaRoomRise[layout]});
  } else {
    rect->SetAnchoredPosition({kX, kHeight[layout]});
  }
}

}  // namespace Plimora
