/*
 * Runs the exchange between the player and the backend. The send button and the keyboard's submit
 * both lead to CreatePlayerTalk, which starts Exchange: the player's bubble, a loading bubble, the
 * request, the optional voice, then the answer's bubble. The input stays locked meanwhile, and
 * checkCreateCell is waited on between bubbles so that they enter the list in order.
 */
#include "plimora/companions/aichat/AINPCPetChatPanel.h"

#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/companions/PetAnimationClip.h"
#include "plimora/companions/PetManager.h"
#include "plimora/companions/aichat/PetTalkDataManager.h"
#include "plimora/core/StringDefine.h"
#include "plimora/games/MissionInteraction.h"

namespace Plimora {

void AINPCPetChatPanel::Awake() {
  AINPCChatPanelBase::Awake();
  if (!missionInteraction) missionInteraction = gameObject()->GetComponent<MissionInteraction>();
}

void AINPCPetChatPanel::OnEnable() {
  preveiwPet = PetManager::Instance()->previewPet;
  AINPCChatPanelBase::OnEnable();
}

void AINPCPetChatPanel::OnDisable() {
  if (preveiwPet) preveiwPet->OnSetAnimatorState(PetAnimationClip::FRIENDLY);
}

void AINPCPetChatPanel::CheckInputFeldText(const std::string& text) {
  AINPCChatPanelBase::CheckInputFeldText(text);
  // An empty text, as after the field is cleared, does not make the pet listen.
  if (!text.empty() && preveiwPet) preveiwPet->SetListenAnimation();
}

void AINPCPetChatPanel::OnClickSendButton() {
  const std::string text = textInputfield ? textInputfield->text() : std::string();
  if (text.empty()) return;
  CreatePlayerTalk(text);
  // Requested here and not in CreatePlayerTalk, so a message sent with the keyboard's submit does
  // not count for the mission.
  if (missionInteraction) missionInteraction->RequestMissionState();
}

void AINPCPetChatPanel::CreatePlayerTalk(const std::string& text) {
  if (text.empty()) return;
  Exchange(text).Forget();
}

void AINPCPetChatPanel::SetInputInteractable(bool on) {
  if (textInputfield) textInputfield->SetInteractable(on);
}

// The text is taken by value because the coroutine suspends and can outlive the string its caller
// passed by reference.
Engine::Task<> AINPCPetChatPanel::Exchange(std::string text) {
  const Engine::Ref<AINPCPetChatPanel> self(this);
  AINPCChatPanelBase::CreatePlayerTalk(text);
  if (preveiwPet) preveiwPet->SetTalkAnimation();
  SetInputInteractable(false);
  if (checkCreateCell) co_await WaitForCellCreated();
  if (!self) co_return;
  Network::AIChatData loading;
  loading.cellType = Network::NPCTalkCellType::NPCChat_Loading;
  loading.Message(kLoadingText);
  CreateTalkCell(std::move(loading)).Forget();
  Network::MiboNetworkManager& backend = Network::MiboNetworkManager::Instance();
  std::optional<Network::AIChatData> answer =
      co_await backend.PetChatRequest(PetTalkDataManager::Instance().category, text);
  if (!self) co_return;
  if (answer) {
    // An absent or empty address skips the download. Otherwise the loading bubble stays until the
    // voice has arrived or the time limit has run out.
    const std::string wav = answer->tts && answer->tts->wav_url ? *answer->tts->wav_url : std::string();
    std::shared_ptr<Engine::AudioClip> clip;
    if (!wav.empty()) clip = co_await backend.GetAudioClip(wav, kAudioTimeOutSec);
    if (!self) co_return;
    if (audioSource) {
      // Set even when the clip is null, so the previous answer's voice does not stay on the
      // source.
      audioSource->SetClip(clip);
      if (clip) audioSource->Play();
    }
    const std::optional<Network::Scheduler>& acts = answer->scheduler_result;
    if (preveiwPet && acts && acts->ai_anim_hint) preveiwPet->OnSetAnimatorState(*acts->ai_anim_hint);
  } else {
    answer.emplace();
    answer->cellType = Network::NPCTalkCellType::NPCChat;
    answer->Message(std::string(StringDefine::AINPC_GARBAGEMESSAGE));
  }
  // The loading bubble must be in the list before its answer can take it over.
  if (checkCreateCell) co_await WaitForCellCreated();
  if (!self) co_return;
  CreateTalkCell(std::move(*answer)).Forget();
  SetInputInteractable(true);
}

}  // namespace Plimora
