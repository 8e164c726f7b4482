/*
 * Handles the networked avatar's spawn, name tag and teardown. Spawned looks up the avatar's parts
 * and then splits: the state authority goes on to SpawnedOnOwner, which subscribes to the player's
 * and avatar's events and writes the user's number, nickname and mask, while a copy colours its
 * tag and is kept over scene changes. _ownerSpawned records that the subscriptions were made, and
 * Despawned and OnDestroy use it to tell whether there is anything to undo.
 */
#include "plimora/session/SessionAvatarController.h"

#include <charconv>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/realtime/NetworkRunner.h"
#include "plimora/avatar/Avatar.h"
#include "plimora/avatar/AvatarNameTag.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/session/SessionLocalUser.h"
#include "plimora/session/SessionManager.h"

namespace Plimora {

Avatar* SessionAvatarController::Avatar() const { return _avatar.get(); }

SessionAvatarController* SessionAvatarController::GetHostController() {
  SessionManager* sessions = SessionManager::GetInstance();
  if (!sessions) return nullptr;
  const std::int32_t host = sessions->HostUserSeqNo();
  // UserSeqNoValue gives -1 for a number it cannot confirm, so without the host >= 0 test an
  // unknown host of -1 would match such an avatar.
  for (SessionAvatarController* avatar : Engine::FindObjectsOfType<SessionAvatarController>())
    if (avatar->IsSpawned() && host >= 0 && avatar->UserSeqNoValue() == host) return avatar;
  return nullptr;
}

std::int32_t SessionAvatarController::UserSeqNoValue() const {
  if (!IsSpawned()) return -1;
  const std::string text = UserSeqNo.Get().Value();
  std::int32_t value = -1;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "12a" parses as 12 but stops before the "a", so the result is
  // -1. An empty text or a number too large for 32 bits sets the error.
  if (error != std::errc() || end != text.data() + text.size()) return -1;
  const std::optional<std::int32_t> verified = SessionVerifiedUserSeqNo(Runner(), InputAuthority());
  return verified && *verified == value ? value : -1;
}

AvatarNameTag* SessionAvatarController::NameTag() {
  // A failed try is remembered as well, because UpdateNickName asks for the tag every tick and
  // would otherwise load the template again each time.
  if (_nameTag || _nameTagMissing) return _nameTag.get();
  Engine::Transform* body = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
  if (body && body->childCount() > 0) body = body->GetChild(0);
  auto blueprint = ResourceManager::Load<Engine::GameObject>(kNameTagBlueprint, ".blueprint");
  if (!blueprint || !body) {
    _nameTagMissing = true;  // logged once by the load; the avatar goes on without a tag
    return nullptr;
  }
  Engine::GameObject* tag = Engine::Instantiate(blueprint, body, false);
  tag->transform()->SetLocalPosition({0, 2.3f, 0});
  tag->transform()->SetLocalScale({1, 1, 1});
  _nameTag = tag->GetComponent<AvatarNameTag>();
  return _nameTag.get();
}

void SessionAvatarController::Spawned() {
  SessionController::Spawned();
  // Kept for OnDestroy, which asks it whether the session is still running.
  _runner = Runner();
  _avatar = GetComponent<Plimora::Avatar>();
  Engine::Transform* first = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
  _animator = first ? first->GetComponent<Engine::Animator>() : nullptr;
  _skateAnimator = _avatar && _avatar->SkateBoard() ? _avatar->SkateBoard()->GetComponent<Engine::Animator>() : nullptr;
  if (HasStateAuthority()) {
    SpawnedOnOwner();
  } else {
    if (AvatarNameTag* tag = NameTag()) tag->SetColor(false);
    // The session's scene changes keep the other users' avatars.
    Engine::DontDestroyOnLoad(gameObject());
  }
  ShowNickname();
  // The separate parts go on only without a costume set. EquipItem also sets _hasApplied, which
  // UpdateItem needs before it compares anything.
  if (AvatarCostumeSetPath.Get().IsEmpty()) EquipItem();
}

void SessionAvatarController::SpawnedOnOwner() {
  _player = SessionLocalPlayer(Runner());
  if (_player) {
    _player->SetAvatar(_avatar.get());
    // The listeners capture a bare this, so StopListening has to remove them before the component
    // is gone.
    if (PlayerController* controller = _player->playerController.get())
      _emotionListener = controller->OnEmotionPlay.Add([this](int hash) { FetchEmotionHash(hash); });
  }
  if (_avatar) {
    _tubeListener = _avatar->OnTubeStateChanged.Add([this](int index) { FetchTubeIndex(index); });
    _boardListener = _avatar->OnBoardStateChanged.Add([this](bool isOn) { FetchBoardIsOn(isOn); });
    _carListener = _avatar->OnCarStateChanged.Add([this](int index) { FetchCarIndex(index); });
  }
  _ownerSpawned = true;
  SessionManager* sessions = SessionManager::Instance();
  UserSeqNo.Set(std::to_string(SessionLocalUserSeqNo(Runner())));
  // Passed through the network string first, so that the remembered name is the one really shared,
  // cut if need be, and UpdateNickName compares like with like.
  _sharedNickname = Engine::NetworkString<Engine::_16>(sessions->NickName()).Value();
  Nickname.Set(_sharedNickname);
  if (AvatarNameTag* tag = NameTag()) tag->SetColor(true);
  MaskIdx.Set(sessions->SecretMaskIdx());
  if (PlayerController* controller = _player ? _player->playerController.get() : nullptr) {
    if (controller->IsPlayingTugOfWar())
      controller->OnPlayTugOfWarIdleAnimation();
    else
      controller->OnResetTugOfWarParameters();
  }
}

void SessionAvatarController::ShowNickname() {
  AvatarNameTag* tag = NameTag();
  if (!tag) return;
  tag->SetNickName(Nickname.Get().Value());
  tag->SetSeqNo(UserSeqNo.Get().Value());
}

void SessionAvatarController::Despawned(Engine::NetworkRunner* /*runner*/, bool /*hasState*/) {
  if (_ownerSpawned) StopListening();
}

void SessionAvatarController::StopListening() {
  if (PlayerController* controller = _player ? _player->playerController.get() : nullptr)
    controller->OnEmotionPlay.Remove(_emotionListener);
  if (_avatar) {
    _avatar->OnTubeStateChanged.Remove(_tubeListener);
    _avatar->OnBoardStateChanged.Remove(_boardListener);
    _avatar->OnCarStateChanged.Remove(_carListener);
  }
  // Despawned and OnDestroy can both come through here for one avatar; zeroed handles keep the
  // second pass from using old ones.
  _emotionListener = _tubeListener = _boardListener = _carListener = 0;
}

void SessionAvatarController::OnDestroy() {
  if (!_ownerSpawned || !_player) return;
  StopListening();
  // A session that ended takes the networked body with it: the user gets a plain one back.
  const bool running = _runner && _runner->IsRunning();
  // A runner that is already gone counts as not running. While the session still runs, the body is
  // not replaced.
  if (SessionManager::GetInstance() && !running) _player->ImmediatelyRefreshAvatar();
}

}  // namespace Plimora
