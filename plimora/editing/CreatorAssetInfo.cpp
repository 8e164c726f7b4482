/*
 * Turns the nullable texts of a catalogue record into a typed group, a local texture path and the
 * space model's form of the same record. Null texts are read as empty through TextOf, so a missing
 * field needs no branch of its own.
 */
#include "plimora/editing/CreatorAssetInfo.h"

#include <charconv>
#include <string_view>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/store/SafePath.h"
#include "plimora/space/CreatorAssetInfoExpansion.h"

namespace Plimora {
namespace {

// The view points into the optional's own string, so it must not outlive that text or a change to
// it.
std::string_view TextOf(const std::optional<std::string>& text) {
  return text ? std::string_view(*text) : std::string_view();
}

// From the last dot of the last path segment, dot included; the query and fragment are no part of it.
std::string_view ExtensionOf(std::string_view url) {
  url = url.substr(0, url.find_first_of("?#"));
  // Without a slash, npos + 1 wraps to 0 and the whole text is the segment. "a/b.c/tex.png?v=1.2"
  // ends up as ".png".
  const std::string_view segment = url.substr(url.find_last_of('/') + 1);
  const std::size_t dot = segment.find_last_of('.');
  return dot == std::string_view::npos ? std::string_view() : segment.substr(dot);
}

}  // namespace

AssetGroupCodes CreatorAssetInfo::AssetGroupCode() const {
  const std::string_view code = TextOf(assetGroupCode);
  if (code.empty()) return AssetGroupCodes::None;
  // Names are tried first, then a decimal number: "Trend" and "2502" both give Trend, while
  // "2502x" leaves a character unread and gives None.
  static constexpr std::pair<std::string_view, AssetGroupCodes> kNames[] = {
      {"None", AssetGroupCodes::None}, {"Avatar", AssetGroupCodes::Avatar},
      {"Trend", AssetGroupCodes::Trend}, {"Town", AssetGroupCodes::Town}};
  for (const auto& [name, group] : kNames)
    if (code == name) return group;
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), value);
  if (error != std::errc() || end != code.data() + code.size()) return AssetGroupCodes::None;
  return static_cast<AssetGroupCodes>(value);
}

std::optional<std::filesystem::path> CreatorAssetInfo::GetLocalTexturePath() const {
  const std::string_view url = TextOf(textureDownloadURL);
  if (url.empty()) return std::nullopt;
  std::string name = "Tex_";
  // A missing part keeps its underscore: group 2502, type 1, no sequence number, version 3 and a
  // .png address give "Tex_2502_1__3.png".
  for (const auto* part : {&assetGroupCode, &assetTypeCode, &assetSeqNo}) (name += TextOf(*part)) += '_';
  (name += TextOf(assetVersionNo)) += ExtensionOf(url);
  Engine::Result<std::filesystem::path> file =
      Engine::SafePath::JoinName(Engine::Application::persistentDataPath() / kFolder, name);
  if (!file) {
    Engine::Debug::LogError("[CreatorAssetInfo] refused texture file name: " + file.status().ToString());
    return std::nullopt;
  }
  return *file;
}

ZARARezaz::CreatorAssetInfoExpansion CreatorAssetInfo::ToZARARezazExpansion() const {
  return {std::string(TextOf(assetGroupCode)), std::string(TextOf(assetTypeCode)), std::string(TextOf(assetSeqNo)),
          std::string(TextOf(assetVersionNo)), std::string(TextOf(textureDownloadURL))};
}

// Texts that were null before ToZARARezazExpansion come back as empty ones.
CreatorAssetInfo CreatorAssetInfo::CreateFromZARARezazExpansion(const ZARARezaz::CreatorAssetInfoExpansion& expansion) {
  return {expansion.assetGroupCode, expansion.assetTypeCode, expansion.assetSeqNo, expansion.assetVersionNo,
          expansion.textureDownloadURL};
}

}  // namespace Plimora
