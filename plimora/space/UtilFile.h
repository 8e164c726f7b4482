// UtilFile: the names of the space model's folders under the app's persistent data folder and the
// paths built from them. Static; main thread (the persistent folder is the application's).
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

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
  static std::filesystem::path GetSavePathRoot(std::string_view sub);

  // The folder when it exists; else created and returned with `create`; else none.
  static std::optional<std::filesystem::path> GetSaveDirNow(bool create);
  static std::optional<std::filesystem::path> GetSubDir(const std::filesystem::path& root, std::string_view sub,
                                                        bool create);
  // P/"SpaceMap"/"03_0" to "03_2" for 0 to 2, P/"SpaceMap"/"Dwellprint": the app's own folders
  // (Utility), by the same rule; other numbers give none and create nothing.
  static std::optional<std::filesystem::path> GetTemplateHomeDir(int number, bool create);
  static std::optional<std::filesystem::path> GetDwellprintSceneDir(bool create);
  // P/"SpaceMap"/"vector", whether or not it exists; `create` makes the missing levels.
  static std::filesystem::path GetDwellprintVectorDir(bool create);
  // The folders directly under P/sub; none (logged) when P/sub does not exist.
  static std::optional<std::vector<std::filesystem::path>> GetSavedDirectories(std::string_view sub);
  // dir/"meta"/ the anchor picture, its meta file and the map meta file, when dir exists.
  static std::optional<std::filesystem::path> GetAnchorPath(const std::filesystem::path& dir);
  static std::optional<std::filesystem::path> GetAnchorMetaPath(const std::filesystem::path& dir);
  static std::optional<std::filesystem::path> GetMapMetaPath(const std::filesystem::path& dir);
};

}  // namespace ZARARezaz
