// TalkInfo: one reply cell of a talk board: the reply's text and its like and dislike counts. The
// text is users' own, so the template's label shows it as typed. Owned by its GameObject under the
// board's list; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "plimora/backend/ThreadReplyRecords.h"

namespace Plimora {

class TalkInfo : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<Engine::Text> talkText;
  Engine::Ref<Engine::Text> upText;
  Engine::Ref<Engine::Text> downText;

  Network::ThreadReplyDetail talkData;

  TalkInfo() = default;
  TalkInfo(const TalkInfo& other) = default;

  // Draws talkData.
  void UpdateTalkInfo();
};

}  // namespace Plimora
