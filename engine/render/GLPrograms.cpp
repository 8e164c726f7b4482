/*
 * Builds shader programs from one vertex and one fragment source, switched by preprocessor
 * defines. Get looks up a slot by the feature bits and calls Link once per slot; Link compiles
 * both stages, links them and looks up the uniform locations. A failed build is remembered as
 * null, so callers must check the result.
 */
#include "engine/render/GLPrograms.h"

#include <array>
#include <memory>

#include "engine/core/Log.h"
#include "engine/render/GLApi.h"
#include "engine/render/GLDevice.h"

namespace Engine {
namespace {

// Header's text goes in front, because GLSL wants #version before everything but blanks and
// comments. uMainST scales by xy, then offsets by zw: uv (0.5, 0.5) with (2, 2, 0.1, 0) becomes
// (1.1, 1.0).
const char* const kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProj;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform vec4 uMainST;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vUv = aUv * uMainST.xy + uMainST.zw;
  vColor = aColor;
  gl_Position = uViewProj * world;
}
)";

// Lights: position.w is 0 for a directional light (xyz: the direction the light travels), else
// 1 / range squared; spot.xyz is a spot light's direction, spot.w the cosine of half its cone
// (-2 for lights that are not spots).
const char* const kFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform vec4 uColor;
uniform sampler2D uMainTex;
uniform float uCutoff;
uniform vec3 uEmission;
uniform vec3 uAmbient;
uniform int uLightCount;
uniform vec4 uLightPosition[4];
uniform vec4 uLightColor[4];
uniform vec4 uLightSpot[4];
out vec4 fragColor;
vec3 Lighting(vec3 n) {
  vec3 sum = uAmbient;
  for (int i = 0; i < uLightCount; ++i) {
    vec4 p = uLightPosition[i];
    vec3 toLight = -p.xyz;
    float attenuation = 1.0;
    if (p.w > 0.0) {
      toLight = p.xyz - vWorld;
      float fall = clamp(1.0 - dot(toLight, toLight) * p.w, 0.0, 1.0);
      attenuation = fall * fall;
      toLight = normalize(toLight);
      vec4 spot = uLightSpot[i];
      if (spot.w > -1.5) attenuation *= smoothstep(spot.w, mix(spot.w, 1.0, 0.2), dot(-toLight, spot.xyz));
    }
    sum += uLightColor[i].rgb * max(dot(n, toLight), 0.0) * attenuation;
  }
  return sum;
}
void main() {
  vec4 c = uColor;
#ifdef TEXTURE
  c *= texture(uMainTex, vUv);
#endif
#ifdef VERTEX_COLOR
  c *= vColor;
#endif
#ifdef ALPHA_TEST
  if (c.a < uCutoff) discard;
#endif
#ifdef LIT
  float len = length(vNormal);
  c.rgb *= len > 1e-6 ? Lighting(vNormal / len) : uAmbient;
#endif
#ifdef EMISSION
  c.rgb += uEmission;
#endif
#ifdef OPAQUE_ALPHA
  c.a = 1.0;
#endif
  fragColor = c;
}
)";

// Turns each set bit into a define: features 5 (Lit and VertexColor) adds LIT and VERTEX_COLOR.
// The ES variant also states a float precision, since ES fragment shaders have no default one.
std::string Header(int features) {
  std::string s = GLDevice::caps().gles ? "#version 300 es\nprecision highp float;\n" : "#version 330 core\n";
  const std::pair<int, const char*> names[] = {
      {ProgramFeature::Lit, "LIT"},          {ProgramFeature::Texture, "TEXTURE"},
      {ProgramFeature::VertexColor, "VERTEX_COLOR"}, {ProgramFeature::AlphaTest, "ALPHA_TEST"},
      {ProgramFeature::Emission, "EMISSION"}, {ProgramFeature::OpaqueAlpha, "OPAQUE_ALPHA"}};
  for (const auto& [bit, name] : names)
    if (features & bit) s += std::string("#define ") + name + "\n";
  return s;
}

// A shader that failed to compile is still returned; its message is appended to log, and Link
// reports it when linking fails. Messages beyond the buffer are cut off, still terminated.
GLuint Compile(GLenum kind, const std::string& source, std::string& log) {
  const GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char buffer[1024] = {};
    glGetShaderInfoLog(shader, sizeof buffer, nullptr, buffer);
    log += buffer;
  }
  return shader;
}

std::unique_ptr<GLProgram> Link(int features) {
  std::string log;
  const GLuint vs = Compile(GL_VERTEX_SHADER, GLPrograms::VertexSource(features), log);
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, GLPrograms::FragmentSource(features), log);
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // Attached shaders are only marked for deletion here and go away with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char buffer[1024] = {};
    glGetProgramInfoLog(program, sizeof buffer, nullptr, buffer);
    Debug::LogError("Graphics: shader program " + std::to_string(features) + " failed: " + log + buffer);
    glDeleteProgram(program);
    return nullptr;
  }
  auto p = std::make_unique<GLProgram>();
  p->name = program;
  // A uniform the linked program does not use yields -1, which glUniform calls silently ignore, so
  // callers can set values without asking which features are on.
  const auto at = [program](const char* uniform) { return glGetUniformLocation(program, uniform); };
  p->viewProj = at("uViewProj"), p->model = at("uModel"), p->normalMatrix = at("uNormalMatrix");
  p->mainST = at("uMainST"), p->color = at("uColor"), p->cutoff = at("uCutoff"), p->emission = at("uEmission");
  // For the light arrays this is the location of element 0. The shader loop runs to uLightCount,
  // which must not exceed the four elements declared.
  p->ambient = at("uAmbient"), p->lightCount = at("uLightCount"), p->lightPosition = at("uLightPosition");
  p->lightColor = at("uLightColor"), p->lightSpot = at("uLightSpot");
  // glUniform1i acts on the program in use, so it is made current first and stays so on return.
  // The sampler keeps unit 0 for the program's lifetime.
  glUseProgram(program);
  glUniform1i(at("uMainTex"), 0);
  return p;
}

}  // namespace

std::string GLPrograms::VertexSource(int features) { return Header(features) + kVertex; }
std::string GLPrograms::FragmentSource(int features) { return Header(features) + kFragment; }

const GLProgram* GLPrograms::Get(int features) {
  struct Slot {
    std::unique_ptr<GLProgram> program;
    bool tried = false;
  };
  // Never freed: programs live as long as the device.
  static auto& slots = *new std::array<Slot, ProgramFeature::Count>;
  // The remainder keeps the index inside the array: 65 shares slot 1, and Header ignores the extra
  // bit, so the source is the same too.
  Slot& slot = slots[static_cast<std::size_t>(features) % slots.size()];
  if (!slot.tried) {
    // Marked whatever Link returns, so a refused program is not rebuilt and logged at each
    // request.
    slot.tried = true;
    slot.program = Link(features);
  }
  return slot.program.get();
}

}  // namespace Engine
