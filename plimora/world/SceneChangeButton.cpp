/*
 * Turns a click into a confirmed move. ChangeScene asks in a popup, whose confirm runs
 * OnClickConfirmBtn; that offers the name to MoveInSession first and loads the scene itself only
 * when this returns false. The home kind and ground index held by SceneChangeManager choose among
 * the homes. Placement is separate: Awake records the button's position, and Refresh moves it by
 * controller layout.
 */
#include "plimora/world/SceneChangeButton.h"

#include <array>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "plimora/avatar/ControllerManager.h"
#include "plimora/core/ChangeSceneHelper.h"
#include "plimora/core/SceneChangeManager.h"
#include "plimora/core/SoundManager.h"
#include "plimora/core/StringDefine.h"
#include "plimora/core/TextFormat.h"
#include "plimora/core/Utility.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/session/SessionManager.h"
#include "plimora/ui/PopupExtensions.h"

namespace Plimora {
namespace {

// Indexed by controller type, like kHeight. Each rise is kHeight at the same index minus its first
// entry, as 383 - 249 = 134, so a change to one table usually concerns the other.
constexpr std::array<float, 4> kMediaRoomRise = {0, 134, 156, 201};
constexpr std::array<float, 4> kHeight = {249, 383, 405, 450};
constexpr float kX = -170;
constexpr const char* kTownScene = "MiboTown";
constexpr const char* kHomeScene = "MiboHome";
constexpr const char* kMediaRoomScene = "MediaRoom_Base";

}  // namespace

void SceneChangeButton::Awake() {
  if (auto* rect = Engine::RectTransform::Of(transform())) _basePosition = rect->anchoredPosition();
  // The name is read at the click, not here, and the checked reference drops a click that outlives
  // the button.
  if (auto* button = GetComponent<Engine::Button>())
    button->onClick.AddListener([self = Engine::Ref<SceneChangeButton>(this)] {
      if (self) self->ChangeScene(self->_sceneName);
    });
}

void SceneChangeButton::ChangeScene(const std::string& name) {
  using namespace UI;
  const std::string content = TextFormat::Format(StringDefine::CHECK_MOVE_FORMAT, {Utility::GetSceneKRName(name)});
  // Captures the name by value, since the popup is confirmed after this call has returned.
  UIAction move = [name] { OnClickConfirmBtn(name); };
  PlimoraUICommonPopup* popup = PlimoraUIManager::Instance().RequestGetCommonPopup() | setContent(content) |
                                addConfirmButtonClicked(move) | showCancelButton();
  if (popup) popup->Show();
}

void SceneChangeButton::OnClickConfirmBtn(const std::string& sceneName) {
  if (SoundManager* sound = SoundManager::GetInstance()) sound->StopAllBGMs();
  if (MoveInSession(sceneName)) return;
  // A session still running here has no entry for this scene, as with DownTown, and is ended
  // before the load.
  if (SessionManager::Instance()->IsShutdown()) {
    SceneChangeManager::Instance()->StartLoadScene(sceneName, true, false, {});
  } else {
    ChangeSceneHelper::CleanupSessionAndChangeScene(sceneName);
  }
}

// True means the move has been taken and the caller must not load anything.
bool SceneChangeButton::MoveInSession(const std::string& sceneName) {
  SessionManager* sessions = SessionManager::Instance();
  SceneChangeManager* scenes = SceneChangeManager::Instance();
  const bool isFamily = scenes->HomeKind() == HomeKind::FamilyHome;
  if (sessions->Mode() == SessionManager::SessionMode::Single) {
    if (isFamily && sceneName == kHomeScene) {
      sessions->GoToFamilyRoomAsync().Forget();
      return true;
    }
    if (isFamily && sceneName == kMediaRoomScene) {
      sessions->GoToMediaRoom();
      return true;
    }
    return false;
  }
  if (sceneName == kTownScene) {
    scenes->SetHomeKind(HomeKind::Cnt);
    sessions->GoToUserTown(sessions->HostUserSeqNo(), nullptr);
  } else if (sceneName == kHomeScene) {
    // Family comes before ground: with FamilyHome and ground 2 the family room is entered.
    if (isFamily) {
      sessions->GoToFamilyRoomAsync().Forget();
    } else if (scenes->EnterGroundIdx() == -1) {
      scenes->SetHomeKind(HomeKind::SingleHome);
      sessions->GotoUserHome();
    } else {
      scenes->SetHomeKind(HomeKind::DreamHome);
      sessions->GotoUserGround();
    }
  } else if (sceneName == kMediaRoomScene) {
    sessions->GoToMediaRoom();
  } else {
    return false;
  }
  return true;
}

void SceneChangeButton::Refresh() {
  auto* rect = Engine::RectTransform::Of(transform());
  const int layout = ControllerManager::GetControllerType();
  // Also guards the table lookups, which have four entries.
  if (!rect || layout < 0 || layout > 3) return;
  if (_isMediaRoom) {
    // Adds to the recorded place, not the current one, so repeated calls do not climb.
    rect->SetAnchoredPosition({_basePosition.x, _basePosition.y + kMediaRoomRise[layout]});
  } else {
    rect->SetAnchoredPosition({kX, kHeight[layout]});
  }
}

}  // namespace Plimora
