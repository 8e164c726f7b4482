// ObjStatement and ObjLineReader: the statements of OBJ and MTL text, one per line, split as the
// model files were written: a line ends at "\n", "\r" or "\r\n"; it is trimmed, every pair of spaces
// becomes one in a single pass (so three spaces leave an empty component) and it is split at single
// spaces, tabs being no separators. The keyword is the first component; the data is the trimmed line
// after its first space. The reader borrows the text; single thread, the reader's.
//
//   ZARARezaz::ObjLineReader lines(text, /*skipComments=*/true);
//   for (ZARARezaz::ObjStatement s; lines.Next(s);)
//     if (s.keyword() == "v") ... s.cmps[1] ...
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Status.h"

namespace ZARARezaz {

struct ObjStatement {
  std::span<const std::string_view> cmps;  // the keyword first; never empty
  std::string_view data;
  int line = 0;            // 1-based
  std::size_t offset = 0;  // of the trimmed line's first byte in the text

  std::string_view keyword() const { return cmps[0]; }
  // Where a component starts, for failures.
  Engine::SourcePosition PositionOf(std::string_view component) const;
  Engine::Status Fail(std::string_view component, std::string message) const;
  // The failure of a statement with fewer than `count` components.
  Engine::Status TooFew(std::size_t count) const;
};

// `"text" what`, the text cut to a length fit for a message.
std::string Quoted(std::string_view text, std::string_view what);

class ObjLineReader {
 public:
  // skipComments: empty lines and lines starting with "#" (before trimming) are passed over, as in
  // OBJ files; MTL files are read without that test.
  ObjLineReader(std::string_view text, bool skipComments);
  bool Next(ObjStatement& statement);
  // Where the next line starts; a caller that read lines itself steps over them with SkipLines.
  std::size_t position() const { return pos_; }
  void SkipLines(std::size_t next, int count) {
    pos_ = next;
    line_ += count;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 0;
  bool skipComments_;
  std::vector<std::string_view> cmps_;
};

// Numbers as the files hold them: "." as the decimal point, an exponent allowed, a leading "+" and
// surrounding white space allowed; the whole component must be the number.
bool ParseObjFloat(std::string_view text, float& out);
bool ParseObjInt(std::string_view text, int& out);

}  // namespace ZARARezaz
