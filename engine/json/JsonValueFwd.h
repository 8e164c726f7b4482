// JsonValueFwd: names Engine::JsonValue without the JSON library, for headers that only pass trees by
// reference. Units that build, read or walk a tree include JsonValue.h (or Json.h).
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Engine {

using JsonValue = nlohmann::ordered_json;

}  // namespace Engine
