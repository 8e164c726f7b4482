// PlayerController: moves the local player. So far the teleport the client root places the player
// with, the tug-of-war flag the minigames set, the body it drives, the camera switch of a building,
// the costume change and the emote; walking, jumps and the other animations come with the
// controller's own work. Lives on the player's object; owned by it; main thread only.
#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "plimora/avatar/CameraController.h"

namespace Plimora {

class Avatar;

class PlayerController : public Engine::Behaviour {
 public:
  bool isPlayingTugOfWar = false;

  PlayerController() = default;
  PlayerController(const PlayerController& other);

  // Teleports the player (its avatar moves with it) to the pose; with moveWithPet the following pet
  // goes back beside it.
  void MovePosition(Engine::Vector3 position, Engine::Quaternion rotation, bool moveWithPet);
  void MovePosition(const Engine::Transform& target, bool moveWithPet);

  // Starts without a body; the player hands one over once it is built or adopted.
  void Init();
  void SetAvatar(Avatar* avatar);
  Avatar* CurrentAvatar() const;
  // Saves the camera's state and switches it to the building's.
  void EnterStore(CameraController::CameraState cameraState);
  // Puts the costume set of the path on the body (an empty path takes it off).
  Engine::Task<> ChangeCostumeSet(std::string path);
  // Plays the emote's animator state on the player's body.
  void PlayEmotionAnimation(const std::string& clipName);

 private:
  Engine::Ref<Avatar> _avatar;
};

}  // namespace Plimora
