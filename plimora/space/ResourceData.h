// ResourceData and AnchorImageData: a file a state or an anchor shows (picture, video, model, point
// file, anchor picture), either copied beside the space ("local": `source` is a name under a folder
// of the space) or an address. `source` comes from scene files, so a local one is joined to its
// folder only through SafePath. Plain records shared by the records that hold them; main thread.
#pragma once

#include <filesystem>
#include <string>

#include "engine/base/Result.h"
#include "engine/json/JsonRecord.h"
#include "plimora/space/RecordJson.h"

namespace ZARARezaz {

struct ResourceData {
  static constexpr std::string_view LOCAL_URL_HEADER = "file://";

  bool isLocal = false;
  std::string source;

  ResourceData() = default;
  ResourceData(bool isLocal, std::string source) : isLocal(isLocal), source(std::move(source)) {}

  // Local: "file://" and the persistent "res" folder joined with `source`; otherwise `source`.
  // A local source that would leave its folder is refused.
  Engine::Result<std::string> GetURL() const;
  const std::string& GetPath() const { return source; }
  // Local: `folder`/"res" joined with `source`; otherwise `source`.
  Engine::Result<std::string> GetPath(const std::filesystem::path& folder) const;
  // "local:{0} source:{1} url:{2}" (an empty url when refused).
  std::string ToString() const;
};
PLIMORA_JSON_RECORD(ResourceData, isLocal, source)

struct AnchorImageData {
  static constexpr std::string_view LOCAL_URL_HEADER = "file://";

  bool isLocal = false;
  std::string source;
  float width = 0;
  float height = 0;
  float depth = 0;

  AnchorImageData() = default;
  AnchorImageData(bool isLocal, std::string source, float width, float height, float depth)
      : isLocal(isLocal), source(std::move(source)), width(width), height(height), depth(depth) {}

  // As ResourceData's, with the "meta" folder.
  Engine::Result<std::string> GetURL() const;
  Engine::Result<std::string> GetPath(const std::filesystem::path& folder) const;
  // "local:{0} source:{1} width:{2} height:{3} depth:{4} url:{5}".
  std::string ToString() const;
};
PLIMORA_JSON_RECORD(AnchorImageData, isLocal, source, width, height, depth)

}  // namespace ZARARezaz
