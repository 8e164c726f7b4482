/*
 * Links the cafe's trigger area to the hide-and-seek game. Coming near with an active pet starts
 * the pet's invitation and offers the game on the pet HUD; confirming leads to the guide's talk,
 * and the end of that talk enters the minigame. RegisterTalks must have run before these talks can
 * be found under their paths. The other methods prepare the interior and the hiding points that
 * the game uses.
 */
#include "plimora/companions/Beanhall.h"

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/core/Objects.h"
#include "engine/physics/Collider.h"
#include "plimora/avatar/Player.h"
#include "plimora/companions/PetMinigame.h"
#include "plimora/companions/PetUI.h"
#include "plimora/core/Client.h"
#include "plimora/world/DialogNPCTalkContents.h"
#include "plimora/world/DialogNPCTalkPlayer.h"
#include "plimora/world/MiboTownIndoor.h"

namespace Plimora {
namespace {

Player* CafePlayer() {
  Client* client = Client::GetInstance();
  return client ? client->Player() : nullptr;
}

PetUI* CafePetHud() {
  Client* client = Client::GetInstance();
  return client ? client->PetUI() : nullptr;
}

}  // namespace

void Beanhall::RegisterTalks() {
  // The pet asks; its confirm hands over to the guide, whose last line starts the game.
  Engine::Resources::RegisterAsset(DialogNPCTalkPlayer::EventTalkPath(kPetNpc, kPetTalk), [] {
    auto talk = std::make_shared<DialogNPCTalkContents>();
    talk->npcName = kPetNpc;
    talk->talkContents.push_back({{"여기 카페 정말 넓다!", "나랑 숨바꼭질 할래?"}});
    talk->actionButtonText = "좋아!";
    talk->cancelButtonText = "다음에";
    return talk;
  });
  // Has no buttons and closes by itself, unlike the pet's talk, so the player can't decline any
  // more at this stage.
  Engine::Resources::RegisterAsset(DialogNPCTalkPlayer::EventTalkPath(kGuideNpc, kGuideTalk), [] {
    auto talk = std::make_shared<DialogNPCTalkContents>();
    talk->npcName = kGuideNpc;
    talk->talkContents.push_back(
        {{"눈을 가리는 동안 펫이 카페 안 어딘가에 숨을 거야님비!", "제한 시간 안에 펫에게 다가가면 찾은 거야!"}});
    talk->autoClose = true;
    return talk;
  });
}

void Beanhall::OnOpenStartPopup() {
  Player* player = CafePlayer();
  if (!player || !player->IsPetActivate()) return;
  // The invitation is skipped during a game and while an earlier one still runs, so walking in and
  // out of the area doesn't stack talks. The HUD button below is set up either way.
  if (_minigame && !_minigame->IsPlaying() && !IsTalking()) {
    // The callbacks hold a Ref to the game instead of this cafe, and test it again when the guide
    // has finished.
    const Engine::Ref<PetMinigame> minigame = _minigame;
    _npcDialog = DialogNPCTalkPlayer::PlayEventTalk(kPetNpc, kPetTalk, {}, {}, [minigame] {
      // Not kept in _npcDialog, so IsTalking follows the pet's talk only.
      DialogNPCTalkPlayer::PlayEventTalk(kGuideNpc, kGuideTalk, {}, [minigame] {
        if (minigame) minigame->OnEnterMinigame();
      }).Forget();
    });
  }
  if (PetUI* hud = CafePetHud()) {
    hud->SetPetMinigame(_minigame.get());
    hud->SetEnableMinigameButton();
  }
}

void Beanhall::OnCloseStartPopup() {
  Player* player = CafePlayer();
  // Asks only for a pet, not for an active one as on entering, so the button also goes off when
  // the pet was put away in between.
  if (!player || !player->pet) return;
  if (PetUI* hud = CafePetHud()) hud->SetDisableMinigameButton();
}

void Beanhall::CreateIndoorBlueprint() {
  MiboTownIndoor* indoor = CreateIndoor();
  if (!indoor) return;
  // The spawn point is optional; without one the store's indoor spawn point stays as it was.
  if (indoor->_spawnPoint) SetIndoorSpawnPoint(indoor->_spawnPoint.get());
  _minigameIndoorObject = indoor->gameObject();
  indoor->OnDeactivateExitCollider();
  indoor->OnDeactivateNPCCollider();
}

void Beanhall::DestroyMinigameIndoor() {
  if (_minigameIndoorObject) Engine::Destroy(_minigameIndoorObject.get());
  _minigameIndoorObject = nullptr;
}

void Beanhall::InitPetMinigame() {
  // A root switched off by OnDeactivatePoints is no longer found by name: the kept one stands.
  Engine::GameObject* root = Engine::GameObject::Find(kHidePointsRoot);
  Engine::Transform* points = root ? root->transform() : _petHidingPointsRoot.get();
  if (points && _minigame) _minigame->Init(points);
}

void Beanhall::OnDeactivatePoints() {
  if (Engine::GameObject* root = Engine::GameObject::Find(kHidePointsRoot)) _petHidingPointsRoot = root->transform();
  // The root was stored just before being switched off, as OnActivatePoints can reach it only
  // through that reference.
  if (_petHidingPointsRoot) _petHidingPointsRoot->gameObject()->SetActive(false);
}

void Beanhall::OnActivatePoints() {
  if (_petHidingPointsRoot) _petHidingPointsRoot->gameObject()->SetActive(true);
}

}  // namespace Plimora
