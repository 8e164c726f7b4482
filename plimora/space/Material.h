// Material and Shader: the look of a quad or occluder as scene files store it: a texture path with
// its offset and scale and the shader's name and queue. Plain records shared by the records that
// hold them; main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/json/JsonRecord.h"
#include "engine/math/Vector2.h"
#include "plimora/space/RecordJson.h"

namespace ZARARezaz {

struct Shader {
  std::string name;
  std::int32_t renderQueue = 0;

  Shader() = default;
  Shader(std::string name, std::int32_t renderQueue) : name(std::move(name)), renderQueue(renderQueue) {}
};
PLIMORA_JSON_RECORD(Shader, name, renderQueue)

struct Material {
  std::string mainTexturePath;
  Engine::Vector2 mainTextureOffset;
  Engine::Vector2 mainTextureScale{1, 1};
  std::shared_ptr<Shader> shader;

  Material() = default;
  Material(std::string path, Engine::Vector2 offset, Engine::Vector2 scale, std::shared_ptr<Shader> shader)
      : mainTexturePath(std::move(path)), mainTextureOffset(offset), mainTextureScale(scale), shader(std::move(shader)) {}
};
PLIMORA_JSON_RECORD(Material, mainTexturePath, mainTextureOffset, mainTextureScale, shader)

}  // namespace ZARARezaz
