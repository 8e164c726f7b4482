// SceneFile: the text of a space scene file, both ways: the compact JSON of an XRSpace (fields in
// declaration order, typed lists per kind, absent records as zero-valued ones), plain or encrypted
// with the scene-file cipher. The key is the caller's configuration. Stateless; main thread (the
// records are the model's).
//
//   std::string text = ZARARezaz::SceneFile::ToText(space, key);           // Base64 when key is set
//   Engine::Result<ZARARezaz::XRSpace> back = ZARARezaz::SceneFile::FromText(text, key);
//   if (!back) Engine::Debug::LogWarning("[Space] " + back.status().ToString());
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Result.h"
#include "plimora/space/XRSpace.h"

namespace ZARARezaz {

class SceneFile {
 public:
  // The plain-text test: at least 30 characters, the model name within the first 30.
  static bool IsReadableScene(std::string_view text);

  static std::string ToJson(const XRSpace& space);
  // Keys in any order, unknown ones ignored, missing ones at the record's defaults; text of another
  // shape fails with its place.
  static Engine::Result<XRSpace> FromJson(std::string_view text);

  // The JSON, encrypted when the key is not empty.
  static std::string ToText(const XRSpace& space, std::string_view key);
  // Readable text is parsed as it is; other text is decrypted with the key (an empty key too) and
  // then parsed; without a key it is refused as "wrong form".
  static Engine::Result<XRSpace> FromText(std::string_view text, std::optional<std::string_view> key);
};

}  // namespace ZARARezaz
