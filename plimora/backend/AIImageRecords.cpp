/*
 * Turns the Base64 text of a generated image into a texture, decoding it again on each call, so a
 * caller that needs it repeatedly should keep the result.
 */
#include "plimora/backend/AIImageRecords.h"

#include "engine/crypto/Base64.h"
#include "engine/render/Texture2D.h"

namespace Plimora::Network {

std::shared_ptr<Engine::Texture2D> AIImageData::imageData() const {
  if (!data || data->empty()) return nullptr;
  Engine::Result<Engine::Bytes> bytes = Engine::Base64::Decode(*data);
  if (!bytes) return nullptr;
  auto texture = std::make_shared<Engine::Texture2D>(768, 512, Engine::TextureFormat::RGBA32, false);
  texture->LoadImage(*bytes);
  return texture;
}

}  // namespace Plimora::Network
