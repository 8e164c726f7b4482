// The OBJ reader: any text parses or fails with a place, never reads past the input, and the fast
// path gives what the general reader gives for the same lines; a parsed model builds its objects.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/core/Engine.h"
#include "fuzz/FuzzCheck.h"
#include "plimora/space/ObjParser.h"
#include "plimora/space/ObjSceneBuilder.h"

namespace {

// Every line indented: the fast path never takes such a line.
std::string Indented(std::string_view text) {
  std::string out = " ";
  for (char c : text) {
    out += c;
    if (c == '\n' || c == '\r') out += ' ';
  }
  return out;
}

bool SameDocument(const ZARARezaz::ObjDocument& a, const ZARARezaz::ObjDocument& b) {
  if (a.positions.size() != b.positions.size() || a.corners.size() != b.corners.size()) return false;
  for (std::size_t i = 0; i < a.positions.size(); ++i) {
    const auto &p = a.positions[i], &q = b.positions[i];
    // NaN never equals itself; compare the texts' outcome through the bits.
    if (std::memcmp(&p, &q, sizeof p) != 0) return false;
  }
  for (std::size_t i = 0; i < a.corners.size(); ++i) {
    if (a.corners[i].position != b.corners[i].position || a.corners[i].normal != b.corners[i].normal ||
        a.corners[i].uv != b.corners[i].uv)
      return false;
  }
  return a.triangles == b.triangles && a.normals.size() == b.normals.size() && a.uvs.size() == b.uvs.size() &&
         a.objectList == b.objectList && a.materialList == b.materialList;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzCheck::Quiet();
  if (size == 0) return 0;
  const ZARARezaz::ObjParseOptions options{(data[0] & 1) != 0, (data[0] & 2) != 0};
  // A heap copy of exactly the input, so any read past it is caught.
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  Engine::Result<ZARARezaz::ObjDocument> doc = ZARARezaz::ObjParser::Parse(text, options);
  Engine::Result<ZARARezaz::ObjDocument> general = ZARARezaz::ObjParser::Parse(Indented(text), options);
  FuzzCheck::Require(doc.ok() == general.ok(), "the fast path and the general reader agree on failing");
  if (!doc) {
    FuzzCheck::Require(doc.status().position().has_value(), "a failure has a place");
    return 0;
  }
  FuzzCheck::Require(SameDocument(*doc, *general), "the fast path reads what the general reader reads");
  (void)ZARARezaz::ObjParser::CornerPositions(text);
  ZARARezaz::ObjSceneBuilder::Build(*doc, "Model", {});
  Engine::ResetForTests();
  return 0;
}
