/*
 * Registers the menu data with the asset system under its own type name.
 */
#include "plimora/campus/CafeteriaMenuData.h"

#include "engine/assets/DataAssetTypes.h"
#include "engine/json/JsonCodec.h"

namespace Plimora {

void CafeteriaMenuData::Register() { Engine::DataAssetTypes::Register<CafeteriaMenuData>("CafeteriaMenuData"); }

}  // namespace Plimora
