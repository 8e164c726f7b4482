/*
 * Awake settles which label stays: the static _current decides, and the text is set only on the
 * label that keeps its place.
 */
#include "plimora/core/VersionInfo.h"

#include "engine/core/Application.h"
#include "engine/core/Objects.h"
#include "plimora/core/TextFormat.h"

namespace Plimora {

void VersionInfo::Awake() {
  if (_current && _current.get() != this) {
    Engine::Destroy(gameObject());
    return;
  }
  _current = this;
  if (_versionText) _versionText->SetText(TextFormat::Format("v{0}", {Engine::Application::version()}));
  Engine::DontDestroyOnLoad(gameObject());
}

}  // namespace Plimora
