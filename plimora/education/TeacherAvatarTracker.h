// TeacherAvatarTracker: the minimap marker of the class teacher's avatar; its button offers to move
// the player to where the teacher stands. Made from a template by the avatar element controller;
// owned by its GameObject; main thread only.
#pragma once

#include "plimora/ui/MinimapAvatarTracker.h"

namespace Plimora {

class TeacherAvatarTracker : public UI::MinimapAvatarTracker {
 public:
  static constexpr const char* kMoveQuestion = "선생님 위치로 이동하시겠습니까?";

  TeacherAvatarTracker() = default;
  TeacherAvatarTracker(const TeacherAvatarTracker& other) = default;

  // Bound to the marker's button on the template.
  void OnTeacherButtonClicked();
};

}  // namespace Plimora
