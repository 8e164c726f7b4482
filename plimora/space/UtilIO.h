// UtilIO: stores a space that is built in the scene as a scene file in its folder and builds a scene
// file back into the scene. Plain JSON ("json") without a key, the scene-file cipher ("pls") with
// one; the text goes through SceneFile both ways and is written whole (atomic replace). Static; main
// thread (it reads and builds scene objects).
//
//   ZARARezaz::SaveContext save(dir, spaceRoot, std::nullopt, nullptr);
//   std::optional<std::string> written = ZARARezaz::UtilIO::Save(save, "XRSpace");   // dir/XRSpace.json
//   auto load = std::make_shared<ZARARezaz::LoadContext>(dir, assetDir, "XRSpace.json", parent, ...);
//   bool built = ZARARezaz::UtilIO::Load(load);
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"
#include "plimora/space/LoadContext.h"

namespace ZARARezaz {

struct XRSpace;

class UtilIO {
 public:
  enum class FileType : std::int32_t { Scene = 0, Vector = 1 };
  static constexpr std::string_view RANDOM_CHARS = "0123456789abcdefghijklmnopqrstuvwxyz~!@$^*()";

  // "json" or "pls" for scenes, "svg" or "plf" for vectors (raw first); empty for another value.
  static std::string GetFileExt(FileType type, bool isRaw);
  // The written path, or none (logged) when there is nothing to save or the file cannot be written.
  static std::optional<std::string> Save(SaveContext& context, const std::string& fileName);
  static std::shared_ptr<XRSpace> serializeIndoorSpace(const std::filesystem::path& dir, const Engine::GameObject& root);
  // True when the space was built under the context's parent.
  static bool Load(const std::shared_ptr<LoadContext>& context);
  static bool IsReadableScene(std::string_view text);
  static bool IsReadableVector(std::string_view text);
  // Null when the file is missing or is no PNG or JPEG.
  static std::shared_ptr<Engine::Texture2D> LoadTextureFile(const std::filesystem::path& path);
  static std::string GetRandomWords(int length);
};

}  // namespace ZARARezaz
