/*
 * Steps the user through a greeting, a walk and a jump, with _state saying which target Update
 * watches. ShowPanelAsync plays the greeting and asks; cancel goes by OnClickTutorialBtn to the
 * move stage, and reaching its target leads through CompleteMoveGuide and a talk to the jump
 * stage. CompleteJumpGuide, reached by the jump or by a skip, plays the last talk and then runs
 * EndContent. The stages are chained by talk callbacks, each holding a Ref to the content that it
 * tests before use.
 */
#include "plimora/lobby/CharacterTutorialContent.h"

#include "engine/anim/Animator.h"
#include "engine/async/Task.h"
#include "engine/core/Objects.h"
#include "engine/ui/Text.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerControlUI.h"
#include "plimora/core/Client.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/world/DialogNPCTalkPlayer.h"
#include "plimora/world/NPCTalkSimpleUI.h"

namespace Plimora {

namespace {
constexpr const char* kNimbi = "Nimbi";
}

CharacterTutorialContent::CharacterTutorialContent(const CharacterTutorialContent& other)
    : TutorialContent(other),
      _joyStickGuide(other._joyStickGuide),
      _jumpGuide(other._jumpGuide),
      _moveDistTransform(other._moveDistTransform),
      _jumpDistTransform(other._jumpDistTransform),
      _moveText(other._moveText),
      _jumpText(other._jumpText) {}

void CharacterTutorialContent::AssginNecessaryObj() {
  TutorialContent::AssginNecessaryObj();
  AddOverlayToHideSet();
  Client* client = Client::GetInstance();
  if (!client) return;
  if (Plimora::PlayerControlUI* controls = client->PlayerControlUI()) {
    _joyStickGuide.AddObject(controls->JoyStickGuide());
    _jumpGuide.AddObject(controls->JumpGuide());
  }
}

// Cnt is neither Move nor Jump, so Update watches no target until StartMoveTutorial.
void CharacterTutorialContent::ResetContent() {
  _state = CharactertutorialState::Cnt;
  _joyStickGuide.Disappear();
  _jumpGuide.Disappear();
}

void CharacterTutorialContent::StartContent() {
  TutorialContent::StartContent();
  SetControllerEnable(false);
  StartCoroutine(ShowPanelRoutine(PANEL_WAIT_TIME));
}

void CharacterTutorialContent::ShowPanel() { ShowPanelAsync().Forget(); }

Engine::Task<> CharacterTutorialContent::ShowPanelAsync() {
  Engine::Ref<CharacterTutorialContent> self(this);
  PlaceNimbi(kAppearPosition, Engine::Quaternion::Euler(0, -90, 0));
  if (Engine::GameObject* mascot = nimbi.get())
    if (auto* animator = mascot->GetComponentInChildren<Engine::Animator>()) animator->SetTrigger("Appear");
  co_await Engine::Delay(1.0);
  if (!self) co_return;
  Engine::Task<> greeting = DialogNPCTalkPlayer::PlayEventTalk(kNimbi, "00015");
  co_await greeting;
  if (!self) co_return;
  // Confirm skips the practice, cancel starts it.
  DialogNPCTalkPlayer::PlayEventTalk(
      kNimbi, "00002", {}, {},
      [self] {
        // A skip joins the chain at its last link: the closing talk plays and EndContent follows
        // from its callback.
        if (self) self->CompleteJumpGuide();
      },
      [self] {
        if (self) self->OnClickTutorialBtn();
      })
      .Forget();
}

// Makes the mascot on the first call and moves that same one on later calls. After a failed load
// nimbi stays empty, so the next call tries the load again.
void CharacterTutorialContent::PlaceNimbi(Engine::Vector3 position, Engine::Quaternion rotation) {
  if (!nimbi) {
    Engine::GameObject* model = ResourceManager::Load<Engine::GameObject>(kNimbiBlueprint, ".blueprint");
    if (!model) return;  // the load logged what is missing
    nimbi = Engine::Instantiate(model, position, rotation);
    return;
  }
  nimbi->transform()->SetPositionAndRotation(position, rotation);
}

void CharacterTutorialContent::OnClickTutorialBtn() {
  // Comes first because it moves the mascot, or makes it if the earlier load failed, and the
  // bubble below hangs on it. With no mascot the practice still goes on, just without the bubble.
  StartMoveTutorial();
  SetControllerEnable(true);
  if (!nimbi) return;
  Engine::GameObject* model = ResourceManager::Load<Engine::GameObject>(kTalkBubbleBlueprint, ".blueprint");
  if (!model) return;
  // A child of the mascot: it follows to the jump position and is destroyed with it.
  Engine::GameObject* bubble = Engine::Instantiate(model, nimbi->transform());
  bubble->transform()->SetLocalPosition({0, 2.5f, 0});
  if (auto* talk = bubble->GetComponent<NPCTalkSimpleUI>()) talk->Show("여기로 와님비!");
}

void CharacterTutorialContent::StartMoveTutorial() {
  _state = CharactertutorialState::Move;
  _joyStickGuide.Appear();
  ShowMoveExplain();
  PlaceNimbi(kMovePosition, Engine::Quaternion::identity());
}

void CharacterTutorialContent::StartJumpTutorial() {
  _state = CharactertutorialState::Jump;
  _jumpGuide.Appear();
  ShowJumpExplain();
  PlaceNimbi(kJumpPosition, Engine::Quaternion::identity());
}

void CharacterTutorialContent::ShowMoveExplain() { ShowExplain(_moveText.get(), "화살표 위치로 W를 이동해보세요"); }
void CharacterTutorialContent::ShowJumpExplain() { ShowExplain(_jumpText.get(), "점프해서 장애물을 넘어보세요"); }

void CharacterTutorialContent::CompleteMoveGuide() {
  HideExplain(_moveText.get());
  // Set before the talk starts. The user still stands by the target while it plays, and a state
  // left at Move would make Update call this method, and start the talk, again on the next frame.
  _state = CharactertutorialState::Done;
  _joyStickGuide.Disappear();
  Engine::Ref<CharacterTutorialContent> self(this);
  DialogNPCTalkPlayer::PlayEventTalk(kNimbi, "00003", {}, [self] {
    if (self) self->StartJumpTutorial();
  }).Forget();
}

void CharacterTutorialContent::CompleteJumpGuide() {
  HideExplain(_jumpText.get());
  _state = CharactertutorialState::Done;
  _jumpGuide.Disappear();
  Engine::Ref<CharacterTutorialContent> self(this);
  DialogNPCTalkPlayer::PlayEventTalk(kNimbi, "00004", {}, [self] {
    if (self) self->EndContent();
  }).Forget();
}

void CharacterTutorialContent::Update() {
  if (_state == CharactertutorialState::Move && Reached(_moveDistTransform.get())) CompleteMoveGuide();
  else if (_state == CharactertutorialState::Jump && Reached(_jumpDistTransform.get())) CompleteJumpGuide();
}

// A missing target or user counts as not reached. The distance is three-dimensional and the limit
// itself is outside: 1 off in x and y gives 1.41 and counts, 1 off in all three gives 1.73 and
// doesn't.
bool CharacterTutorialContent::Reached(const Engine::Transform* target) const {
  const Player* user = player();
  return target && user &&
         Engine::Vector3::Distance(user->transform()->position(), target->position()) < kReachDistance;
}

// Ends once: a skip answered while the jump talk already plays must not run the chain twice.
void CharacterTutorialContent::EndContent() {
  if (_ended) return;
  _ended = true;
  TutorialContent::EndContent();
  _state = CharactertutorialState::Done;
  if (CameraController* camera = cameraController()) camera->SetEnabled(true);
  if (nimbi) Engine::Destroy(nimbi.get());
  // Emptied so that OnDestroy does not destroy the mascot a second time.
  nimbi = nullptr;
  SetActiveSceneProgress(1, true);
}

// The mascot stands in the scene, not under the content: it goes with the content.
void CharacterTutorialContent::OnDestroy() {
  if (nimbi) Engine::Destroy(nimbi.get());
}

}  // namespace Plimora
