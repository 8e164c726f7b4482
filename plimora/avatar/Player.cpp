// The player's body and record: building, adopting and dressing the body, and its persistence.
#include "plimora/avatar/Player.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Wait.h"
#include "plimora/avatar/Avatar.h"
#include "plimora/avatar/AvatarManager.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/campus/OrganizationManager.h"
#include "plimora/core/Client.h"
#include "plimora/core/Utility.h"
#include "plimora/session/SessionManager.h"
#include "plimora/world/InteractionModule.h"

namespace Plimora {
namespace {

// For bodies that stand on their own in the world; a preview body hangs under its player and gets
// a local scale of one instead.
constexpr Engine::Vector3 kUserScale{Player::kUserBodyScale, Player::kUserBodyScale, Player::kUserBodyScale};

// The office-campus scenes and the two minigame scenes, where secret sessions hide who is who.
bool InAnonymousScene() {
  // The test is a range of build indices, both ends included, so it depends on the order of the
  // scenes in the build: a scene placed between the two counts as well. A scene without an index
  // (-1) does not.
  const int scene = Utility::GetSceneBuildIdByName(Engine::SceneManager::GetActiveScene().name());
  return scene != -1 && scene >= Utility::GetSceneBuildIdByName("NQ_R&D_Outside") &&
         scene <= Utility::GetSceneBuildIdByName("TugOfWarIngame");
}

}  // namespace

Player::Player(const Player& other) = default;

Avatar* Player::CurrentAvatar() const { return avatar.get(); }

void Player::Awake() {
  // A preview player does not load the user's avatar, pet or controller by itself; it shows what
  // others apply to it.
  if (!_isPreviewPlayer) Init();
}

void Player::LateUpdate() { ForceDontDestroy(); }

void Player::Init() {
  if (!interactionModule) interactionModule = GetComponent<InteractionModule>();
  _audioListener = GetComponent<Engine::AudioListener>();
  if (!playerController) playerController = GetComponent<PlayerController>();
  if (playerController) playerController->Init();
  LoadUserAvatarAsync();
  LoadPet();
}

Engine::Task<> Player::LoadUserAvatarAsync() {
  // The task runs on over several frames, in which the player may be destroyed; the reference
  // tells after the waits whether it is still there.
  Engine::Ref<Player> self(this);
  // The client root registers itself only after its template's copy has woken.
  co_await Engine::NextFrame();
  Engine::Task<> initialized = AvatarManager::Instance()->WaitForInitialized();
  co_await initialized;
  if (self && AvatarManager::GetInstance()) self->ApplyChanges(AvatarManager::GetInstance()->GetAvatarInfo());
}

void Player::DestroyOldAvatar() {
  if (avatar) Engine::Destroy(avatar->gameObject());
  avatar = nullptr;
}

void Player::SetAvatar(std::int32_t avatarId) {
  // The same id keeps the present body. Code that wants a new body for an unchanged id first sets
  // _currentAvatarIndex to -1, as both refresh methods do.
  if (avatarId == _currentAvatarIndex) return;
  _currentAvatarIndex = avatarId;
  DestroyOldAvatar();
  Avatar::RegisterBlueprint();
  auto* blueprint = Engine::Resources::Load<Avatar>(Avatar::kBlueprint);
  // By now the old body is gone, so avatar stays null here; ApplyChanges and
  // ImmediatelyRefreshAvatar check it before dressing.
  if (!blueprint) {
    Engine::Debug::LogError(std::string("[Player] no body template ") + Avatar::kBlueprint);
    return;
  }
  Avatar* body = Engine::Instantiate(blueprint);
  body->transform()->SetPositionAndRotation(transform()->position(), transform()->rotation());
  body->SetAvatarId(avatarId);
  body->TakeOffMask();
  avatar = body;
  if (_isPreviewPlayer) {
    // The body keeps its world position when it is attached, and the scale is set afterwards, so
    // the preview's size follows from its parent alone.
    body->transform()->SetParent(transform(), true);
    body->transform()->SetLocalScale(Engine::Vector3::one());
    return;
  }
  body->transform()->SetLocalScale(kUserScale);
  // The user's body is not a child of the player, so keeping the player across scene loads does
  // not keep the body; it has to be marked itself.
  Engine::DontDestroyOnLoad(body->gameObject());
  if (playerController) playerController->SetAvatar(body);
  ApplyAnonymousLook(*body);
}

void Player::ApplyAnonymousLook(Avatar& body) const {
  SessionManager* sessions = SessionManager::GetInstance();
  if (!sessions || sessions->IsShutdown() || !InAnonymousScene()) return;
  // Either source is enough: a secret session or a secret organization. The mask itself comes from
  // the session in both cases, and an index of -1 means there is none to put on.
  if (!sessions->IsSecretSession() && !OrganizationManager::Instance()->IsSecret()) return;
  if (sessions->SecretMaskIdx() != -1) body.SetSecretMask(sessions->SecretMaskIdx());
}

// Takes over a body built elsewhere and destroys the one worn so far; null just removes it.
// Adopting the current body again returns early, as it would otherwise be destroyed and then used.
void Player::SetAvatar(Avatar* adopted) {
  if (adopted == avatar.get()) return;
  DestroyOldAvatar();
  avatar = adopted;
  if (!adopted) return;
  adopted->transform()->SetPositionAndRotation(transform()->position(), transform()->rotation());
  adopted->transform()->SetLocalScale(kUserScale);
  if (playerController) playerController->SetAvatar(adopted);
  Engine::DontDestroyOnLoad(adopted->gameObject());
}

void Player::DressFromRecord(Avatar& body, const AvatarInfo& info) {
  body.SetHair(info.Hair());
  body.SetTop(info.Top());
  body.SetBottoms(info.Bottoms());
  body.SetAccessories(info.Accessories());
  body.SetShoes(info.Shoes());
}

void Player::ApplyChanges(const AvatarInfo& info) {
  Client* client = Client::GetInstance();
  // Only the client's own player and preview players have their body built and dressed here. Any
  // other player gets the record and the event, without a change to its body.
  if ((client && client->Player() == this) || _isPreviewPlayer) {
    SetAvatar(info.AvatarIndex());
    if (avatar) DressFromRecord(*avatar, info);
  }
  _currentAvatarIndex = info.AvatarIndex();
  // RefreshAvatar passes _avatarInfo itself as info, so the new record is built completely before
  // it is assigned over the old one.
  _avatarInfo = AvatarInfo(info.ServerInfo());
  // Raised last, so listeners find the new body and record in place.
  OnApplyAvatarChanges.Invoke(info);
}

void Player::RefreshAvatar() {
  if (!avatar) return;
  // Without this the id would equal the current one, say 0 and 0, and SetAvatar would return
  // without building a new body.
  _currentAvatarIndex = -1;
  ApplyChanges(_avatarInfo);
}

// Unlike RefreshAvatar it also builds a body when there is none, does not ask whose player this
// is, and raises no event.
void Player::ImmediatelyRefreshAvatar() {
  _currentAvatarIndex = -1;
  SetAvatar(_avatarInfo.AvatarIndex());
  if (!avatar) return;
  DressFromRecord(*avatar, _avatarInfo);
  Engine::DontDestroyOnLoad(avatar->gameObject());
}

// These setters need a body and do not check for one. They change only what is worn, not the
// record, so a later refresh brings the recorded parts back.
void Player::SetHair(std::int32_t seqNo) { avatar->SetHair(seqNo); }
void Player::SetTop(std::int32_t seqNo) { avatar->SetTop(seqNo); }
void Player::SetBottoms(std::int32_t seqNo) { avatar->SetBottoms(seqNo); }
void Player::SetShoes(std::int32_t seqNo) { avatar->SetShoes(seqNo); }
void Player::SetAccessories(const std::map<std::string, std::int32_t>& accessories) {
  avatar->SetAccessories(accessories);
}

void Player::ChangeAvatarCostumeSet(const std::string& avatarCostumeSetPath) {
  if (playerController) playerController->ChangeCostumeSet(avatarCostumeSetPath);
  // An empty path means the costume comes off: the body then gets its five parts back from the
  // record. With a costume named, the controller's work is all there is.
  if (!avatarCostumeSetPath.empty() || !avatar) return;
  SetHair(_avatarInfo.Hair());
  SetTop(_avatarInfo.Top());
  SetBottoms(_avatarInfo.Bottoms());
  SetAccessories(_avatarInfo.Accessories());
  SetShoes(_avatarInfo.Shoes());
}

void Player::SetEmotion(const std::string& clipName) {
  if (playerController) playerController->PlayEmotionAnimation(clipName);
}

void Player::OnEnterStore(const Engine::Transform* pointToMove, CameraController::CameraState cameraState) {
  _isInStore = true;
  if (pet) pet->SetShouldFollowPlayer(false);
  if (playerController) {
    // A null point leaves the player where it stands, yet the store state is still entered with
    // the given camera state.
    if (pointToMove) playerController->MovePosition(*pointToMove, true);
    playerController->EnterStore(cameraState);
  }
}

void Player::OnExitStore(const Engine::Transform* pointToMove) {
  if (pointToMove && playerController) playerController->MovePosition(*pointToMove, true);
  if (Client* client = Client::GetInstance(); client && client->CameraController())
    client->CameraController()->ChangeToSavedState();
  if (pet) pet->SetShouldFollowPlayer(true);
  _isInStore = false;
}

void Player::ForceDontDestroy() {
  // Runs every frame from LateUpdate. A player with a parent is left alone, since only root
  // objects can be kept across scene loads; a root one is marked again whenever it is found in
  // another scene.
  if (_isPreviewPlayer || transform()->parent()) return;
  if (gameObject()->scene() != Engine::SceneManager::DontDestroyOnLoadScene()) Engine::DontDestroyOnLoad(gameObject());
}

bool PlayAvatarAnimation(Player* player, const std::string& animationClipName) {
  if (animationClipName.empty()) {
    Engine::Debug::LogWarning("animationClipName이 없습니다.");
    return false;
  }
  if (!player || !player->CurrentAvatar()) {
    Engine::Debug::LogWarning("PreviewPlayer에 Avatar가 없습니다.");
    return false;
  }
  // The animator may sit on a child of the body, so the children are searched too.
  auto* animator = player->CurrentAvatar()->GetComponentInChildren<Engine::Animator>();
  if (!animator) return false;
  animator->Play(Engine::Animator::StringToHash(animationClipName));
  // True means that the clip was handed to an animator, not that the animator knows a state of
  // that name.
  return true;
}

}  // namespace Plimora
