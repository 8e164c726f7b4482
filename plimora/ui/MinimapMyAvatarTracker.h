// MinimapMyAvatarTracker: the minimap marker of the user's own avatar: it follows the avatar, turns
// its arrow with the avatar's heading and, for the teacher of a class, calls every student to the
// teacher after a confirmation. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "plimora/ui/MinimapAvatarTracker.h"

namespace Plimora::UI {

class MinimapMyAvatarTracker : public MinimapAvatarTracker {
 public:
  static constexpr const char* kCallContent = "모두 모이기";
  static constexpr const char* kCallSemicontent = "교실에 참여 중인 전체 사용자들을\n현재 위치로 강제 이동시키겠습니까?";

  // Set on the template.
  Engine::Ref<Engine::Transform> rotateTransform;
  Engine::Ref<Engine::Button> myIconButton;

  MinimapMyAvatarTracker() = default;
  MinimapMyAvatarTracker(const MinimapMyAvatarTracker& other) = default;

  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

  // In a class, the teacher who holds the session object may call the students.
  static bool CanCallStudents();
  void OnClickMyIcon();

 private:
  void SyncOfRefTransformRotation();
  static void CallStudents();

  Engine::EventHandle _clickHandle = 0;
};

}  // namespace Plimora::UI
