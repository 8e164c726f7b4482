/*
 * Converts a space to scene text and back, choosing between plain JSON and the cipher. Writing
 * decides by whether the key is empty, reading by the look of the text.
 */
#include "plimora/space/SceneFile.h"

#include "engine/json/Json.h"
#include "plimora/space/UtilEncryption.h"

namespace ZARARezaz {

bool SceneFile::IsReadableScene(std::string_view text) {
  constexpr std::size_t kHead = 30;
  return text.size() >= kHead && text.substr(0, kHead).find(SDKInfo::NAME) != std::string_view::npos;
}

std::string SceneFile::ToJson(const XRSpace& space) { return Engine::Json::ToJson(space); }

Engine::Result<XRSpace> SceneFile::FromJson(std::string_view text) { return Engine::Json::FromJson<XRSpace>(text); }

std::string SceneFile::ToText(const XRSpace& space, std::string_view key) {
  std::string json = ToJson(space);
  return key.empty() ? json : UtilEncryption::EncryptPython(json, key);
}

Engine::Result<XRSpace> SceneFile::FromText(std::string_view text, std::optional<std::string_view> key) {
  // Tested before the key, so plain text loads even when a key is given.
  if (IsReadableScene(text)) return FromJson(text);
  if (!key) return Engine::Status(Engine::StatusCode::Malformed, "warning to load: wrong form");
  Engine::Result<std::string> plain = UtilEncryption::DecryptPython(text, *key);
  // A decryption failure keeps its own status; decrypted text that is not a valid scene fails in
  // FromJson instead.
  if (!plain) return plain.status();
  return FromJson(*plain);
}

}  // namespace ZARARezaz
