// AssetTypeCode: the kinds of media asset a screen shows, by their backend codes; a video-site link
// is URL. Their member names also name folders of the media cache. Constants; any thread.
#pragma once

#include <cstdint>
#include <string_view>

namespace Plimora {

enum class AssetTypeCode : std::int32_t { None = 0, Image = 791, Video = 792, PDF = 793, URL = 799 };

// Empty for a value that is no member.
constexpr std::string_view MemberName(AssetTypeCode code) {
  switch (code) {
    case AssetTypeCode::None: return "None";
    case AssetTypeCode::Image: return "Image";
    case AssetTypeCode::Video: return "Video";
    case AssetTypeCode::PDF: return "PDF";
    case AssetTypeCode::URL: return "URL";
  }
  return {};
}

}  // namespace Plimora
