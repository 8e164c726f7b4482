// AINPCPetEvalutionPanel: the pet chat's rating step: up to five marks, touching one turns on it and
// every lower one; confirming sends the feedback code for the count on ("6401" for none to "6406" for
// five) and completes the rating mission. Owned by its GameObject; main thread only.
#pragma once

#include <array>
#include <vector>

#include "engine/async/Task.h"
#include "engine/ui/Toggle.h"
#include "plimora/companions/aichat/AINPCPanelBase.h"

namespace Plimora {

class MissionInteraction;

class AINPCPetEvalutionPanel : public AINPCPanelBase {
 public:
  static constexpr std::array<const char*, 6> aINPCFeedBackTypes = {"6401", "6402", "6403", "6404", "6405", "6406"};

  std::vector<Engine::Ref<Engine::Toggle>> toggleList;  // lowest first, at most five
  Engine::Ref<MissionInteraction> missionInteraction;

  AINPCPetEvalutionPanel() = default;
  AINPCPetEvalutionPanel(const AINPCPetEvalutionPanel& other) = default;

  void Awake() override;
  void OnClickToggle(const Engine::Toggle* value);
  void OnClickConfirmButton() override;
  int MarksOn() const;

 private:
  Engine::Task<> SendRating();
  bool sending_ = false;
};

}  // namespace Plimora
