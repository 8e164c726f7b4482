/*
 * Fills the popup text once at start, so a version learned later is not shown.
 */
#include "plimora/core/VersionErrorUI.h"

#include "plimora/core/ResourceManager.h"
#include "plimora/core/TextFormat.h"

namespace Plimora {

void VersionErrorUI::Start() {
  if (_versionText) _versionText->SetText(TextFormat::Format(kFormat, {ResourceManager::Instance()->NewestVersion()}));
}

}  // namespace Plimora
