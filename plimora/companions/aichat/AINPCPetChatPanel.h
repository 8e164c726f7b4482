// AINPCPetChatPanel: the pet chat's chat step connected to the backend: each message goes out with
// the chosen category behind a loading bubble, and the answer replaces it, spoken aloud when its WAV
// arrives within 5 s; the preview pet listens while the user types and talks while a message is
// sent. Owned by its GameObject; main thread only.
#pragma once

#include "engine/audio/AudioSource.h"
#include "plimora/companions/Pet.h"
#include "plimora/companions/aichat/AINPCChatPanelBase.h"

namespace Plimora {

class MissionInteraction;

class AINPCPetChatPanel : public AINPCChatPanelBase {
 public:
  static constexpr const char* kLoadingText = "         ";
  static constexpr int kAudioTimeOutSec = 5;

  Engine::Ref<Pet> preveiwPet;
  Engine::Ref<Engine::AudioSource> audioSource;
  Engine::Ref<MissionInteraction> missionInteraction;

  AINPCPetChatPanel() = default;
  AINPCPetChatPanel(const AINPCPetChatPanel& other) = default;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void CreatePlayerTalk(const std::string& text) override;
  void CheckInputFeldText(const std::string& text) override;
  void OnClickSendButton() override;

 private:
  Engine::Task<> Exchange(std::string text);
  void SetInputInteractable(bool on);
};

}  // namespace Plimora
