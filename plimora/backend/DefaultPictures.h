// DefaultPictures: the built-in pictures the app shows where a user has none of their own: the
// profile picture ("_Local/Sprites/DefaultProfileImg") and the thumbnail of an outfit saved without
// a capture ("_Local/Sprites/Avatar/MiboBoy"). Both are a generated head-and-shoulders placeholder
// on a round backdrop, made on first load. Register once at start-up; main thread only.
#pragma once

#include <memory>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"

namespace Plimora::Network {

class DefaultPictures {
 public:
  static constexpr std::string_view kProfilePath = "_Local/Sprites/DefaultProfileImg";
  static constexpr std::string_view kOutfitPath = "_Local/Sprites/Avatar/MiboBoy";

  static void Register();
  // size x size pixels, transparent outside the backdrop's circle.
  static std::shared_ptr<Engine::Texture2D> Portrait(int size, Engine::Color backdrop, Engine::Color figure);
};

}  // namespace Plimora::Network
