#include "plimora/avatar/PlayerController.h"

#include "engine/core/GameObject.h"
#include "plimora/avatar/Avatar.h"
#include "plimora/avatar/Player.h"
#include "plimora/core/Client.h"
#include "plimora/companions/Pet.h"

namespace Plimora {

PlayerController::PlayerController(const PlayerController& other) = default;

void PlayerController::Init() { _avatar = nullptr; }
void PlayerController::SetAvatar(Avatar* avatar) { _avatar = avatar; }
Avatar* PlayerController::CurrentAvatar() const { return _avatar.get(); }

void PlayerController::MovePosition(Engine::Vector3 position, Engine::Quaternion rotation, bool moveWithPet) {
  transform()->SetPositionAndRotation(position, rotation);
  if (!moveWithPet) return;
  // A pet that stopped following (inside a building) stays where it is.
  if (auto* player = GetComponent<Player>(); player && player->pet && player->pet->IsFollowing())
    player->pet->InitPetTransform();
}

void PlayerController::MovePosition(const Engine::Transform& target, bool moveWithPet) {
  MovePosition(target.position(), target.rotation(), moveWithPet);
}

void PlayerController::EnterStore(CameraController::CameraState cameraState) {
  Client* client = Client::GetInstance();
  CameraController* camera = client ? client->CameraController() : nullptr;
  if (!camera) return;
  camera->SaveState();
  camera->ChangeCameraState(cameraState);
}

Engine::Task<> PlayerController::ChangeCostumeSet(std::string path) {
  if (_avatar) _avatar->ApplyCostumeSet(path);
  co_return;
}

void PlayerController::PlayEmotionAnimation(const std::string& clipName) {
  PlayAvatarAnimation(GetComponent<Player>(), clipName);
}

}  // namespace Plimora
