// OptionalText: a text of a server record that may be null, as the backend sends many of them; null
// and empty are told apart where the records say so. A plain alias.
#pragma once

#include <optional>
#include <string>

namespace Plimora::Network {

using OptionalText = std::optional<std::string>;

}  // namespace Plimora::Network
