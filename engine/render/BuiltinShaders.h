// The declarations of the engine's built-in shaders (and of the common pipeline shaders the app
// names), registered by Shader on first use. Internal to engine/render.
#pragma once

#include <vector>

#include "engine/render/Shader.h"

namespace Engine {

std::vector<ShaderDesc> BuiltinShaderDescs();

}  // namespace Engine
