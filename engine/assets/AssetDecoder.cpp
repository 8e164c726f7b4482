/*
 * Turns a kind and a run of bytes into a named engine object, and maps kinds to and from manifest
 * names and file extensions through constant tables. Decode switches on the kind and either calls
 * a reader from another module or a local function, which for JSON formats parses into a plain
 * Wire struct, checks the values and only then builds the object. The result is a shared pointer
 * to Object whatever the concrete type, or a Status on failure. Sprites and the two controller
 * kinds also use the resolver to reach other assets. Nothing is kept between calls.
 */
#include "engine/assets/AssetDecoder.h"

#include "engine/assets/AssetPath.h"
#include "engine/assets/DataAssetTypes.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioCodec.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/json/Json.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace Engine {
namespace {

struct NamedKind {
  AssetKind kind;
  std::string_view name;
};
// KindNamed and NameOf read this in opposite directions, so a kind or a name may appear once only;
// a new AssetKind needs a row here, or NameOf gives an empty text for it.
constexpr NamedKind kKinds[] = {
    {AssetKind::Image, "image"},
    {AssetKind::Audio, "audio"},
    {AssetKind::Text, "text"},
    {AssetKind::Data, "data"},
    {AssetKind::Animation, "animation"},
    {AssetKind::Controller, "controller"},
    {AssetKind::OverrideController, "overrideController"},
    {AssetKind::RenderTexture, "renderTexture"},
    {AssetKind::Sprite, "sprite"},
};

struct Extension {
  std::string_view ext;
  AssetKind kind;
};
// Each extension starts with its dot, which keeps suffixes apart: "walk.overridecontroller" does
// not end in ".controller", so the order of the rows does not matter.
constexpr Extension kExtensions[] = {
    {".png", AssetKind::Image}, {".jpg", AssetKind::Image},  {".jpeg", AssetKind::Image}, {".wav", AssetKind::Audio},
    {".ogg", AssetKind::Audio}, {".mp3", AssetKind::Audio},  {".asset", AssetKind::Data}, {".txt", AssetKind::Text},
    {".json", AssetKind::Text}, {".bytes", AssetKind::Text}, {".csv", AssetKind::Text},   {".xml", AssetKind::Text},
    {".bvh", AssetKind::Text},  {".obj", AssetKind::Text},
    // Keys are lower case, so are these.
    {".anim", AssetKind::Animation}, {".controller", AssetKind::Controller},
    {".overridecontroller", AssetKind::OverrideController}, {".rendertexture", AssetKind::RenderTexture},
    {".sprite", AssetKind::Sprite},
};

Result<std::shared_ptr<Object>> DecodeImage(ByteSpan bytes, std::string name) {
  // The 2 by 2 size is a placeholder; a loaded image brings its own size, which DecodeSprite later
  // reads to check a rect.
  auto texture = std::make_shared<Texture2D>(2, 2);
  if (!texture->LoadImage(bytes)) return Status(StatusCode::Malformed, "not a PNG or JPEG image");
  texture->SetName(std::move(name));
  return std::shared_ptr<Object>(std::move(texture));
}

// A field missing from the JSON keeps the value given here; width and height are marked Required
// below, so their zeros do not stand in for a missing size.
struct WireRenderTexture {
  int width = 0, height = 0, depth = 0;
  std::string format = "Default", wrapMode = "Repeat", filterMode = "Bilinear";
  int anisoLevel = 1;
};
constexpr auto JsonFields(JsonTag<WireRenderTexture>) {
  return std::tuple{JsonField("width", &WireRenderTexture::width, JsonPresence::Required),
                    JsonField("height", &WireRenderTexture::height, JsonPresence::Required),
                    JsonField("depth", &WireRenderTexture::depth), JsonField("format", &WireRenderTexture::format),
                    JsonField("wrapMode", &WireRenderTexture::wrapMode),
                    JsonField("filterMode", &WireRenderTexture::filterMode),
                    JsonField("anisoLevel", &WireRenderTexture::anisoLevel)};
}

template <class E>
struct Option {
  std::string_view name;
  E value;
};
constexpr Option<RenderTextureFormat> kFormats[] = {
    {"ARGB32", RenderTextureFormat::ARGB32},   {"Depth", RenderTextureFormat::Depth},
    {"ARGBHalf", RenderTextureFormat::ARGBHalf}, {"Default", RenderTextureFormat::Default},
    {"DefaultHDR", RenderTextureFormat::DefaultHDR}, {"R8", RenderTextureFormat::R8}};
constexpr Option<TextureWrapMode> kDecoderWrapModes[] = {{"Repeat", TextureWrapMode::Repeat}, {"Clamp", TextureWrapMode::Clamp},
                                                  {"Mirror", TextureWrapMode::Mirror},
                                                  {"MirrorOnce", TextureWrapMode::MirrorOnce}};
constexpr Option<FilterMode> kFilterModes[] = {
    {"Point", FilterMode::Point}, {"Bilinear", FilterMode::Bilinear}, {"Trilinear", FilterMode::Trilinear}};

// Matches exactly, case included: "Clamp" is found, "clamp" is not. On a miss out is left as it
// was, so a caller must test the result before reading it.
template <class E, std::size_t N>
bool Pick(const Option<E> (&table)[N], std::string_view name, E& out) {
  for (const Option<E>& o : table)
    if (o.name == name) return out = o.value, true;
  return false;
}

Result<std::shared_ptr<Object>> DecodeRenderTexture(ByteSpan bytes, std::string name) {
  auto wire = Json::FromJson<WireRenderTexture>(AsText(bytes));
  if (!wire) return Status(StatusCode::Malformed, wire.status().ToString());
  // Checked before the texture is made, so a size of 0 or one past kMaxSize does not reach the
  // constructor.
  if (wire->width < 1 || wire->height < 1 || wire->width > Texture::kMaxSize || wire->height > Texture::kMaxSize)
    return Status(StatusCode::OutOfRange, "a render texture is 1 to " + std::to_string(Texture::kMaxSize) + " pixels a side");
  RenderTextureFormat format;
  TextureWrapMode wrap;
  FilterMode filter;
  if (!Pick(kFormats, wire->format, format)) return Status(StatusCode::Malformed, "no render texture format '" + wire->format + "'");
  if (!Pick(kDecoderWrapModes, wire->wrapMode, wrap)) return Status(StatusCode::Malformed, "no wrap mode '" + wire->wrapMode + "'");
  if (!Pick(kFilterModes, wire->filterMode, filter))
    return Status(StatusCode::Malformed, "no filter mode '" + wire->filterMode + "'");
  auto texture = std::make_shared<RenderTexture>(wire->width, wire->height, wire->depth, format);
  texture->SetName(std::move(name));
  texture->SetWrapMode(wrap);
  texture->SetFilterMode(filter);
  texture->SetAnisoLevel(wire->anisoLevel);
  return std::shared_ptr<Object>(std::move(texture));
}

struct WireSprite {
  std::string texture;
  std::vector<float> rect, border;
};
constexpr auto JsonFields(JsonTag<WireSprite>) {
  return std::tuple{JsonField("texture", &WireSprite::texture, JsonPresence::Required),
                    JsonField("rect", &WireSprite::rect, JsonPresence::Required), JsonField("border", &WireSprite::border)};
}

Result<std::shared_ptr<Object>> DecodeSprite(ByteSpan bytes, std::string name, const AssetResolver& resolve) {
  auto wire = Json::FromJson<WireSprite>(AsText(bytes));
  if (!wire) return Status(StatusCode::Malformed, wire.status().ToString());
  // An absent and an empty border both mean none; a border of three numbers is refused, as is a
  // rect of any count but four. The indexing below relies on this.
  if (wire->rect.size() != 4 || (!wire->border.empty() && wire->border.size() != 4))
    return Status(StatusCode::Malformed, "a sprite's rect and border have four numbers each");
  // No resolver, a name that resolves to null and an asset that is not a Texture2D all end as null
  // here, and so as the same NotFound.
  auto texture = resolve ? std::dynamic_pointer_cast<Texture2D>(resolve(wire->texture)) : nullptr;
  if (!texture) return Status(StatusCode::NotFound, "no image '" + wire->texture + "' for the sprite");
  const Rect rect(wire->rect[0], wire->rect[1], wire->rect[2], wire->rect[3]);
  // Touching the edge is allowed, crossing it is not. On an image 8 pixels wide, x 4 with width 4
  // ends at 8 and passes; x 6 with width 4 ends at 10 and is OutOfRange.
  if (rect.width <= 0 || rect.height <= 0 || rect.x < 0 || rect.y < 0 || rect.xMax() > static_cast<float>(texture->width()) ||
      rect.yMax() > static_cast<float>(texture->height()))
    return Status(StatusCode::OutOfRange, "the sprite's rect lies outside '" + wire->texture + "'");
  const Vector4 border = wire->border.empty() ? Vector4::zero()
                                              : Vector4(wire->border[0], wire->border[1], wire->border[2], wire->border[3]);
  auto sprite = Sprite::Create(texture, rect, Vector2(0.5f, 0.5f), 100.0f, border);
  if (!sprite) return Status(StatusCode::InvalidArgument, "the sprite cannot be made");
  sprite->SetName(std::move(name));
  return std::shared_ptr<Object>(std::move(sprite));
}

// Widens a reader's typed result to the Object pointer that Decode returns, passing a failure's
// status through unchanged.
template <class T>
Result<std::shared_ptr<Object>> AsObject(Result<std::shared_ptr<T>> read) {
  if (!read) return read.status();
  return std::shared_ptr<Object>(std::move(*read));
}

}  // namespace

// Names compare with case, unlike extensions: "renderTexture" is a kind, "rendertexture" is not.
std::optional<AssetKind> AssetDecoder::KindNamed(std::string_view name) {
  for (const NamedKind& k : kKinds)
    if (k.name == name) return k.kind;
  return std::nullopt;
}

std::string_view AssetDecoder::NameOf(AssetKind kind) {
  for (const NamedKind& k : kKinds)
    if (k.kind == kind) return k.name;
  return "";
}

std::optional<AssetKind> AssetDecoder::KindOfFile(std::string_view fileName) {
  // Only the last part counts, so a dot in a folder name gives no kind, and a name that is nothing
  // but an extension has none either: "UI/Icon.PNG" folds to "icon.png" and is an Image, "ui/.png"
  // gives nullopt.
  const std::string key = AssetPath::Key(AssetPath::LastPart(fileName));
  for (const Extension& e : kExtensions)
    if (key.size() > e.ext.size() && key.ends_with(e.ext)) return e.kind;
  return std::nullopt;
}

Result<std::shared_ptr<Object>> AssetDecoder::Decode(AssetKind kind, ByteSpan bytes, std::string name,
                                                     const AssetResolver& resolve) {
  switch (kind) {
    case AssetKind::Image:
      return DecodeImage(bytes, std::move(name));
    case AssetKind::Audio: {
      auto clip = AudioCodec::Decode(bytes, std::move(name));
      if (!clip) return clip.status();
      return std::shared_ptr<Object>(std::move(*clip));
    }
    case AssetKind::Text:
      // Copies the bytes, so the asset does not depend on the caller's buffer after this call.
      return std::shared_ptr<Object>(std::make_shared<TextAsset>(std::move(name), Bytes(bytes.begin(), bytes.end())));
    case AssetKind::Data: {
      auto data = DataAssetTypes::Read(AsText(bytes), std::move(name));
      if (!data) return data.status();
      return std::shared_ptr<Object>(std::move(*data));
    }
    case AssetKind::Animation:
      return AsObject(AnimationAssetFile::ReadClip(AsText(bytes), std::move(name)));
    case AssetKind::Controller:
      return AsObject(AnimationAssetFile::ReadController(AsText(bytes), std::move(name), resolve));
    case AssetKind::OverrideController:
      return AsObject(AnimationAssetFile::ReadOverrideController(AsText(bytes), std::move(name), resolve));
    case AssetKind::RenderTexture:
      return DecodeRenderTexture(bytes, std::move(name));
    case AssetKind::Sprite:
      return DecodeSprite(bytes, std::move(name), resolve);
  }
  // Every enumerator returns above, so only a value cast from outside the enum gets here.
  return Status(StatusCode::Internal, "unknown asset kind");
}

// The texture is read for its size, so it must not be null.
std::shared_ptr<Sprite> AssetDecoder::WholeSprite(const std::shared_ptr<Texture2D>& texture) {
  return Sprite::Create(texture, Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
                        Vector2(0.5f, 0.5f));
}

}  // namespace Engine
