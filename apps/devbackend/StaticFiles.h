// StaticFiles: folders served for downloads under URL prefixes (bundles, media, home files).
// Names that would leave the folder ("..", absolute, empty or odd segments, links out) are refused.
// Owned by the DevBackend; thread-safe.
#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Plimora::Dev {

class StaticFiles {
public:
  enum class Outcome { NotServed, Refused, Missing, Found };
  struct Lookup {
    Outcome outcome = Outcome::NotServed;
    std::filesystem::path file;
  };

  // prefix is a path without the leading "/", e.g. "files/"; a later mount of the same prefix wins.
  void Mount(std::string prefix, std::filesystem::path folder);
  // urlPath without the leading "/", already percent-decoded.
  Lookup Find(std::string_view urlPath) const;

  static std::string ContentTypeFor(const std::filesystem::path& file);

private:
  struct Mounted {
    std::string prefix;
    std::filesystem::path folder;
  };

  static Lookup FindIn(const Mounted& m, std::string_view relative);

  mutable std::mutex mutex_;
  std::vector<Mounted> mounts_;
};

}  // namespace Plimora::Dev
