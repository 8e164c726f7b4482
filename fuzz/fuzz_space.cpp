// The scene-file reader: any text, plain or (with the first byte choosing) decrypted with a key,
// reads into a space or fails; plain JSON reads in place to what its tree reads to; a space that
// reads is written so that reading that text back gives the same text.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/Json.h"
#include "fuzz/FuzzCheck.h"
#include "plimora/space/SceneFile.h"

namespace {

std::string Outcome(const Engine::Result<ZARARezaz::XRSpace>& r) {
  return r ? ZARARezaz::SceneFile::ToJson(*r) : r.status().ToString();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzCheck::Quiet();
  if (size == 0) return 0;
  const bool withKey = (data[0] & 1) != 0;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::optional<std::string_view> key = withKey ? std::optional<std::string_view>("fuzz-key-16chars") : std::nullopt;
  if (!withKey) {
    Engine::Result<Engine::JsonValue> tree = Engine::Json::Parse(text);
    if (tree) {
      FuzzCheck::Require(Outcome(ZARARezaz::SceneFile::FromJson(text)) ==
                             Outcome(Engine::Json::FromValue<ZARARezaz::XRSpace>(*tree)),
                         "a space reads alike in place and through a tree");
    }
  }
  Engine::Result<ZARARezaz::XRSpace> space = ZARARezaz::SceneFile::FromText(text, key);
  if (!space) return 0;
  const std::string once = ZARARezaz::SceneFile::ToJson(*space);
  Engine::Result<ZARARezaz::XRSpace> again = ZARARezaz::SceneFile::FromJson(once);
  FuzzCheck::Require(again.ok(), "a written space reads");
  FuzzCheck::Require(ZARARezaz::SceneFile::ToJson(*again) == once, "writing is stable");
  return 0;
}
