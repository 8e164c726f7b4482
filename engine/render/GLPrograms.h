// The device's shader programs: one source with switches (lit by the scene's lights, main texture,
// vertex colours, alpha test, emission, opaque alpha), each combination compiled on first use.
// Internal to engine/render; main thread only, with the device drawing.
#pragma once

#include <string>

namespace Engine {

namespace ProgramFeature {
inline constexpr int Lit = 1;
inline constexpr int Texture = 2;
inline constexpr int VertexColor = 4;
inline constexpr int AlphaTest = 8;
inline constexpr int Emission = 16;
inline constexpr int OpaqueAlpha = 32;  // writes alpha 1
inline constexpr int Count = 64;
}  // namespace ProgramFeature

inline constexpr int kMaxLights = 4;

struct GLProgram {
  unsigned name = 0;
  // Uniform locations.
  int viewProj = -1, model = -1, normalMatrix = -1, mainST = -1, color = -1, cutoff = -1, emission = -1;
  int ambient = -1, lightCount = -1, lightPosition = -1, lightColor = -1, lightSpot = -1;
};

namespace GLPrograms {

// The program with these features (a ProgramFeature set), compiled on first use; null when the
// driver refused it (logged once).
const GLProgram* Get(int features);
// The shader sources with these features, for a program of the caller's own.
std::string VertexSource(int features);
std::string FragmentSource(int features);

}  // namespace GLPrograms
}  // namespace Engine
