// NPCTalkSimpleUI: the speech bubble over an NPC in the world: idle until Show switches it to its
// talking state with a line, idle again on Hide. Owned by its GameObject; main thread only.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Plimora {

class NPCTalkSimpleUI : public Engine::Behaviour {
 public:
  // Set on the template; the idle look may be none.
  Engine::Ref<Engine::GameObject> _normalObject;
  Engine::Ref<Engine::GameObject> _talkingObject;
  Engine::Ref<Engine::Text> _talkText;

  NPCTalkSimpleUI() = default;
  NPCTalkSimpleUI(const NPCTalkSimpleUI& other) = default;

  void Show(const std::string& talkText) {
    if (_normalObject) _normalObject->SetActive(false);
    if (_talkingObject) _talkingObject->SetActive(true);
    if (_talkText) _talkText->SetText(talkText);
  }
  void Hide() {
    if (_normalObject) _normalObject->SetActive(true);
    if (_talkingObject) _talkingObject->SetActive(false);
  }
  bool IsTalking() const { return _talkingObject && _talkingObject->activeSelf(); }
  std::string TalkText() const { return _talkText ? _talkText->text() : std::string(); }
};

}  // namespace Plimora
