// FeedBackBtn: a customer-feedback point at a campus counter, in least form: the HUD's feedback
// button opens its panel over the hidden HUD. The trigger, the fields and the post to the counter's
// board come with the feedback point's own work. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/campus/ZurIduz_tp.h"

namespace Plimora {

class FeedBackBtn : public Engine::Behaviour {
 public:
  // Set in the scene.
  Engine::Ref<Engine::GameObject> feedBackCanvas;

  FeedBackBtn() = default;
  FeedBackBtn(const FeedBackBtn& other) = default;

  void OnClickFeedBackMenu() {
    if (feedBackCanvas) feedBackCanvas->SetActive(true);
    if (ZurIduz_tp* hub = ZurIduz_tp::Instance()) hub->Disappear();
  }
};

}  // namespace Plimora
