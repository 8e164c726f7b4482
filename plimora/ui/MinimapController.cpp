/*
 * Switches the minimap on and off around one flag, isShow, and passes markers from the element
 * controllers to the panel. Show prepares the texture, the camera and the panel before it calls
 * the element controllers, because they add markers through AddElement, which needs the panel.
 * Hide takes all this down again, and LateUpdate calls it when the minimap may no longer be shown.
 */
#include "plimora/ui/MinimapController.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "plimora/avatar/Player.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/Client.h"
#include "plimora/ui/MinimapUI.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/RightButtonsHelper.h"

namespace Plimora::UI {

bool MinimapController::IsShowable() {
  if (!_instance) return false;
  Client* client = Client::GetInstance();
  if (!client) return false;
  Player* player = client->Player();
  // A player who does not exist yet does not prevent showing; only one inside a store does.
  return !(player && player->IsInStore());
}

void MinimapController::Awake() {
  if (_instance && _instance.get() != this) {
    // A duplicate goes with its whole GameObject, and the early return keeps it from replacing the
    // instance or collecting element controllers.
    Engine::Destroy(gameObject());
    return;
  }
  _instance = this;
  if (Engine::Camera* camera = minimapCamera.get()) camera->gameObject()->SetActive(false);
  // Gathered once, from this GameObject only: an element controller added later is not told of
  // shows and hides.
  for (MinimapElementControllerBase* controller : GetComponents<MinimapElementControllerBase>())
    minimapElementControllers.emplace_back(controller);
}

void MinimapController::OnDestroy() {
  // A duplicate being destroyed must not clear the reference to the controller that stayed.
  if (_instance.get() == this) _instance = nullptr;
}

void MinimapController::LateUpdate() {
  // Closes an open map when, for example, the player enters a store.
  if (isShow && !IsShowable()) Hide();
}

bool MinimapController::Show() {
  if (isShow) return false;
  RightButtonsHelper::DeactiveButtons();
  isShow = true;
  if (!cameraRenderTexture)
    cameraRenderTexture = Engine::RenderTexture::GetTemporary(Engine::Screen::width(), Engine::Screen::height(), 32);
  if (Engine::Camera* camera = minimapCamera.get()) {
    camera->SetTargetTexture(cameraRenderTexture);
    camera->gameObject()->SetActive(true);
  }
  if (UI::MinimapUI* panel = MinimapUI()) {
    panel->SetRenderTexture(cameraRenderTexture);
    panel->OpenUI();
  }
  for (const Engine::Ref<MinimapElementControllerBase>& controller : minimapElementControllers)
    if (controller) controller->OnControllerShow();
  Network::NetworkManager::Instance()->CreateUserMenuUsage(kMenuCode);
  return true;
}

bool MinimapController::Hide() {
  if (!isShow) return false;
  RightButtonsHelper::ActiveButtons();
  isShow = false;
  Engine::Camera* camera = minimapCamera.get();
  // Switched off before the texture is released, so that the camera does not draw into a target
  // already given back.
  if (camera) camera->gameObject()->SetActive(false);
  if (cameraRenderTexture) Engine::RenderTexture::ReleaseTemporary(cameraRenderTexture.get());
  if (UI::MinimapUI* panel = MinimapUI()) {
    panel->SetRenderTexture(nullptr);
    panel->CloseUI();
  }
  for (const Engine::Ref<MinimapElementControllerBase>& controller : minimapElementControllers)
    if (controller) controller->OnControllerHide();
  if (camera) camera->SetTargetTexture(nullptr);
  cameraRenderTexture.reset();
  Network::NetworkManager::Instance()->CreateUserMenuOut(std::string(kMenuCode));
  return true;
}

MinimapElement* MinimapController::AddElement(const MinimapElement* blueprint) {
  UI::MinimapUI* panel = MinimapUI();
  // Checked before instantiating, so no marker is made without a panel to hold it; callers must
  // handle the null.
  if (!blueprint || !panel) return nullptr;
  MinimapElement* element = Engine::Instantiate(blueprint);
  panel->AddMinimapElement(element);
  return element;
}

void MinimapController::RemoveElement(MinimapElement* element) {
  if (UI::MinimapUI* panel = MinimapUI()) panel->RemoveMinimapElement(element);
}

UI::MinimapUI* MinimapController::MinimapUI() const { return PlimoraUIManager::Instance().PeekUI<UI::MinimapUI>(); }

}  // namespace Plimora::UI
