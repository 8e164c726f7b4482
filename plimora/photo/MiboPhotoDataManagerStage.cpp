// The data service's stage: the avatar area with the dressed avatar, its placement, the handle's
// actions, showing and hiding the avatar, and the generated motion on it.
#include "engine/anim/Animation.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/physics/CapsuleCollider.h"
#include "plimora/avatar/Avatar.h"
#include "plimora/avatar/AvatarManager.h"
#include "plimora/avatar/BVHPlayer.h"
#include "plimora/media/AvatarPlacement.h"
#include "plimora/photo/MiboPhotoAvatarArea.h"
#include "plimora/photo/MiboPhotoDataManager.h"

namespace Plimora {

// An existing stage is reused and the template ignored; with neither, nothing happens. The avatar
// is placed and given its collider before the wait for dressing, so GetAvatar already returns it
// while it is undressed.
Engine::Task<> MiboPhotoDataManager::CreateAvatarArea(const Engine::GameObject* areaTemplate) {
  if (!avatarArea && areaTemplate) avatarArea = Engine::Instantiate(areaTemplate);
  if (!avatarArea) co_return;
  // The load just below looks the avatar up by its blueprint path, so registration comes first.
  Avatar::RegisterBlueprint();
  const Avatar* avatarTemplate = Engine::Resources::Load<Avatar>(Avatar::kBlueprint);
  if (!avatarTemplate) co_return;
  // A stage opened again keeps one avatar.
  if (createdAvatar) Engine::DestroyImmediate(createdAvatar.get());
  Avatar* avatar = Engine::Instantiate(avatarTemplate, avatarArea->transform());
  createdAvatar = avatar->gameObject();
  InitPosition();
  auto* capsule = createdAvatar->AddComponent<Engine::CapsuleCollider>();
  capsule->SetCenter({0, 0.8f, 0});
  capsule->SetHeight(1.8f);
  co_await DressAvatar();
}

Engine::Task<> MiboPhotoDataManager::DressAvatar() {
  const std::uint64_t generation = generation_;
  // Remembers which avatar this flow is for. After the wait it may have been destroyed, or
  // replaced by another CreateAvatarArea call, and either case ends the flow, as a reset does.
  const Engine::Ref<Engine::GameObject> made = createdAvatar;
  AvatarManager* manager = AvatarManager::Instance();
  co_await manager->WaitForInitialized();
  if (generation != generation_ || !made || made != createdAvatar) co_return;
  auto* avatar = made->GetComponent<Avatar>();
  // Fetched again because the manager may have gone during the wait.
  manager = AvatarManager::GetInstance();
  if (!manager || !manager->AvatarSet() || !manager->AvatarSet()->current) {
    Engine::Debug::Log("ServerInfo is null");
    co_return;
  }
  avatar->Dress(manager->GetAvatarInfo().ServerInfo());
  // Taken after dressing from the controller the animator has at that point;
  // SetDefaultAnimatorController later returns to it.
  if (Engine::Animator* animator = GetAvatarAnimator())
    defaultAnimationController =
        std::make_shared<Engine::AnimatorOverrideController>(animator->runtimeAnimatorController());
  miboMotionPlayer = BVHPlayer::GetOrCreateFromAvatar(avatar);
  if (MiboPhotoAvatarArea* area = GetAvatarArea()) {
    // The handlers find the service through Instance and capture nothing. They are assigned, so
    // dressing another avatar on the same stage replaces them.
    area->OnClickButton = [](HandleButtonType type, float value) { Instance().OnHandleButton(type, value); };
    area->OnClickMoveButton = [](Engine::Vector3 delta) { Instance().OnMoveAvatar(delta); };
  }
}

// Starts from a fixed pose, origin and half a turn about y, so repeated calls do not accumulate.
// The creation's rotation is added to that: a y of 30 gives 180 + 30 = 210. Scale is set only when
// the creation has avatar info; otherwise the current scale stays.
void MiboPhotoDataManager::InitPosition() {
  if (!createdAvatar) return;
  Engine::Transform* avatar = createdAvatar->transform();
  avatar->SetLocalPosition(Engine::Vector3::zero());
  avatar->SetEulerAngles({0, 180, 0});
  if (!createdPhotoData || !createdPhotoData->glimmetInfo.avatarInfo) return;
  const Network::AvatarInfo& placement = *createdPhotoData->glimmetInfo.avatarInfo;
  avatar->SetLocalPosition(placement.avatarPosition());
  avatar->SetEulerAngles(avatar->eulerAngles() + placement.avatarEulerRotation());
  avatar->SetLocalScale(placement.avatarScale());
}

MiboPhotoAvatarArea* MiboPhotoDataManager::GetAvatarArea() const {
  return avatarArea ? avatarArea->GetComponent<MiboPhotoAvatarArea>() : nullptr;
}

Engine::Animator* MiboPhotoDataManager::GetAvatarAnimator() const {
  // Inactive objects are searched too, because ChangeAvatarState asks for the animator while the
  // avatar is still hidden.
  return createdAvatar ? createdAvatar->GetComponentInChildren<Engine::Animator>(true) : nullptr;
}

Engine::Animation* MiboPhotoDataManager::GetAvatarAnimation() const {
  // Null until DressAvatar has made the motion player.
  return miboMotionPlayer ? miboMotionPlayer->GetComponent<Engine::Animation>() : nullptr;
}

// The avatar is a child of the stage and goes with it. The references are cleared at once, so
// later calls find no stage or avatar. The target list is emptied in place, which whoever shares
// it also sees; the creation and the choices stay.
void MiboPhotoDataManager::ClearAvatarArea() {
  defaultAnimationController.reset();
  if (avatarArea) Engine::Destroy(avatarArea.get());
  avatarArea = nullptr;
  createdAvatar = nullptr;
  miboMotionPlayer = nullptr;
  sendMessageType = SendType::Message;
  sendInputText.clear();
  sendTargetList->clear();
}

void MiboPhotoDataManager::OnHandleButton(HandleButtonType type, float value) {
  if (createdAvatar) AvatarPlacement::Press(*createdAvatar->transform(), type, value);
}

void MiboPhotoDataManager::OnMoveAvatar(Engine::Vector3 delta) {
  if (createdAvatar) AvatarPlacement::Move(*createdAvatar->transform(), delta);
}

// Choices are emptied before OnChangeInit, so its receiver finds none. The avatar returns to its
// starting pose before its position is read for the handle: an avatar at y = 0 puts the handle at
// -15.
void MiboPhotoDataManager::RefreshMiboPhoto() {
  resourceDictionary.clear();
  if (OnChangeInit) OnChangeInit();
  InitPosition();
  if (MiboPhotoAvatarArea* area = GetAvatarArea(); area && createdAvatar) {
    const Engine::Vector3 at = createdAvatar->transform()->localPosition();
    area->ResetPosition(at.x, at.y, at.z);
  }
  SetIsSelectedExternalBackground(false);
}

void MiboPhotoDataManager::ChangeAvatarState(bool show) {
  if (!createdAvatar) return;
  MiboPhotoAvatarArea* area = GetAvatarArea();
  Engine::GameObject* handle = area ? area->HandleObject() : nullptr;
  if (show) {
    if (Engine::Animator* animator = GetAvatarAnimator()) animator->Rebind();
    createdAvatar->SetActive(true);
    // Comes after activation, so the motion restarts on an avatar that is active again.
    RecoverMiboMotionOnAvatarEnable();
    if (handle) handle->SetActive(isHandleActive);
    return;
  }
  // Has to run before the avatar is hidden, as it notes whether a motion is playing at this
  // moment.
  KeepMiboMotionOnAvatarDisable();
  if (Engine::Animator* animator = GetAvatarAnimator()) animator->Rebind();
  createdAvatar->SetActive(false);
  // Read before the next line hides the handle; the other way round, the remembered state would be
  // false and showing the avatar would not bring the handle back.
  isHandleActive = handle && handle->activeSelf();
  if (handle) handle->SetActive(false);
}

void MiboPhotoDataManager::SetDefaultAnimatorController() {
  Engine::Animator* animator = GetAvatarAnimator();
  // Does nothing before the avatar has been dressed or after ClearAvatarArea, since there is no
  // stored controller then.
  if (!animator || !defaultAnimationController) return;
  animator->SetRuntimeAnimatorController(defaultAnimationController);
  animator->Play("Idle");
}

// ---- generated motion ----

bool MiboPhotoDataManager::IsPlayingMiboMotion() const { return miboMotionPlayer && miboMotionPlayer->IsPlaying(); }

void MiboPhotoDataManager::PlayMiboMotion() {
  // A motion already playing is left to run rather than restarted. A failed start is only logged,
  // so callers learn the outcome from IsPlayingMiboMotion.
  if (miboMotionPath.empty() || !miboMotionPlayer || miboMotionPlayer->IsPlaying()) return;
  if (Engine::Status s = miboMotionPlayer->PlayBVH(miboMotionPath); !s.ok())
    Engine::Debug::LogError("[MiboPhoto] motion not played: " + s.ToString());
}

void MiboPhotoDataManager::StopMiboMotion() {
  if (!miboMotionPath.empty() && miboMotionPlayer) miboMotionPlayer->StopBVH();
}

void MiboPhotoDataManager::KeepMiboMotionOnAvatarDisable() {
  if (!IsPlayingMiboMotion()) return;
  miboMotionPlayer->StopBVH();
  // Set only when a motion was really stopped here, so showing the avatar does not start one that
  // was idle.
  keepedMiboMotionPlaying = true;
}

void MiboPhotoDataManager::RecoverMiboMotionOnAvatarEnable() {
  if (!keepedMiboMotionPlaying) return;
  // Cleared before playing, so one hide leads to at most one restart. PlayMiboMotion uses the path
  // held now, and if that has been emptied meanwhile nothing plays.
  keepedMiboMotionPlaying = false;
  PlayMiboMotion();
}

}  // namespace Plimora
