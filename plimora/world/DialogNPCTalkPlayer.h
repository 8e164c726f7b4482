// DialogNPCTalkPlayer: plays an NPC dialog line by line in the NPC dialog box, one of its variants
// drawn at random: "next" on every line but the last, which closes by itself or asks with its
// confirm and cancel buttons. Also plays event talks addressed by NPC name and talk id. Static;
// main thread only.
//
//   co_await DialogNPCTalkPlayer::PlayEventTalk("Nimbi", "00013");
//   DialogNPCTalkPlayer::Play(talk, OnTalkStart, OnTalkEnd, Confirm, Cancel).Forget();
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "plimora/world/DialogNPCTalkContents.h"

namespace Plimora {

class DialogNPCTalkPlayer {
 public:
  using Action = std::function<void()>;
  // (variant index, line index, line) -> the line to show.
  using FormatContent = std::function<std::string(int, int, const std::string&)>;
  static constexpr std::string_view kEventTalkFolder = "_Local/DataAssets/NPCTalkData/EventTalkData/";

  static std::string EventTalkPath(std::string_view npcName, std::string_view talkId);
  // Every element equally likely; none for none.
  static std::optional<std::size_t> DrawAtRandom(std::size_t count);

  // Completes when the last line's box has closed, at once for no dialog. Every callback may be
  // empty; the end action runs before the play completes.
  static Engine::Task<> Play(std::shared_ptr<const DialogNPCTalkContents> dialogTalkContents, Action onTalkStart = {},
                             Action onTalkEnd = {}, Action confirmAction = {}, Action cancelAction = {},
                             FormatContent formatContent = {}, bool onAnimation = false);
  // A talk id without an asset shows nothing and completes at once.
  static Engine::Task<> PlayEventTalk(std::string npcName, std::string talkId, Action onTalkStart = {},
                                      Action onTalkEnd = {}, Action confirmAction = {}, Action cancelAction = {},
                                      FormatContent formatContent = {}, bool onAnimation = false);
};

}  // namespace Plimora
