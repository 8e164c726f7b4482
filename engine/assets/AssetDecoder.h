// AssetDecoder: turns the bytes of a packaged file into its asset: images (PNG, JPEG) into
// Texture2D, sounds (WAV, OGG, MP3) into AudioClip, texts into TextAsset, data files into a
// DataAsset of their registered type, animation files into clips, controllers and override
// controllers (see AnimationAssetFile), render-texture files
// ({"width", "height", "depth", "format", "wrapMode", "filterMode", "anisoLevel"}) into a
// RenderTexture, and sprite files ({"texture", "rect": [x, y, w, h], "border": [l, b, r, t]}, in
// pixels from the lower left, the texture an image of the same bundle) into a Sprite of an atlas;
// and makes the sprite that covers a whole texture. Bytes that do not decode are a
// Status. Engine internals of engine/assets; main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/AnimationAssetFile.h"
#include "engine/base/Bytes.h"
#include "engine/base/Result.h"
#include "engine/core/Object.h"

namespace Engine {

class Sprite;
class Texture2D;

enum class AssetKind { Image, Audio, Text, Data, Animation, Controller, OverrideController, RenderTexture, Sprite };

class AssetDecoder {
 public:
  // "image", "audio", "text", "data", "animation", "controller", "overrideController",
  // "renderTexture", "sprite" (the names bundle manifests use).
  static std::optional<AssetKind> KindNamed(std::string_view name);
  static std::string_view NameOf(AssetKind kind);
  // The kind a file's extension stands for: .png .jpg .jpeg, .wav .ogg .mp3, .asset, .anim,
  // .controller, .overrideController, .renderTexture, .sprite, and .txt .json .bytes .csv .xml .bvh .obj
  // for texts.
  static std::optional<AssetKind> KindOfFile(std::string_view fileName);

  // resolve finds the assets a controller names (its clips, the controller it overrides) and a
  // sprite's texture.
  static Result<std::shared_ptr<Object>> Decode(AssetKind kind, ByteSpan bytes, std::string name,
                                                const AssetResolver& resolve = {});
  // A sprite over the whole texture, pivot in the middle, 100 pixels per unit.
  static std::shared_ptr<Sprite> WholeSprite(const std::shared_ptr<Texture2D>& texture);
};

}  // namespace Engine
