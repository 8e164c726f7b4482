/*
 * Holds the shorts booth's state and carries it from the template list to the placed avatar.
 * Request fills the list, GetThumbnailImages gives out positions in it, and GetTemplate turns such
 * a position into the stored selection. CreateAvatarInfo makes the area, then the avatar under it,
 * then joins the area's controller to this service, which passes presses and drags on to
 * AvatarPlacement. SetPosition remembers an origin that RefreshAvatarOriginPosition can return to,
 * while ClearAvatarInfo ends an opening but keeps the area and the list.
 */
#include "plimora/media/TivraShortDataManager.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/physics/CapsuleCollider.h"
#include "plimora/avatar/Avatar.h"
#include "plimora/avatar/AvatarManager.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/media/AvatarPlacement.h"
#include "plimora/media/TivraShortsAvatarController.h"

namespace Plimora {

TivraShortDataManager& TivraShortDataManager::Instance() {
  static TivraShortDataManager* instance = [] {
    static TivraShortDataManager made;
    // Registered once, when the object is made; the hook empties this same object, so references
    // from Instance stay valid over a reset.
    Engine::AddResetHook([] { made.Reset(); });
    return &made;
  }();
  return *instance;
}

void TivraShortDataManager::Reset() {
  // Carried over the assignment, which would set it back to 0: a request begun at generation 0
  // would then match again after the reset and fill the new list with its old reply.
  const std::uint64_t generation = generation_ + 1;
  *this = TivraShortDataManager();
  generation_ = generation;
}

// ---- templates ----

Engine::Task<> TivraShortDataManager::Request() {
  if (!tivraShortDataList.empty()) co_return;
  const std::uint64_t generation = generation_;
  std::optional<std::vector<Network::GlimmetTemplate>> list =
      co_await Network::MiboNetworkManager::Instance().GetGlimmetTemplateList();
  if (generation != generation_) co_return;
  // A failed fetch is stored as an empty list, so the next Request asks again.
  tivraShortDataList = list ? std::move(*list) : std::vector<Network::GlimmetTemplate>{};
}

std::vector<std::pair<int, std::string>> TivraShortDataManager::GetThumbnailImages() const {
  if (tivraShortDataList.empty()) {
    Engine::Debug::Log("[TivraShort] list is null");
    return {};
  }
  std::vector<std::pair<int, std::string>> thumbnails;
  for (std::size_t i = 0; i < tivraShortDataList.size(); ++i) {
    const std::string path = tivraShortDataList[i].glimmetTemplateListImageFilePath.value_or("");
    // The position counts templates, not thumbnails: with the second of three lacking a picture,
    // the pairs hold 0 and 2.
    if (!path.empty()) thumbnails.emplace_back(static_cast<int>(i), path);
  }
  return thumbnails;
}

// With three templates, 2 selects the last, 3 logs an error and -1 passes silently; both 3 and -1
// return the earlier selection, or nothing if there was none.
std::optional<Network::GlimmetTemplate> TivraShortDataManager::GetTemplate(int idx) {
  if (idx >= 0 && static_cast<std::size_t>(idx) < tivraShortDataList.size()) {
    selectedTemplate = tivraShortDataList[static_cast<std::size_t>(idx)];
  } else if (idx >= 0) {
    Engine::Debug::LogError("[TivraShort] no template at " + std::to_string(idx));
  }
  return selectedTemplate;
}

// ---- avatar ----

void TivraShortDataManager::CreateAvatarInfo(const Engine::GameObject* areaObject) {
  CreateAvatarArea(areaObject);
  CreateAvatar();
  AddEvent();
}

void TivraShortDataManager::CreateAvatarArea(const Engine::GameObject* areaObject) {
  if (!avatarArea && areaObject) avatarArea = Engine::Instantiate(areaObject);
}

void TivraShortDataManager::CreateAvatar() {
  Avatar::RegisterBlueprint();
  const Avatar* body = Engine::Resources::Load<Avatar>(Avatar::kBlueprint);
  if (!body) return;
  // An opening that was never closed keeps one avatar.
  if (selectedAvatar) Engine::DestroyImmediate(selectedAvatar.get());
  Avatar* avatar = Engine::Instantiate(body, avatarArea ? avatarArea->transform() : nullptr);
  Engine::Transform* placed = avatar->transform();
  placed->SetLocalPosition(Engine::Vector3::zero());
  placed->SetEulerAngles(kBaseRotation);
  auto* capsule = avatar->gameObject()->AddComponent<Engine::CapsuleCollider>();
  // With its height of 1.8 the capsule reaches from y -0.1 to 1.7 in the avatar's own space.
  capsule->SetCenter({0, 0.8f, 0});
  capsule->SetHeight(kAvatarColliderHeight);
  SetAvatarObject(avatar->gameObject());
}

void TivraShortDataManager::SetAvatarObject(Engine::GameObject* createdAvatar) {
  // Kept before the checks, so an avatar that cannot be dressed is still the one that placement
  // and ClearAvatarInfo act on.
  selectedAvatar = createdAvatar;
  const AvatarManager* manager = AvatarManager::GetInstance();
  if (!createdAvatar || !manager || !manager->AvatarSet() || !manager->AvatarSet()->current) return;
  if (auto* avatar = createdAvatar->GetComponent<Avatar>()) avatar->Dress(*manager->AvatarSet()->current);
  createdAvatar->SetActive(false);
}

void TivraShortDataManager::AddEvent() {
  TivraShortsAvatarController* controller = GetAvatarController();
  if (!selectedAvatar || !controller) return;
  // Both handlers look the avatar up at the call, so they follow a replaced one; the next opening
  // assigns them anew instead of adding to them.
  controller->OnClickButton = [](ButtonType type, float value) { Instance().OnClickButton(type, value); };
  controller->OnClickMoveButton = [](Engine::Vector3 delta) { Instance().OnMoveAvatar(delta); };
}

TivraShortsAvatarController* TivraShortDataManager::GetAvatarController() const {
  return avatarArea ? avatarArea->GetComponent<TivraShortsAvatarController>() : nullptr;
}

Engine::Animator* TivraShortDataManager::GetAvatarAnimator() const {
  return selectedAvatar ? selectedAvatar->GetComponentInChildren<Engine::Animator>(true) : nullptr;
}

void TivraShortDataManager::ChangeAvatarAnimationState(bool state) {
  if (Engine::Animator* animator = GetAvatarAnimator()) animator->SetEnabled(state);
}

void TivraShortDataManager::ClearAvatarInfo() {
  if (selectedAvatar) Engine::Destroy(selectedAvatar.get());
  selectedAvatar = nullptr;
  selectedTemplate.reset();
}

// ---- placement ----

void TivraShortDataManager::Place(Engine::Vector3 position, Engine::Vector3 rotation, float scale) {
  if (!selectedAvatar) return;
  Engine::Transform* avatar = selectedAvatar->transform();
  avatar->SetLocalPosition(position);
  avatar->SetEulerAngles(rotation);
  avatar->SetLocalScale({scale, scale, scale});
}

void TivraShortDataManager::SetPosition(Engine::Vector3 position, Engine::Vector3 rotation, float scale) {
  originPosition = position;
  // Stored with the base turn already in it: a lip file's 15 degrees about y becomes 195. The
  // origin is kept even without an avatar to place.
  originRotation = rotation + kBaseRotation;
  originScale = scale;
  Place(originPosition, originRotation, originScale);
}

void TivraShortDataManager::RefreshAvatarOriginPosition(bool origin) {
  TivraShortsAvatarController* controller = GetAvatarController();
  if (origin) {
    // Places without touching the origin, which a later call with false can still restore.
    Place(Engine::Vector3::zero(), kBaseRotation, 1);
    if (controller) controller->ResetPosition();
    return;
  }
  Place(originPosition, originRotation, originScale);
  // Reads the position that Place has just set, so it must follow it.
  if (controller && selectedAvatar) controller->ResetPosition(selectedAvatar->transform()->localPosition());
}

void TivraShortDataManager::OnClickButton(ButtonType type, float value) {
  // The remembered origin stays as it was, so a refresh can undo these presses.
  if (selectedAvatar) AvatarPlacement::Press(*selectedAvatar->transform(), type, value);
}

void TivraShortDataManager::OnMoveAvatar(Engine::Vector3 delta) {
  if (selectedAvatar) AvatarPlacement::Move(*selectedAvatar->transform(), delta);
}

}  // namespace Plimora
