// ObjParser: reads OBJ text into an ObjDocument in one pass: positions with X mirrored, the corner
// table keyed by the integer index triple (the same table a text key "p|n|t" gives), triangles as
// corner indices, objects and materials by first use. Nothing of the engine is touched, so a
// failure leaves nothing behind. Stateless; any thread.
//
//   Engine::Result<ZARARezaz::ObjDocument> doc = ZARARezaz::ObjParser::Parse(text, {});
//   if (!doc) log(doc.status().ToString());   // "malformed at line 7, column 3 (byte 88): ..."
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Result.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "plimora/space/ObjDocument.h"
#include "plimora/space/ObjFastPath.h"
#include "plimora/space/ObjStatement.h"

namespace ZARARezaz {

struct ObjParseOptions {
  // The model reader takes a face's corners from the last to the first: the writer's reversed
  // winding comes back as it was.
  bool reverseCorners = true;
  // Objects are formed per material instead of per "g" or "o" statement.
  bool splitByMaterial = false;
};

class ObjParser {
 public:
  static Engine::Result<ObjDocument> Parse(std::string_view text, ObjParseOptions options);
  // The 0-based position index of each new corner, from the "f" statements alone (no position is
  // read, so none is checked), corners in file order.
  static Engine::Result<std::vector<int>> CornerPositions(std::string_view text);

  // x and y from components 1 and 2; with exactly four components (-x, y, z), else (x, y, 0).
  static Engine::Result<Engine::Vector3> ParseVector(const ObjStatement& s);
  // The same without mirroring.
  static Engine::Result<Engine::Vector3> ParseNorm(const ObjStatement& s);
  // (r, g, b) from components 1 to 3, times scalar; alpha 1.
  static Engine::Result<Engine::Color> ParseColor(const ObjStatement& s, float scalar);
  // One corner text: position, position/uv, position/uv/normal (whose normal index is not read) or
  // position//normal; 0-based with the platform's 32-bit wrap, -1 where the text gives none.
  static Engine::Status ParseCorner(const ObjStatement& s, std::string_view text, ObjRawCorner& out);
};

}  // namespace ZARARezaz
