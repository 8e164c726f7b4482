/*
 * Holds the field through a Ref across the one-frame wait, because the raw pointer could dangle by
 * then.
 */
#include "plimora/ui/UIInputFieldExtensions.h"

#include "engine/core/Ref.h"
#include "engine/core/Wait.h"

namespace Plimora::UI {

Engine::Task<void> UIInputFieldExtensions::Focus(Engine::RichInputField* inputField) {
  Engine::Ref<Engine::RichInputField> field = inputField;
  co_await Engine::NextFrame();
  if (field) field->ActivateInputField();
}

}  // namespace Plimora::UI
