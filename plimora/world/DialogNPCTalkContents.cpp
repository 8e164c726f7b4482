/*
 * Registers the dialog type under the name that talk files give as "type".
 */
#include "plimora/world/DialogNPCTalkContents.h"

#include "engine/assets/DataAssetTypes.h"

namespace Plimora {

void DialogNPCTalkContents::RegisterType() {
  Engine::DataAssetTypes::Register<DialogNPCTalkContents>("DialogNPCTalkContents");
}

}  // namespace Plimora
