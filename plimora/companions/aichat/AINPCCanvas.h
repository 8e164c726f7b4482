// AINPCCanvas: the full-screen canvas of one pet chat, made from its template for each chat and
// destroyed when its pet panel ends the series (after the screen is back in landscape). Owned by its
// GameObject; main thread only.
#pragma once

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "plimora/companions/aichat/AINPCPetPanel.h"

namespace Plimora {

class AINPCCanvas : public Engine::Behaviour {
 public:
  static constexpr const char* kBlueprint = "Blueprints/UI/AINPC/AINPCCanvas";

  Engine::Ref<AINPCPetPanel> petPanel;

  AINPCCanvas() = default;
  AINPCCanvas(const AINPCCanvas& other) = default;

  bool IsAnyPanelActive() const;
  void InitPetPanel(AINPCPetPanelState state);
  Engine::Task<> OnClickCloseButton();
};

}  // namespace Plimora
