/*
 * Turns a material into the plain values the device draws with. The shader's name decides first: a
 * missing or error shader ends in the error state, and a sky or hidden shader ends undrawn. For
 * the rest, the render queue picks the pass, and the properties the shader has replace the
 * defaults of the struct. The feature bits come last because they depend on the texture, emission
 * and blend settled before them.
 */
#include "engine/render/MaterialState.h"

#include <string_view>

#include "engine/render/GLPrograms.h"
#include "engine/render/Material.h"

namespace Engine {
namespace {

struct Ids {
  int srcBlend = Shader::PropertyToID("_SrcBlend"), dstBlend = Shader::PropertyToID("_DstBlend");
  int zWrite = Shader::PropertyToID("_ZWrite"), cull = Shader::PropertyToID("_Cull");
  int cutoff = Shader::PropertyToID("_Cutoff"), alphaClip = Shader::PropertyToID("_AlphaClip");
  int emission = Shader::PropertyToID("_EmissionColor");
};

const Ids& Id() {
  // Built on the first call, so the names are looked up once and not before something asks for a
  // material state.
  static const Ids ids;
  return ids;
}

// substr stops at the end of s, so a name shorter than the prefix compares unequal instead of
// reading past its end.
bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

MaterialState ErrorState() {
  MaterialState s;
  s.color = Color::magenta();
  s.features = ProgramFeature::OpaqueAlpha;
  return s;
}

}  // namespace

MaterialState MakeMaterialState(const Material* material) {
  const Shader* shader = material ? material->shader() : nullptr;
  if (!shader || shader->name() == "Hidden/InternalErrorShader") return ErrorState();
  MaterialState s;
  const std::string_view name = shader->name();
  if (StartsWith(name, "Skybox/") || StartsWith(name, "Hidden/")) {
    s.drawn = false;
    return s;
  }
  const bool sprite = StartsWith(name, "Sprites/") || StartsWith(name, "UI/");
  const bool unlit = sprite || StartsWith(name, "Unlit/") || name == "Universal Render Pipeline/Unlit";
  const Ids& id = Id();
  s.queue = material->renderQueue();
  // A queue equal to AlphaTest still belongs to the opaque pass; only a greater one is
  // transparent.
  s.transparent = s.queue > RenderQueue::AlphaTest;
  if (material->HasProperty(shader->mainColorProperty())) s.color = material->color();
  if (material->HasProperty(shader->mainTextureProperty())) {
    s.texture = material->mainTexture().get();
    const Vector2 scale = material->mainTextureScale(), offset = material->mainTextureOffset();
    s.mainST = {scale.x, scale.y, offset.x, offset.y};
  }
  // Both factors must be present to be used; with only one of them the queue decides.
  if (material->HasProperty(id.srcBlend) && material->HasProperty(id.dstBlend)) {
    s.srcBlend = material->GetInteger(id.srcBlend);
    s.dstBlend = material->GetInteger(id.dstBlend);
  } else if (s.transparent) {
    s.srcBlend = 5, s.dstBlend = 10;  // SrcAlpha, OneMinusSrcAlpha
  }
  // One and Zero write the source unchanged, so blending is off. The pair 5 and 10 turns it on. A
  // transparent material with explicit factors 1 and 0 keeps its pass but draws without blending.
  s.blend = !(s.srcBlend == 1 && s.dstBlend == 0);
  s.zWrite = material->HasProperty(id.zWrite) ? material->GetFloat(id.zWrite) > 0.5f : !s.transparent;
  if (material->HasProperty(id.cull)) s.cull = static_cast<CullMode>(material->GetInteger(id.cull) % 3);
  // Comes after the _Cull property so that sprites and UI show both sides whatever that property
  // says.
  if (sprite) s.cull = CullMode::Off;
  const bool alphaTest = material->IsKeywordEnabled("_ALPHATEST_ON") ||
                         (material->HasProperty(id.alphaClip) && material->GetFloat(id.alphaClip) > 0.5f);
  if (material->HasProperty(id.cutoff)) s.cutoff = material->GetFloat(id.cutoff);
  // Without the keyword the emission stays black, which also keeps the Emission bit off below.
  if (material->IsKeywordEnabled("_EMISSION") && material->HasProperty(id.emission))
    s.emission = material->GetColor(id.emission);

  if (!unlit) s.features |= ProgramFeature::Lit;
  if (s.texture) s.features |= ProgramFeature::Texture;
  if (sprite) s.features |= ProgramFeature::VertexColor;
  if (alphaTest) s.features |= ProgramFeature::AlphaTest;
  if (s.emission.r + s.emission.g + s.emission.b > 0) s.features |= ProgramFeature::Emission;
  // What an opaque material draws is opaque, whatever the alpha of its colour.
  if (!s.blend) s.features |= ProgramFeature::OpaqueAlpha;
  return s;
}

}  // namespace Engine
