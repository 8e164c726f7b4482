// NPCTalkSimpleUI: the speech bubble over an NPC in the world: idle until Show switches it to its
// talking state with a line. Owned by its GameObject; main thread only.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Plimora {

class NPCTalkSimpleUI : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<Engine::GameObject> _talkingObject;
  Engine::Ref<Engine::Text> _talkText;

  NPCTalkSimpleUI() = default;
  NPCTalkSimpleUI(const NPCTalkSimpleUI& other) = default;

  void Show(const std::string& talkText) {
    if (_talkingObject) _talkingObject->SetActive(true);
    if (_talkText) _talkText->SetText(talkText);
  }
  std::string TalkText() const { return _talkText ? _talkText->text() : std::string(); }
};

}  // namespace Plimora
