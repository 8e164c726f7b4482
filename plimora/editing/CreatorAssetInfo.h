// CreatorAssetInfo: the reference of a catalogue item (home furniture, town prop, avatar item) to
// its creator texture on the backend. Every text may be null. A plain record shared by the records
// that hold it; main thread.
//
//   std::optional<std::filesystem::path> file = info.GetLocalTexturePath();   // one file per version
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/json/JsonRecord.h"
#include "plimora/editing/AssetGroupCodes.h"

namespace ZARARezaz {
struct CreatorAssetInfoExpansion;
}

namespace Plimora {

struct CreatorAssetInfo {
  static constexpr const char* kFolder = "CreateorAssets";

  std::optional<std::string> assetGroupCode;
  std::optional<std::string> assetTypeCode;
  std::optional<std::string> assetSeqNo;
  std::optional<std::string> assetVersionNo;
  std::optional<std::string> textureDownloadURL;

  // None for a null or empty code and for text that names no group (a decimal value or a member name).
  AssetGroupCodes AssetGroupCode() const;
  // "<persistent data>/CreateorAssets/Tex_{group}_{type}_{seq}_{ver}{ext}", the extension taken from
  // the address's last path segment; null without an address, and for parts that would leave the
  // folder (logged).
  std::optional<std::filesystem::path> GetLocalTexturePath() const;

  // A null text becomes empty there: the space model keeps plain texts.
  ZARARezaz::CreatorAssetInfoExpansion ToZARARezazExpansion() const;
  static CreatorAssetInfo CreateFromZARARezazExpansion(const ZARARezaz::CreatorAssetInfoExpansion& expansion);
};
PLIMORA_JSON_RECORD(CreatorAssetInfo, assetGroupCode, assetTypeCode, assetSeqNo, assetVersionNo, textureDownloadURL)

}  // namespace Plimora
