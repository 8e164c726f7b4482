// TextureLoader: the texture maps of an MTL material library: PNG and JPEG through the engine's
// decoder, uncompressed true-colour TGA and DXT1/DXT5 DDS read here, and the normal-map swizzle.
// Headers are outside data: sizes are checked against the bytes there are, so a short or hostile file
// never reads past its end. Static; main thread only (textures are engine assets).
//
//   Engine::Result<std::shared_ptr<Engine::Texture2D>> tex = ZARARezaz::TextureLoader::LoadTexture(path, false);
//   if (!tex) return tex.status();          // a TGA that cannot be read ends the model's read
//   if (*tex) material->SetTexture("_MainTex", *tex);   // null: missing or unsupported file
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "engine/base/Result.h"
#include "engine/render/Texture2D.h"

namespace ZARARezaz {

class TextureLoader {
 public:
  // Null for a missing file and (logged "texture not supported : " + path) for an extension other
  // than png, jpg, dds or tga, compared in lower case. A failed TGA is a failure.
  static Engine::Result<std::shared_ptr<Engine::Texture2D>> LoadTexture(const std::filesystem::path& fn,
                                                                        bool normalMap);
  static Engine::Result<std::shared_ptr<Engine::Texture2D>> LoadTGA(const std::filesystem::path& fileName);
  // 24 or 32 bits per pixel ("TGA texture had non 32/24 bit depth." otherwise), bottom row first.
  static Engine::Result<std::shared_ptr<Engine::Texture2D>> LoadTGA(std::span<const std::uint8_t> stream);
  // Never fails: a file it cannot read logs "Error: Could not load DDS - " and the reason and gives a
  // blank 8x8 texture. The texture is named after the file.
  static std::shared_ptr<Engine::Texture2D> LoadDDSManual(const std::filesystem::path& ddsPath);
  static std::shared_ptr<Engine::Texture2D> LoadDDS(std::span<const std::uint8_t> bytes, std::string name);
  // Every pixel (r, g, b, a) becomes (g, g, b, r). Compressed textures are left as they are.
  static void SetNormalMap(Engine::Texture2D& tex);
};

}  // namespace ZARARezaz
