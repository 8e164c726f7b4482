#include "engine/store/SafePath.h"

#include <algorithm>
#include <cassert>
#include <string>

namespace Engine {
namespace {

Status Refuse(std::string_view why, std::string_view relative, std::size_t offset) {
  // The offending text may be user input; only its length goes into the message.
  return Status(StatusCode::InvalidArgument,
                std::string(why) + " in a path of " + std::to_string(relative.size()) + " bytes",
                SourcePosition{offset, 0, 0});
}

// Whether `inner` lies strictly below `outer`, both lexically normal.
bool StrictlyInside(const std::filesystem::path& outer, const std::filesystem::path& inner) {
  auto o = outer.begin();
  auto i = inner.begin();
  for (; o != outer.end(); ++o, ++i) {
    if (o->empty()) break;  // the trailing "" of a folder written with a final slash
    if (i == inner.end() || *o != *i) return false;
  }
  return i != inner.end() && !i->empty();
}

}  // namespace

Result<std::filesystem::path> SafePath::Join(const std::filesystem::path& folder, std::string_view relative,
                                             SubFolders subFolders) {
  assert(!folder.empty() && "a folder of our own to join to");
  if (relative.empty()) return Refuse("empty name", relative, 0);
  if (relative.front() == '/') return Refuse("absolute path", relative, 0);
  if (const auto at = relative.find('\0'); at != std::string_view::npos) return Refuse("NUL", relative, at);
  if (const auto at = relative.find('\\'); at != std::string_view::npos) return Refuse("backslash", relative, at);
  if (subFolders == SubFolders::Refused) {
    if (const auto at = relative.find('/'); at != std::string_view::npos) return Refuse("separator", relative, at);
  }

  std::filesystem::path inside;
  std::size_t start = 0;
  while (start <= relative.size()) {
    const std::size_t end = std::min(relative.find('/', start), relative.size());
    const std::string_view part = relative.substr(start, end - start);
    if (part == "..") return Refuse("\"..\" component", relative, start);
    if (!part.empty() && part != ".") inside /= std::string(part);
    start = end + 1;
  }
  if (inside.empty()) return Refuse("no name inside the folder", relative, 0);

  const std::filesystem::path base = folder.lexically_normal();
  std::filesystem::path joined = base / inside;
  // Cannot fail after the checks above; kept so that a later change to them cannot open a hole.
  if (!StrictlyInside(base, joined)) return Refuse("path outside its folder", relative, 0);
  return joined;
}

Result<std::filesystem::path> SafePath::JoinName(const std::filesystem::path& folder, std::string_view name) {
  return Join(folder, name, SubFolders::Refused);
}

}  // namespace Engine
