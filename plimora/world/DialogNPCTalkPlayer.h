// DialogNPCTalkPlayer: plays an NPC's event talk line by line in the NPC dialog box, addressed by
// NPC name and talk id. Static; main thread only.
//
//   co_await DialogNPCTalkPlayer::PlayEventTalk("Nimbi", "00013");
//   DialogNPCTalkPlayer::PlayEventTalk("Nimbi", "00002", {}, {}, onConfirm, onCancel).Forget();
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/async/Task.h"

namespace Plimora {

class DialogNPCTalkPlayer {
 public:
  using Action = std::function<void()>;
  static constexpr std::string_view kEventTalkFolder = "_Local/DataAssets/NPCTalkData/EventTalkData/";

  static std::string EventTalkPath(std::string_view npcName, std::string_view talkId);
  // Shows one of the talk's variants; with a confirm or a cancel action the last line asks with
  // the two buttons, whose press runs the action after the end action. Completes when the last line
  // closes. A talk without asset logs, runs the start and end actions and completes at once, so
  // that nobody waits for a line that never comes.
  static Engine::Task<> PlayEventTalk(std::string npcName, std::string talkId, Action onTalkStart = {},
                                      Action onTalkEnd = {}, Action confirmAction = {}, Action cancelAction = {});
};

}  // namespace Plimora
