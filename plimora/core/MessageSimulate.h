// MessageSimulate: the debug popup's tool that hands a typed JSON object of text values to the push
// service as a received message. Debug builds only (not compiled with NDEBUG). Owned by its
// GameObject; main thread only.
#pragma once

#ifndef NDEBUG

#include "engine/ui/InputField.h"
#include "plimora/core/RuntimeDebugPopupContentBase.h"

namespace Plimora {

class MessageSimulate : public RuntimeDebugPopupContentBase {
 public:
  Engine::Ref<Engine::InputField> inputField;

  MessageSimulate() = default;
  MessageSimulate(const MessageSimulate& other) = default;

  // Nothing for an empty field; a text that is not an object of texts, or one without
  // "pushTypeCode", leaves the popup open.
  void OnButtonClicked() override;
};

}  // namespace Plimora

#endif  // NDEBUG
