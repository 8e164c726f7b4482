// ReadwellInOsgardNPCTalkInteraction: the e-book brand's NPC in the Osgard drama set: its dialog's
// confirm opens, in the phone's browser, a web search for the brand. Owned by its GameObject; main
// thread only.
#pragma once

#include "engine/platform/NativeActivity.h"
#include "plimora/core/AppSettings.h"
#include "plimora/world/DialogNPCTalkInteraction.h"

namespace Plimora {

class ReadwellInOsgardNPCTalkInteraction : public DialogNPCTalkInteraction {
 public:
  ReadwellInOsgardNPCTalkInteraction() = default;
  ReadwellInOsgardNPCTalkInteraction(const ReadwellInOsgardNPCTalkInteraction& other)
      : DialogNPCTalkInteraction(other) {}

  void ConfirmAction() override {
    const std::string& search = AppSettings::Current().ebookSearchUrl;
    if (!search.empty()) Engine::NativeActivity::openURL(search);
  }
};

}  // namespace Plimora
