// ZurIduzSecretTalkBoard: the talk board inside a secret room: the room's topic, its best reply and
// the two newest others, and, while the player stands at it, the overlay button that opens the talk
// panel for the room. Owned by its GameObject (under the room's); main thread only.
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "plimora/world/InteractionBase.h"

namespace Plimora {

class ZurIduzSecretRoom;

class ZurIduzSecretTalkBoard : public InteractionBase {
 public:
  // ---- set in the scene; the button is the secret-room canvas's when left empty ----
  Engine::Ref<Engine::Button> _interactionBtn;
  Engine::Ref<ZurIduzSecretRoom> _owner;
  Engine::Ref<Engine::TextMesh> _threadTitleText;
  Engine::Ref<Engine::TextMesh> _bestReplyText;
  Engine::Ref<Engine::TextMesh> _newReplyText1;
  Engine::Ref<Engine::TextMesh> _newReplyText2;

  ZurIduzSecretTalkBoard() = default;
  ZurIduzSecretTalkBoard(const ZurIduzSecretTalkBoard& other) = default;

  void OnStartInteraction() override;
  void OnFinshInteraction() override;
  void OnClickSecretTalkBtn();
  void UpdateTitle();
  void UpdateReplys();

 private:
  Engine::Button* Button();
};

}  // namespace Plimora
