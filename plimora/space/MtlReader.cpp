/*
 * Reads an MTL library statement by statement while keeping one material open. A "newmtl" stores
 * the open material and starts the next, and the other known statements go through Apply, which
 * changes the open one. The first failing statement ends the read, and the materials gathered so
 * far are dropped with it.
 */
#include "plimora/space/MtlReader.h"

#include "plimora/space/ObjParser.h"
#include "plimora/space/ObjStatement.h"
#include "plimora/space/SpaceShaders.h"
#include "plimora/space/TextureLoader.h"

namespace ZARARezaz {
namespace {

using Engine::Material;
using Engine::Status;

Status SetColor(const ObjStatement& s, Material& m, std::string_view property, float scalar) {
  Engine::Result<Engine::Color> c = ObjParser::ParseColor(s, scalar);
  if (!c) return c.status();
  m.SetColor(property, *c);
  return {};
}

// Takes the component after the keyword and ignores further ones. "d 0.4" gives 0.4, while "d
// -halo 0.4" fails because "-halo" is not a number.
Status Value(const ObjStatement& s, float& out) {
  if (s.cmps.size() < 2) return s.TooFew(2);
  if (!ParseObjFloat(s.cmps[1], out)) return s.Fail(s.cmps[1], "not a number");
  return {};
}

Status SetMap(const ObjStatement& s, Material& m, const MtlReader::Resolver& resolve, bool bump) {
  std::optional<std::filesystem::path> file = resolve(s.data);
  // No file is not an error: the material just goes without this map. A file that is found but
  // fails to load does end the read.
  if (!file) return {};
  Engine::Result<std::shared_ptr<Engine::Texture2D>> texture = TextureLoader::LoadTexture(*file, bump);
  if (!texture) return texture.status();
  if (*texture) m.SetTexture(bump ? "_BumpMap" : "_MainTex", *texture);
  if (bump) m.EnableKeyword("_NORMALMAP");
  return {};
}

Status Transparency(const ObjStatement& s, Material& m) {
  float alpha = 1;
  if (Status status = Value(s, alpha); !status.ok()) return status;
  // Written as a negation so that NaN, like 1 and above, leaves the material opaque.
  if (!(alpha < 1)) return {};
  // Starts from the current colour so that the red, green and blue of an earlier "Kd" are kept.
  Engine::Color color = m.color();
  color.a = alpha;
  m.SetColor("_Color", color);
  m.SetFloat("_Mode", 3);
  // With an alpha of 0.4 these two factors mix 0.4 of the surface with 0.6 of what is behind it.
  m.SetInt("_SrcBlend", 5);   // source alpha
  m.SetInt("_DstBlend", 10);  // one minus source alpha
  m.SetInt("_ZWrite", 0);
  m.DisableKeyword("_ALPHATEST_ON");
  m.EnableKeyword("_ALPHABLEND_ON");
  m.DisableKeyword("_ALPHAPREMULTIPLY_ON");
  m.SetRenderQueue(3000);
  return {};
}

Status Apply(const ObjStatement& s, Material& m, const MtlReader::Resolver& resolve) {
  const std::string_view k = s.keyword();
  if (k == "Kd") return SetColor(s, m, "_Color", 1);
  if (k == "map_Kd") return SetMap(s, m, resolve, false);
  if (k == "map_Bump") return SetMap(s, m, resolve, true);
  if (k == "Ks") return SetColor(s, m, "_SpecColor", 1);
  if (k == "Ka") {
    m.EnableKeyword("_EMISSION");
    return SetColor(s, m, "_EmissionColor", 0.05f);
  }
  if (k == "d") return Transparency(s, m);
  if (k == "Ns") {
    float gloss = 0;
    if (Status status = Value(s, gloss); !status.ok()) return status;
    // "Ns 250" gives 0.25. Nothing is clamped, so a value above 1000 gives more than 1.
    m.SetFloat("_Glossiness", gloss / 1000);
  }
  return {};
}

// Has to list the same keywords as Apply: Read skips a statement that is missing here before Apply
// sees it.
bool ActsOnMaterial(std::string_view k) {
  return k == "Kd" || k == "map_Kd" || k == "map_Bump" || k == "Ks" || k == "Ka" || k == "d" || k == "Ns";
}

}  // namespace

Engine::Result<MtlReader::Materials> MtlReader::Read(std::string_view text, const Resolver& resolve) {
  Materials materials;
  std::shared_ptr<Engine::Material> current;
  ObjLineReader lines(text, false);
  for (ObjStatement s; lines.Next(s);) {
    if (s.keyword() == "newmtl") {
      // Names are not compared, so two "newmtl" statements with the same name give two materials.
      if (current) materials.push_back(std::move(current));
      current = std::make_shared<Engine::Material>(SpaceShaders::LegacyDiffuse());
      current->SetName(std::string(s.data));
      continue;
    }
    // Tested before the check for an open material, so unknown statements may stand ahead of the
    // first "newmtl".
    if (!ActsOnMaterial(s.keyword())) continue;
    if (!current) return s.Fail(s.keyword(), Quoted(s.keyword(), "before any \"newmtl\""));
    if (Status status = Apply(s, *current, resolve); !status.ok()) return status;
  }
  // No "newmtl" follows the last material to store it. A text without any gives an empty list.
  if (current) materials.push_back(std::move(current));
  return materials;
}

}  // namespace ZARARezaz
