/*
 * Turns the arrow of the user's own marker and runs the teacher's call, from the tap through a
 * confirmation popup to the RPC. CanCallStudents() guards the button, the tap and the sending
 * alike, because the answer can change between them.
 */
#include "plimora/ui/MinimapMyAvatarTracker.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/education/RoadEducationTown.h"
#include "plimora/session/SessionGuestManager.h"
#include "plimora/session/SessionManager.h"
#include "plimora/ui/MinimapController.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"

namespace Plimora::UI {

// True only in class play mode, for the signed-in user whose number is the session's host number,
// and with a guest manager present. CallStudents() relies on that last condition when it
// dereferences GuestManager().
bool MinimapMyAvatarTracker::CanCallStudents() {
  RoadEducationTown* town = RoadEducationTown::Instance();
  if (!town || !town->IsClassPlayMode()) return false;
  SessionManager* sessions = SessionManager::GetInstance();
  if (!sessions || sessions->HostUserSeqNo() != Network::MiboNetworkManager::Instance().GetUserData().userSeqNo())
    return false;
  // Any client may send the call; the others obey it only from the host's verified number.
  return sessions->GuestManager() != nullptr;
}

void MinimapMyAvatarTracker::Start() {
  Engine::Button* button = myIconButton.get();
  if (!button) return;
  const bool enabled = CanCallStudents();
  button->SetEnabled(enabled);
  // Without the raycast target, the icon of a user who may not call does not catch taps.
  if (Engine::Graphic* graphic = button->GetComponent<Engine::Graphic>()) graphic->SetRaycastTarget(enabled);
  _clickHandle = button->onClick.AddListener([this] { OnClickMyIcon(); });
}

void MinimapMyAvatarTracker::OnDestroy() {
  // The listener captures this, so it must not outlive the marker.
  if (Engine::Button* button = myIconButton.get()) button->onClick.RemoveListener(_clickHandle);
}

void MinimapMyAvatarTracker::LateUpdate() {
  // Track() stands first so that it runs even while the marker is hidden.
  if (!Track() || isHidden) return;
  SyncOfRefTransformRotation();
}

void MinimapMyAvatarTracker::SyncOfRefTransformRotation() {
  Engine::Transform* arrow = rotateTransform.get();
  if (!arrow || !avatarRefTr) return;
  float yaw = std::fmod(avatarRefTr->rotation().eulerAngles().y, 360.0f);
  // std::fmod keeps the sign of its input, so -90 stays -90 and becomes 270 here.
  if (yaw < 0) yaw += 360.0f;
  arrow->SetLocalRotation(Engine::Quaternion::Euler(0, 0, -yaw));
}

void MinimapMyAvatarTracker::OnClickMyIcon() {
  if (!CanCallStudents()) return;
  auto* popup = PlimoraUIManager::Instance().RequestGetCommonPopup() | setContent(std::string(kCallContent)) |
                setSemicontent(std::string(kCallSemicontent)) | showCancelButton() |
                addConfirmButtonClicked([] { CallStudents(); });
  if (popup) popup->Show();
}

void MinimapMyAvatarTracker::CallStudents() {
  // Checked again: the authority may have moved while the popup was open.
  if (!CanCallStudents()) {
    Engine::Debug::LogWarning("[MinimapMyAvatarTracker] 세션 객체의 권한이 없어 모두 모이기를 보내지 않습니다.");
    return;
  }
  SessionManager::GetInstance()->GuestManager()->MoveToTeacherRpc();
}

}  // namespace Plimora::UI
