/*
 * Brings a talk button and a live pet preview onto the screen and opens the chat from them. Show
 * asks the backend for the talk service's status, wires the button once, makes or reuses the pet
 * and slides the panel in. A press goes through CheckInitTalk, which creates the chat canvas at
 * once for a registered user and otherwise runs the registration wizard first. The current pet is
 * shared through PetManager's previewPet, so it is replaced and destroyed there. The coroutines
 * hold a Ref to the panel and test it after waiting, because the panel can be destroyed meanwhile.
 */
#include "plimora/companions/aichat/AINPCButtonPanel.h"

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/tween/Tweens.h"
#include "plimora/avatar/AvatarAndPetDecorateEditUIPanel.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/companions/PetAnimationClip.h"
#include "plimora/companions/PetManager.h"
#include "plimora/companions/PreviewPetController.h"
#include "plimora/ui/PlimoraUIManager.h"

namespace Plimora {

namespace {

constexpr float kButtonPanelMoveSeconds = 1.0f;
// Far below every place, where only the preview cameras see the pet.
constexpr Engine::Vector3 kPreviewStageSpot{0, -3000, 0};

// Recurses through the children because a layer belongs to a single object. Parts attached after
// this call keep their own layer.
void SetLayerOfTree(Engine::GameObject* object, int layer) {
  object->SetLayer(layer);
  for (int i = 0; i < object->transform()->childCount(); ++i)
    SetLayerOfTree(object->transform()->GetChild(i)->gameObject(), layer);
}

}  // namespace

void AINPCButtonPanel::Awake() {
  if (!talkStartButton) talkStartButton = gameObject()->GetComponent<Engine::Button>();
  // The pet stands in the world, out of every place's sight, not on the canvas.
  if (previewSpawnTrans && previewSpawnTrans->IsChildOf(transform())) {
    // Once detached, the spot no longer dies with the panel, so previewStage_ remembers it for
    // OnDestroy.
    previewSpawnTrans->SetParent(nullptr, false);
    // Turned to -z: the places' suns shine towards +z, and the pet is filmed face on.
    previewSpawnTrans->SetPositionAndRotation(kPreviewStageSpot, Engine::Quaternion::Euler(0, 180, 0));
    previewStage_ = previewSpawnTrans->gameObject();
  }
}

void AINPCButtonPanel::Start() {
  Hide(true);
  if (showOnStart) Show().Forget();
}

void AINPCButtonPanel::OnEnable() {
  if (Pet* pet = PetManager::Instance()->previewPet.get()) pet->OnSetAnimatorState(PetAnimationClip::FRIENDLY);
}

void AINPCButtonPanel::OnDestroy() {
  if (talkStartButton && talkListener_) talkStartButton->onClick.RemoveListener(talkListener_);
  // GetInstance is tested for null here, since the manager may already be gone during teardown.
  if (PetManager* pets = PetManager::GetInstance())
    if (Pet* pet = pets->previewPet.get()) pet->DestroyPreviewPet();
  if (Engine::GameObject* stage = previewStage_.get()) Engine::Destroy(stage);
}

Engine::Task<> AINPCButtonPanel::Show() {
  const Engine::Ref<AINPCButtonPanel> self(this);
  std::optional<Network::AIServerStatus> status =
      co_await Network::MiboNetworkManager::Instance().GetServerStatus(Network::ServerSeqNos::AINPCTalk);
  if (!self || !status) co_return;  // no answer: the panel stays hidden
  Engine::Debug::Log("AINPCTalk Server Status : " + std::string(MemberName(status->serverStatus())));
  if (status->serverStatus() != ServerStatusCodes::Normal) {
    // Any status other than Normal removes the whole object, so a later Show needs a new panel.
    Engine::Destroy(gameObject());
    co_return;
  }
  // A zero handle means not yet wired; without the test, a second Show would make one press open
  // two chats.
  if (talkStartButton && !talkListener_) talkListener_ = talkStartButton->onClick.AddListener([self] {
      if (self) self->CheckInitTalk();
    });
  // Shown again (back from an indoor), the panel keeps the pet it made: a second would stand on the first.
  Pet* pet = OwnPreviewPet();
  if (!pet) pet = co_await CreateChatPreviewPet();
  if (!self) co_return;
  PetManager::Instance()->previewPet = pet;
  gameObject()->SetActive(true);
  // A slide started by Hide may still be running and would pull against this one.
  Engine::Tween::KillTweensOf(transform());
  Engine::Tweens::LocalMove(transform(), {0, 0, 0}, kButtonPanelMoveSeconds);
}

// Compares parents because previewPet is shared: a pet standing anywhere else is not this panel's
// and yields null.
Pet* AINPCButtonPanel::OwnPreviewPet() const {
  Pet* pet = PetManager::Instance()->previewPet.get();
  return pet && previewSpawnTrans && pet->transform()->parent() == previewSpawnTrans.get() ? pet : nullptr;
}

void AINPCButtonPanel::Hide(bool immediate) {
  Engine::Tween::KillTweensOf(transform());
  if (immediate) {
    transform()->SetLocalPosition({0, HideY, 0});
  } else {
    Engine::Tweens::LocalMoveY(transform(), HideY, kButtonPanelMoveSeconds);
  }
}

Engine::Task<> AINPCButtonPanel::RefreashPreveiwPet() {
  const Engine::Ref<AINPCButtonPanel> self(this);
  if (Pet* old = PetManager::Instance()->previewPet.get()) old->DestroyPreviewPet();
  Pet* pet = co_await CreateChatPreviewPet();
  if (self) PetManager::Instance()->previewPet = pet;
}

// The controller sits on a temporary child that is needed only while the pet is made. PetRoot must
// be set before CreatePreviewPet. Returns null if the panel or the pet is gone after the wait.
Engine::Task<Pet*> AINPCButtonPanel::CreateChatPreviewPet() {
  const Engine::Ref<AINPCButtonPanel> self(this);
  Engine::GameObject* holder = Engine::GameObject::Create("ChatPreviewPet", transform());
  const Engine::Ref<PreviewPetController> controller(holder->AddComponent<PreviewPetController>());
  controller->PetRoot = previewSpawnTrans;
  co_await controller->CreatePreviewPet();
  Pet* pet = controller ? controller->PreviewPet() : nullptr;
  // The pet lives under the spawn point, not under the controller.
  if (controller) Engine::Destroy(controller->gameObject());
  if (!self || !pet) co_return nullptr;
  pet->OnSetAnimatorState(PetAnimationClip::FRIENDLY);
  pet->SetIsPreviewPet(true);
  // Done last, when the pet's parts exist, so that the whole tree lands on the layer the preview
  // camera films.
  SetLayerOfTree(pet->gameObject(), UILayerIndex);
  co_return pet;
}

void AINPCButtonPanel::CheckInitTalk() {
  OnClickStartButtonEvent.Invoke(true);
  if (PetManager::Instance()->IsRegistered()) {
    CreateAINPCCanvas(AINPCPetPanelState::Category);
    return;
  }
  RegisterThenTalk().Forget();
}

Engine::Task<> AINPCButtonPanel::RegisterThenTalk() {
  const Engine::Ref<AINPCButtonPanel> self(this);
  auto* decorate = UI::PlimoraUIManager::Instance().RequestGetUI<AvatarAndPetDecorateEditUIPanel>(true);
  if (!decorate) co_return;
  const Engine::Ref<AvatarAndPetDecorateEditUIPanel> panel(decorate);
  // The wizard may answer after this flow is gone.
  auto registered = std::make_shared<std::optional<bool>>();
  decorate->StartPetRegistration([registered](bool done) { *registered = done; });
  // The wait also ends when either side is destroyed, so a wizard that never answers cannot hold
  // this flow forever.
  co_await Engine::WaitUntil([&] { return registered->has_value() || !self || !panel; }, {});
  if (!self || !panel) co_return;
  // The first star opens the shared pointer, the second the optional. The optional surely has a
  // value here, as the line above has ruled out the other two ways the wait can end.
  if (!**registered) {
    panel->ClosePetRegistrationAndDecorateUI();
    co_return;
  }
  const Engine::Ref<AINPCCanvas> canvas(CreateAINPCCanvas(AINPCPetPanelState::Category));
  // The registration screen goes away only once the chat shows.
  co_await Engine::WaitWhile([&] { return canvas && !canvas->IsAnyPanelActive(); }, {});
  if (panel) panel->ClosePetRegistrationAndDecorateUI();
}

// Returns null without a template, or when the copy carries no AINPCCanvas. The copy is activated
// before InitPetPanel starts its steps.
AINPCCanvas* AINPCButtonPanel::CreateAINPCCanvas(AINPCPetPanelState state) {
  if (!aINPCCanvas) return nullptr;
  Engine::GameObject* made = Engine::Instantiate(aINPCCanvas.get());
  made->SetActive(true);
  auto* canvas = made->GetComponent<AINPCCanvas>();
  if (canvas) canvas->InitPetPanel(state);
  return canvas;
}

}  // namespace Plimora
