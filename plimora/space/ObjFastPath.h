// ObjFastPath: reads the lines that make up nearly all of a model file in their plainest form: the
// keyword at the start of the line, single spaces, plain decimal numbers and indices, then the end of
// the line. A line of any other form is refused (null), and the caller reads it the general way,
// which gives the same values or the failure with its place. The caller calls these only where a
// line feed follows somewhere in the text, which stops every scan, so no bound is checked per byte.
// Pure functions; any thread.
#pragma once

#include <vector>

namespace ZARARezaz {

// One face corner as written, 0-based, -1 where the corner gives no index.
struct ObjRawCorner {
  int position = -1;
  int normal = -1;
  int uv = -1;
};

namespace ObjFastPath {

// The numbers after a "v ", "vn " or "vt ": two or three of them (count says which). Returns where
// the next line starts.
const char* Numbers(const char* p, float (&out)[3], int& count);
// The corners after an "f ", in file order.
const char* Corners(const char* p, std::vector<ObjRawCorner>& out);

// A plain decimal (sign, digits, point, digits, exponent) rounded exactly as from_chars does; null
// when the text is not one or needs from_chars itself (very long, or on a rounding tie).
const char* Float(const char* p, float& out);

}  // namespace ObjFastPath
}  // namespace ZARARezaz
