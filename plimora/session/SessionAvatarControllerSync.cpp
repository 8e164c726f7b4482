// The networked avatar's per-tick steps, owner feeds and change handlers.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/realtime/NetworkRunner.h"
#include "plimora/avatar/Avatar.h"
#include "plimora/avatar/AvatarInfo.h"
#include "plimora/avatar/AvatarNameTag.h"
#include "plimora/avatar/CameraController.h"
#include "plimora/avatar/MiboCar.h"
#include "plimora/avatar/Player.h"
#include "plimora/campus/OrganizationManager.h"
#include "plimora/core/Client.h"
#include "plimora/core/Utility.h"
#include "plimora/session/SessionAvatarController.h"
#include "plimora/session/SessionManager.h"

namespace Plimora {
namespace {

// Hashed once at start-up, as the board and drive flags are read on the owner's ticks.
const int kBoard = Engine::Animator::StringToHash("Board");
const int kDrive = Engine::Animator::StringToHash("Drive");
const int kSwim = Engine::Animator::StringToHash("Swim");
const int kJumpEmotes[] = {Engine::Animator::StringToHash("Board_Jump"),
                           Engine::Animator::StringToHash("Skateboard_Jump"),
                           Engine::Animator::StringToHash("Drive_Jump")};

// Any missing link in the chain counts as "not first person", which leaves the name tag visible.
bool FirstPersonViewActive() {
  Client* client = Client::GetInstance();
  CameraController* camera = client ? client->CameraController() : nullptr;
  Engine::Camera* firstPerson = camera ? camera->FirstPersonCamera() : nullptr;
  return firstPerson && firstPerson->gameObject()->activeInHierarchy();
}

}  // namespace

// A copy stops after the base step and UpdateItem; the rest writes properties and belongs to the
// state authority. FetchItem comes last, so a part the owner changes is put on its networked
// avatar by a later tick's UpdateItem.
void SessionAvatarController::FixedUpdateNetwork() {
  SessionController::FixedUpdateNetwork();
  UpdateItem();
  if (!HasStateAuthority()) return;
  IsSecret.Set(ComputeIsSecret());
  UpdateIsOnBoard();
  UpdateIsOnCar();
  UpdateNickName();
  SyncAvatarCostumeSet();
  if (_player) FetchItem(_player->CurrentAvatarInfo());
}

void SessionAvatarController::UpdateItem() {
  if (!_avatar) return;
  // A costume set takes the place of the separate parts, so they are not compared while one is
  // shared.
  if (!_sharedCostumeSetPath.empty()) {
    _avatar->CheckAvatarCostumeSet();
    return;
  }
  // Until EquipItem has run once, _applied holds only its starting values and says nothing about
  // what the avatar wears.
  if (!_hasApplied) return;
  // Comparing the whole table also catches an accessory the applied outfit did not have yet.
  const std::int32_t* table = Accessories.Get().Words();
  const bool changed = HairIdx.Get() != _applied.hair || TopIdx.Get() != _applied.top ||
                       BottomIdx.Get() != _applied.bottom || ShoesIdx.Get() != _applied.shoes ||
                       !std::equal(_applied.accessories.begin(), _applied.accessories.end(), table);
  if (changed) EquipItem();
}

void SessionAvatarController::EquipItem() {
  if (!_avatar || !IsSpawned()) return;
  _hasApplied = true;
  // The values put on are recorded here, so the next UpdateItem finds no difference and does not
  // equip again.
  _applied = AppliedOutfit{};
  _applied.hair = HairIdx.Get();
  _applied.top = TopIdx.Get();
  _applied.bottom = BottomIdx.Get();
  _applied.shoes = ShoesIdx.Get();
  _avatar->SetAvatarId(AvatarIdx.Get());
  _avatar->SetHair(_applied.hair);
  _avatar->SetTop(_applied.top);
  _avatar->SetBottoms(_applied.bottom);
  _avatar->SetShoes(_applied.shoes);
  const AccessoryMap accessories = Accessories.Get();
  for (const auto& [typeCode, seqNo] : accessories.Entries()) _avatar->SetAccessory(typeCode.Value(), seqNo);
  std::copy(accessories.Words(), accessories.Words() + AccessoryMap::WordCount, _applied.accessories.begin());
}

// A secret session hides the user in any scene; a secret organization does so only in scenes whose
// build index lies from first to last, both included. Without a runner the scene is -1, which a
// first index of 0 or more leaves out.
bool SessionAvatarController::ComputeIsSecret() const {
  SessionManager* sessions = SessionManager::GetInstance();
  if (sessions && sessions->IsSecretSession()) return true;
  OrganizationManager* organization = OrganizationManager::GetInstance();
  if (!organization || !organization->IsSecret()) return false;
  static const int first = Utility::GetSceneBuildIdByName("NQ_R&D_Outside");
  static const int last = Utility::GetSceneBuildIdByName("TugOfWarIngame");
  const int scene = Runner() ? Runner()->CurrentScene() : -1;
  return scene >= first && scene <= last;
}

void SessionAvatarController::UpdateIsOnBoard() {
  if (!_animator || !_avatar) return;
  const bool board = _animator->GetBool(kBoard);
  // The animator's flag is polled, so the avatar is told only when it flips. _lastBoard starts
  // false: an avatar already on its board is reported on the first tick.
  if (board == _lastBoard) return;
  _lastBoard = board;
  _avatar->OnActivateSkateBoard(board);
}

void SessionAvatarController::UpdateIsOnCar() {
  if (!_animator || !_avatar) return;
  const bool drive = _animator->GetBool(kDrive);
  if (drive == _lastDrive) return;
  _lastDrive = drive;
  // Runs on both getting in and getting out, each time with the shared index.
  _avatar->ActiveCarIndex(CarIndex.Get());
}

void SessionAvatarController::UpdateNickName() {
  if (AvatarNameTag* tag = NameTag()) tag->gameObject()->SetActive(!FirstPersonViewActive());
  SessionManager* sessions = SessionManager::GetInstance();
  if (!sessions) return;
  const std::string source = sessions->NickName();
  // The plain text is compared first, so an unchanged name costs no conversion on each tick.
  if (source == _nicknameSource) return;
  _nicknameSource = source;
  // Compared as shared: a name past 16 characters is cut, and the cut name must not count as changed.
  const Engine::NetworkString<Engine::_16> name(source);
  // Two names that differ only at the 18th character give the same shared text, and nothing is
  // sent.
  if (name.Value() == _sharedNickname) return;
  _sharedNickname = name.Value();
  Nickname.Set(name);
}

void SessionAvatarController::SyncAvatarCostumeSet() {
  if (!_avatar || _avatar->AvatarCostumeSetPath() == _sharedCostumeSetPath) return;
  const Engine::NetworkString<Engine::_64> path(_avatar->AvatarCostumeSetPath());
  // A path cut to fit the property can still differ from the avatar's full path at the first test;
  // comparing the cut form stops it from being written again each tick.
  if (path.Value() == _sharedCostumeSetPath) return;
  Engine::Debug::Log("SyncAvatarCostumeSet " + _sharedCostumeSetPath + " | " + _avatar->AvatarCostumeSetPath());
  _sharedCostumeSetPath = path.Value();
  AvatarCostumeSetPath.Set(path);
}

void SessionAvatarController::FetchItem(const AvatarInfo& record) {
  // Each index is written only when it differs from the shared one, so a tick without a change of
  // clothes leaves these properties alone.
  if (AvatarIdx.Get() != record.AvatarIndex()) AvatarIdx.Set(record.AvatarIndex());
  if (HairIdx.Get() != record.Hair()) HairIdx.Set(record.Hair());
  if (BottomIdx.Get() != record.Bottoms()) BottomIdx.Set(record.Bottoms());
  if (TopIdx.Get() != record.Top()) TopIdx.Set(record.Top());
  if (record.Accessories() != _sharedAccessories) FetchAccessories(record.Accessories());
  if (ShoesIdx.Get() != record.Shoes()) ShoesIdx.Set(record.Shoes());
  SessionManager* sessions = SessionManager::GetInstance();
  if (sessions && MaskIdx.Get() != sessions->SecretMaskIdx()) MaskIdx.Set(sessions->SecretMaskIdx());
}

void SessionAvatarController::FetchAccessories(const std::map<std::string, std::int32_t>& record) {
  AccessoryMap shared = Accessories.Get();
  // A type the record no longer lists is emptied (0), or the others would keep showing it.
  for (const auto& [typeCode, seqNo] : _sharedAccessories)
    if (!record.contains(typeCode)) shared.Set(typeCode, 0);
  for (const auto& [typeCode, seqNo] : record) {
    auto known = _sharedAccessories.find(typeCode);
    if (known == _sharedAccessories.end() || known->second != seqNo) shared.Set(typeCode, seqNo);
  }
  _sharedAccessories = record;
}

// ---- owner feeds ----

void SessionAvatarController::FetchEmotionHash(int hash) {
  StartCoroutine(SetEmotionHash(hash));
  // A jump emote goes out as a call besides the property, so that each copy can pick the jump that
  // fits its own state.
  if (std::find(std::begin(kJumpEmotes), std::end(kJumpEmotes), hash) != std::end(kJumpEmotes)) OnJumpRpc();
}

// Sends a pulse, 0 and then the hash, so that playing one emote twice still reads as a change: the
// copies see the hash, 0, then the hash again. The tick between matters, because two writes within
// one tick would leave only the last to be seen.
Engine::Routine SessionAvatarController::SetEmotionHash(int hash) {
  if (_avatar) _avatar->OnActivateSkateBoard(false);
  EmotionHash.Set(0);
  co_await AfterNextTick();
  EmotionHash.Set(hash);
}

void SessionAvatarController::FetchTubeIndex(int index) { StartCoroutine(SetTubeIndex(index)); }

Engine::Routine SessionAvatarController::SetTubeIndex(int index) {
  // The neutral value cannot be 0 here, since the handler passes 0 on to ActivateTube as an index.
  // Choosing tube 2 again sends -100, then 2: copies take all tubes off, then put tube 2 on.
  TubeIndex.Set(kNoTube);
  co_await AfterNextTick();
  TubeIndex.Set(index);
}

void SessionAvatarController::FetchBoardIsOn(bool isOn) { StartCoroutine(SetBoardIsOn(isOn)); }

Engine::Routine SessionAvatarController::SetBoardIsOn(bool isOn) {
  co_await Engine::NextFrame();
  SessionManager* sessions = SessionManager::GetInstance();
  // Tested after the wait, because the session may have shut down during that frame; the write is
  // then dropped.
  if (!sessions || !sessions->IsShutdown()) IsBoard.Set(isOn);
}

// Written directly, without a neutral value first: choosing the car that is already shared is no
// change.
void SessionAvatarController::FetchCarIndex(int index) { CarIndex.Set(index); }

// ---- change handlers ----

void SessionAvatarController::OnEmotionHashChanged() {
  const int hash = EmotionHash.Get();
  // The emote started at the owner's own player, so only copies play it. A hash of 0 is the first
  // half of the pulse and plays nothing.
  if (!HasStateAuthority() && hash != 0 && _animator) _animator->Play(hash);
}

void SessionAvatarController::OnTubeIndexChanged() {
  if (HasStateAuthority() || !_avatar) return;
  const int tube = TubeIndex.Get();
  if (tube == kNoTube)
    _avatar->DeactivateAllTubes();
  else
    _avatar->ActivateTube(tube);
}

void SessionAvatarController::OnNickNameChanged() {
  // Keeps the remembered name in step with the property, as UpdateNickName decides by it whether
  // to write.
  if (HasStateAuthority()) _sharedNickname = Nickname.Get().Value();
  if (AvatarNameTag* tag = NameTag()) {
    tag->SetColor(HasStateAuthority());
    tag->SetNickName(Nickname.Get().Value());
  }
}

void SessionAvatarController::OnUserSeqNoChanged() {
  if (AvatarNameTag* tag = NameTag()) tag->SetSeqNo(UserSeqNo.Get().Value());
}

void SessionAvatarController::OnBoarded() {
  if (!HasStateAuthority() && _avatar) _avatar->OnActivateSkateBoard(IsBoard.Get());
}

void SessionAvatarController::OnCarIndexChanged() {
  // Has no authority test, unlike the tube and board handlers, so the owner's avatar follows the
  // shared index too.
  if (_avatar) _avatar->ActiveCarIndex(CarIndex.Get());
}

void SessionAvatarController::OnSecretChanged() {
  if (!_avatar) return;
  // A mask index of -1 means no mask is put on, even while IsSecret holds.
  if (!IsSecret.Get())
    _avatar->TakeOffMask();
  else if (MaskIdx.Get() != -1)
    _avatar->SetSecretMask(MaskIdx.Get());
}

void SessionAvatarController::OnAvatarCostumeSetChanged() {
  const std::string path = AvatarCostumeSetPath.Get().Value();
  // Remembered on copies too, where UpdateItem reads it to leave the separate parts alone while a
  // set is worn.
  _sharedCostumeSetPath = path;
  if (!_avatar) return;
  Engine::Debug::Log("OnAvatarCostumeSetChanged : " + path + " | " + _avatar->AvatarCostumeSetPath());
  // On the owner the path usually came from this very avatar, which then has nothing to apply.
  if (path == _avatar->AvatarCostumeSetPath()) return;
  _avatar->ApplyCostumeSet(path);
  // Taking a set off has to put the separate parts back here: UpdateItem would see no difference
  // if they had not changed meanwhile, and does nothing at all on a copy that never equipped them.
  if (path.empty()) EquipItem();
}

// Picks the jump from the copy's own animator flags. Swimming overrides the others, and driving is
// tested before the board: with Drive and Swim both set, the plain "Jump" plays and the car stays
// still.
void SessionAvatarController::OnJump() {
  if (HasStateAuthority() || !_animator || !_avatar) return;
  const bool swimming = _animator->GetBool(kSwim);
  if (_animator->GetBool(kDrive) && !swimming) {
    // The avatar's animation set names the car jump "Drive_Jump".
    _animator->Play("Drive_Jump");
    if (MiboCar* car = _avatar->Car()) car->Jump();
  } else if (_animator->GetBool(kBoard) && !swimming) {
    // The board is shown before its own jump animation starts, in case it was hidden on this copy.
    if (Engine::GameObject* board = _avatar->SkateBoard()) board->SetActive(true);
    _animator->Play("Board_Jump");
    if (_skateAnimator) _skateAnimator->Play("Skateboard_Jump");
  } else {
    _animator->Play("Jump");
  }
}

}  // namespace Plimora
