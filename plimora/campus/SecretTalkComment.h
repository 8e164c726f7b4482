// SecretTalkComment: the secret talk's comment input: a new reply, or a new text for one of the
// user's own replies. Confirming an empty input sends nothing. A refused new reply comes back as the
// pending text, shown on the next opening. Owned by its GameObject on the secret-room canvas; main
// thread only.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"

namespace Engine {
class Transform;
}

namespace Plimora {

class SecretTalkCell;

class SecretTalkComment : public Engine::Behaviour {
 public:
  // ---- set on the template ----
  Engine::Ref<Engine::InputField> inputComment;

  std::string comment;

  SecretTalkComment() = default;
  SecretTalkComment(const SecretTalkComment& other) : Engine::Behaviour(other), inputComment(other.inputComment) {}

  SecretTalkCell* Cell() const { return _cell.get(); }

  void InputFieldInit(SecretTalkCell* cell);
  void InputFieldInit();
  void OnClickEditConfirm();
  void OnClickClose() { gameObject()->SetActive(false); }

  static SecretTalkComment* BuildPanel(Engine::Transform* parent);

 private:
  Engine::Ref<SecretTalkCell> _cell;
};

}  // namespace Plimora
