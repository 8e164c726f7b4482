// LetterBoxUI: the friend letter box. So far only its presence and its close, which the client
// root uses when it closes the main screens; the letters come with the social features' own work.
// Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Plimora {

class LetterBoxUI : public Engine::Behaviour {
 public:
  LetterBoxUI() = default;
  LetterBoxUI(const LetterBoxUI& other) : Engine::Behaviour(other) {}

  static bool IsNull() { return !instance_; }
  static LetterBoxUI* Instance() { return instance_.get(); }
  // Hides the letter box.
  void OnClickCloseBtn() { gameObject()->SetActive(false); }

  void Awake() override { instance_ = this; }

 private:
  static inline Engine::Ref<LetterBoxUI> instance_;
};

}  // namespace Plimora
