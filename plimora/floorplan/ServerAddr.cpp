/*
 * Copies the base address out of the current settings on each call.
 */
#include "plimora/floorplan/ServerAddr.h"

#include "plimora/core/AppSettings.h"

namespace Plimora {

std::string ServerAddr::ADDR() { return AppSettings::Current().floorplanServerAddr; }

}  // namespace Plimora
