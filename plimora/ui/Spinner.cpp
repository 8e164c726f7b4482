/*
 * Turns Progress each frame by RotationSpeed times the scaled frame time; without a Progress it
 * does nothing.
 */
#include "plimora/ui/Spinner.h"

#include "engine/core/Time.h"

namespace Plimora::UI {

void Spinner::Update() {
  if (Progress) Progress->Rotate(Engine::Vector3::forward(), RotationSpeed * Engine::Time::deltaTime());
}

}  // namespace Plimora::UI
