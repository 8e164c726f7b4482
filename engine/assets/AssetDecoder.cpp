#include "engine/assets/AssetDecoder.h"

#include "engine/assets/AssetPath.h"
#include "engine/assets/DataAssetTypes.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioCodec.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace Engine {
namespace {

struct Named {
  AssetKind kind;
  std::string_view name;
};
constexpr Named kKinds[] = {
    {AssetKind::Image, "image"}, {AssetKind::Audio, "audio"}, {AssetKind::Text, "text"}, {AssetKind::Data, "data"}};

struct Extension {
  std::string_view ext;
  AssetKind kind;
};
constexpr Extension kExtensions[] = {
    {".png", AssetKind::Image}, {".jpg", AssetKind::Image},  {".jpeg", AssetKind::Image}, {".wav", AssetKind::Audio},
    {".ogg", AssetKind::Audio}, {".mp3", AssetKind::Audio},  {".asset", AssetKind::Data}, {".txt", AssetKind::Text},
    {".json", AssetKind::Text}, {".bytes", AssetKind::Text}, {".csv", AssetKind::Text},   {".xml", AssetKind::Text},
    {".bvh", AssetKind::Text},  {".obj", AssetKind::Text},
};

Result<std::shared_ptr<Object>> DecodeImage(ByteSpan bytes, std::string name) {
  auto texture = std::make_shared<Texture2D>(2, 2);
  if (!texture->LoadImage(bytes)) return Status(StatusCode::Malformed, "not a PNG or JPEG image");
  texture->SetName(std::move(name));
  return std::shared_ptr<Object>(std::move(texture));
}

}  // namespace

std::optional<AssetKind> AssetDecoder::KindNamed(std::string_view name) {
  for (const Named& k : kKinds)
    if (k.name == name) return k.kind;
  return std::nullopt;
}

std::string_view AssetDecoder::NameOf(AssetKind kind) {
  for (const Named& k : kKinds)
    if (k.kind == kind) return k.name;
  return "";
}

std::optional<AssetKind> AssetDecoder::KindOfFile(std::string_view fileName) {
  const std::string key = AssetPath::Key(AssetPath::LastPart(fileName));
  for (const Extension& e : kExtensions)
    if (key.size() > e.ext.size() && key.ends_with(e.ext)) return e.kind;
  return std::nullopt;
}

Result<std::shared_ptr<Object>> AssetDecoder::Decode(AssetKind kind, ByteSpan bytes, std::string name) {
  switch (kind) {
    case AssetKind::Image:
      return DecodeImage(bytes, std::move(name));
    case AssetKind::Audio: {
      auto clip = AudioCodec::Decode(bytes, std::move(name));
      if (!clip) return clip.status();
      return std::shared_ptr<Object>(std::move(*clip));
    }
    case AssetKind::Text:
      return std::shared_ptr<Object>(std::make_shared<TextAsset>(std::move(name), Bytes(bytes.begin(), bytes.end())));
    case AssetKind::Data: {
      auto data = DataAssetTypes::Read(AsText(bytes), std::move(name));
      if (!data) return data.status();
      return std::shared_ptr<Object>(std::move(*data));
    }
  }
  return Status(StatusCode::Internal, "unknown asset kind");
}

std::shared_ptr<Sprite> AssetDecoder::WholeSprite(const std::shared_ptr<Texture2D>& texture) {
  return Sprite::Create(texture, Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
                        Vector2(0.5f, 0.5f));
}

}  // namespace Engine
