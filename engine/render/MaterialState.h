// How the device draws with a material: the program's features and the values it reads, the
// blend, depth and cull switches, and whether it draws in the transparent pass. Made from the
// material's shader, properties, keywords and render queue. Internal to engine/render; main thread.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

namespace Engine {

class Material;
class Texture;

enum class CullMode { Off = 0, Front = 1, Back = 2 };

struct MaterialState {
  bool drawn = true;  // false for shaders that draw no meshes (skies, image effects)
  int features = 0;   // ProgramFeature bits
  int queue = 0;
  bool transparent = false;  // queue past AlphaTest: drawn after the opaque pass, back to front
  Color color = Color::white();
  Texture* texture = nullptr;
  Vector4 mainST{1, 1, 0, 0};
  float cutoff = 0.5f;
  Color emission = Color::black();
  bool blend = false;
  int srcBlend = 1, dstBlend = 0;  // the engine's blend-mode numbers (One, Zero)
  bool zWrite = true;
  CullMode cull = CullMode::Back;
};

// A null material draws in the error colour, as does a shader the engine cannot draw.
MaterialState MakeMaterialState(const Material* material);

}  // namespace Engine
