// UtilFile: the names of the space model's folders under the app's persistent data folder and the
// paths built from them. Static; main thread (the persistent folder is the application's).
#pragma once

#include <filesystem>
#include <string_view>

namespace ZARARezaz {

class UtilFile {
 public:
  static constexpr std::string_view PATH_ASSET_BUNDLE = "AssetBundles";
  static constexpr std::string_view PATH_SAVE_ROOT = "SpaceMap";
  static constexpr std::string_view PATH_DWELLPRINT = "Dwellprint";
  static constexpr std::string_view PATH_TEMPLATE_APT = "03_0";
  static constexpr std::string_view PATH_TEMPLATE_TOVAL = "03_1";
  static constexpr std::string_view PATH_TEMPLATE_QRV = "03_2";
  static constexpr std::string_view PATH_VECTOR = "vector";
  static constexpr std::string_view DATE_TIME_FORMAT = "yyyy-MM-dd_HH-mm-ss";
  static constexpr std::string_view PATH_META = "meta";
  static constexpr std::string_view PATH_MODEL = "model";
  static constexpr std::string_view PATH_TEXTURE = "texture";
  static constexpr std::string_view PATH_RESOURCE = "res";
  static constexpr std::string_view FILE_ANCHOR_IMAGE = "AnchorImage.jpg";
  static constexpr std::string_view FILE_ANCHOR_IMAGE_META = "AnchorImage.json";
  static constexpr std::string_view FILE_MAP_META = "Map.json";

  // P/"AssetBundles", P/"meta" and P/"res", P being the persistent data folder.
  static std::filesystem::path GetAssetBundlePath();
  static std::filesystem::path GetMetaPath();
  static std::filesystem::path GetResPath();
};

}  // namespace ZARARezaz
