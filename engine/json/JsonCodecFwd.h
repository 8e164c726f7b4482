// JsonCodecFwd: declares Engine::JsonCodec without the JSON library, so that a header can declare the
// codec of its own value type (the members are defined in its .cpp). Units that read or write include
// Json.h.
#pragma once

#include "engine/json/JsonValueFwd.h"

namespace Engine {

class JsonPath;

template <class T>
struct JsonCodec;

}  // namespace Engine
