// GlimmetGroupCode: the resource groups a custom emoji is composed of, by their backend codes.
// Constants; any thread.
#pragma once

#include <cstdint>
#include <string_view>

namespace Plimora {

enum class GlimmetGroupCode : std::int32_t {
  Avatar = 5601,  // the avatar's animation
  Object = 5602,
  Effect = 5603,
  Background = 5604,
  Music = 5605,
  Frame = 5606,
};

// Empty for a value that is no member.
constexpr std::string_view MemberName(GlimmetGroupCode code) {
  switch (code) {
    case GlimmetGroupCode::Avatar: return "Avatar";
    case GlimmetGroupCode::Object: return "Object";
    case GlimmetGroupCode::Effect: return "Effect";
    case GlimmetGroupCode::Background: return "Background";
    case GlimmetGroupCode::Music: return "Music";
    case GlimmetGroupCode::Frame: return "Frame";
  }
  return {};
}

}  // namespace Plimora
