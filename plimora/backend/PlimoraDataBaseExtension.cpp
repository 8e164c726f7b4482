#include "plimora/backend/PlimoraDataBaseExtension.h"

namespace Plimora::Network {

bool PlimoraDataBaseExtension::StringToBool(const OptionalText& text, bool defaultValue) {
  if (!text || text->empty()) return defaultValue;
  return *text == "Y";
}

}  // namespace Plimora::Network
