// TivraCaldaneNPCTalkInteraction: the jewelry brand's NPC in the studio: of its dialogs, the one named
// "Tivra_CALDANE_02" invites the player to the brand's page, which its confirm opens in the phone's
// browser. Owned by its GameObject; main thread only.
#pragma once

#include <memory>

#include "plimora/world/MultiDialogNPCTalkInteraction.h"

namespace Plimora {

class TivraCaldaneNPCTalkInteraction : public MultiDialogNPCTalkInteraction {
 public:
  static constexpr const char* kPageDialog = "Tivra_CALDANE_02";

  TivraCaldaneNPCTalkInteraction() = default;
  TivraCaldaneNPCTalkInteraction(const TivraCaldaneNPCTalkInteraction& other) : MultiDialogNPCTalkInteraction(other) {}

  std::shared_ptr<const DialogNPCTalkContents> GetTalkContent() override {
    _shown = MultiDialogNPCTalkInteraction::GetTalkContent();
    return _shown;
  }
  void ConfirmAction() override;

 private:
  // The dialog the confirm answers.
  std::shared_ptr<const DialogNPCTalkContents> _shown;
};

}  // namespace Plimora
