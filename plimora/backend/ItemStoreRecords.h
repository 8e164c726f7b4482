// The records of the item store requests: the stores, one page of a store's content assets, one page
// of the assets the user owns (the second version carries the placement flags the decorate panels
// read, each "Y" or "N"), and the download record of one asset. Codes are the server's texts, passed
// through. Paging fields count pages from 1. Plain records read by the JSON reader; any thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "plimora/backend/OptionalText.h"

namespace Plimora::Network {

// Requests: only the fields their operation names are sent.
struct ReqGetListByPage {
  std::int32_t itemStoreSeqNo = 0;  // not sent: the server knows which store holds its templates
  // The default 0 names no page, since pages count from 1; set this and itemCountPage before the
  // request goes out.
  std::int32_t pageNo = 0;
  std::int32_t itemCountPage = 0;
};

struct ReqGetItemStoreContentAssetListByPage {
  std::int32_t itemStoreSeqNo = 0;
  // A plain string, unlike the codes in the replies: a request can hold an empty code but not a
  // null one.
  std::string assetGroupCode;
  std::string assetTypeCode;
  std::int32_t pageNo = 0;
  std::int32_t itemCountPage = 0;
};

// Carries no store number, unlike the store page request above: owned assets are asked for by
// group and type alone.
struct ReqGetMyContentAssetListByPage {
  std::string assetGroupCode;
  std::string assetTypeCode;
  std::int32_t pageNo = 0;
  std::int32_t itemCountPage = 0;
};

// Names one asset by group, type and number, so it has no paging fields.
struct ReqGetAndDownloadItemStoreContentAsset {
  std::string assetGroupCode;
  std::string assetTypeCode;
  std::int32_t assetSeqNo = 0;
};

// Texts are OptionalText, which keeps a null apart from an empty text; the number has no such
// state, and 0 is also its value before anything is read.
struct ItemStore {
  std::int32_t itemStoreSeqNo = 0;
  OptionalText itemStoreName;
  OptionalText itemStoreMakerTypeCode;
  OptionalText itemStoreMakerTypeCodeName;
  OptionalText itemStoreTypeCode;
  OptionalText itemStoreTypeCodeName;
  OptionalText itemStoreImageFilePath;
  OptionalText itemStoreUrlPath;
};
// A member must be named here as well as declared to take part in the JSON. The names serve as the
// JSON keys, so renaming a member changes what is read.
PLIMORA_JSON_RECORD(ItemStore, itemStoreSeqNo, itemStoreName, itemStoreMakerTypeCode, itemStoreMakerTypeCodeName,
                    itemStoreTypeCode, itemStoreTypeCodeName, itemStoreImageFilePath, itemStoreUrlPath)

struct ItemStoreList {
  std::vector<ItemStore> itemStore;

  // The first store of that number, or null. The server's list may repeat a number; the first
  // entry is the one the shop shows.
  const ItemStore* GetItemStore(std::int32_t itemStoreSeqNo) const {
    // Scans from the front and stops at the first match: with the numbers 7, 3, 7, a search for 7
    // returns the entry at index 0. The pointer leads into itemStore, so it dangles once the list
    // is destroyed or the vector reallocates; do not keep it across a reload.
    for (const ItemStore& store : itemStore) {
      if (store.itemStoreSeqNo == itemStoreSeqNo) return &store;
    }
    // Also the answer for an empty list, so callers must test the pointer before use.
    return nullptr;
  }
};
PLIMORA_JSON_RECORD(ItemStoreList, itemStore)

// The bundle files of an asset, one per platform (size and address), stand at one place in each
// record that has them, in this order.
#define PLIMORA_PLATFORM_FILE_FIELDS_                                                                       \
  OptionalText assetAosFileSize;                                                                            \
  OptionalText assetAosFilePath;                                                                            \
  OptionalText assetIosFileSize;                                                                            \
  OptionalText assetIosFilePath;                                                                            \
  OptionalText assetWinFileSize;                                                                            \
  OptionalText assetWinFilePath;                                                                            \
  OptionalText assetWglFileSize;                                                                            \
  OptionalText assetWglFilePath;
#define PLIMORA_PLATFORM_FILE_NAMES_                                                                          \
  assetAosFileSize, assetAosFilePath, assetIosFileSize, assetIosFilePath, assetWinFileSize, assetWinFilePath, \
      assetWglFileSize, assetWglFilePath

struct ResGetItemStoreContentAssetListByPage {
  // Three page records have a nested PurchaseAsset, and they are unrelated types with different
  // fields and key spellings. Code written for one does not carry over to another unchanged.
  struct PurchaseAsset {
    std::int32_t assetSeqNo = 0;
    OptionalText assetPriceTypeCode;
    OptionalText assetPriceTypeCodeName;
    std::int32_t assetPriceMCoin = 0;
    OptionalText assetUrlPath;
    OptionalText assetName;
    // Declares eight members. The macro ends with its own semicolon, so none follows here.
    PLIMORA_PLATFORM_FILE_FIELDS_
    OptionalText assetImageFilePath;
    OptionalText assetStatusCode;
    OptionalText assetStatusCodeName;
    OptionalText assetDescriptionContent;
    std::int32_t assetVersionNo = 0;
    OptionalText assetHashConten;  // the backend's spelling
    std::int32_t registrationUserSeqNo = 0;
    OptionalText registrationUserNickName;
    OptionalText registrationUserPrpfileImageFilePath;  // the backend's spelling
    // Text, although purchaseAssetsYn below has the same suffix and is a bool. Compare the text
    // itself: an OptionalText that holds "N" still counts as present.
    OptionalText assetNewItemYn;
    OptionalText assetTagTypeCode;
    OptionalText assetTagTypeCodeName;
    OptionalText CreatorTextureFilePath;  // capital C in this record only
    bool purchaseAssetsYn = false;        // a JSON boolean: already owned
  };

  std::int32_t itemStoreSeqNo = 0;
  OptionalText itemStoreName;
  OptionalText itemStoreMakerTypeCode;
  OptionalText itemStoreMakerTypeCodeName;
  OptionalText itemStoreImageFilePath;
  OptionalText itemStoreUrlPath;
  // From here to assetListCount the fields repeat those of OwnedAssetPageHead, with which this
  // record shares no base; a change to the common page fields has to be made in both places.
  OptionalText assetGroupCode;
  OptionalText assetGroupCodeName;
  OptionalText assetTypeCode;
  OptionalText assetTypeCodeName;
  std::int32_t totalItemCount = 0;
  std::int32_t totalPageCount = 0;
  std::int32_t itemCountPage = 0;
  std::int32_t pageNo = 0;
  // Read as sent and not tied to the list by anything here, so loop over purchaseAssetsList by its
  // own size.
  std::int32_t assetListCount = 0;
  std::vector<PurchaseAsset> purchaseAssetsList;
};
// The nested type is spelled with its outer struct because the macro stands at namespace scope.
// PLIMORA_PLATFORM_FILE_NAMES_ supplies the eight names that match the field macro, so a platform
// added to one macro must be added to the other.
PLIMORA_JSON_RECORD(ResGetItemStoreContentAssetListByPage::PurchaseAsset, assetSeqNo, assetPriceTypeCode,
                    assetPriceTypeCodeName, assetPriceMCoin, assetUrlPath, assetName, PLIMORA_PLATFORM_FILE_NAMES_,
                    assetImageFilePath, assetStatusCode, assetStatusCodeName, assetDescriptionContent, assetVersionNo,
                    assetHashConten, registrationUserSeqNo, registrationUserNickName,
                    registrationUserPrpfileImageFilePath, assetNewItemYn, assetTagTypeCode, assetTagTypeCodeName,
                    CreatorTextureFilePath, purchaseAssetsYn)
PLIMORA_JSON_RECORD(ResGetItemStoreContentAssetListByPage, itemStoreSeqNo, itemStoreName, itemStoreMakerTypeCode,
                    itemStoreMakerTypeCodeName, itemStoreImageFilePath, itemStoreUrlPath, assetGroupCode,
                    assetGroupCodeName, assetTypeCode, assetTypeCodeName, totalItemCount, totalPageCount,
                    itemCountPage, pageNo, assetListCount, purchaseAssetsList)

// What both versions of the owned-asset page carry before their entries.
struct OwnedAssetPageHead {
  OptionalText assetGroupCode;
  OptionalText assetGroupCodeName;
  OptionalText assetTypeCode;
  OptionalText assetTypeCodeName;
  std::int32_t totalItemCount = 0;
  std::int32_t totalPageCount = 0;
  std::int32_t itemCountPage = 0;
  std::int32_t pageNo = 0;
  std::int32_t assetListCount = 0;
};
// Registered by itself because both owned-asset pages name it as their base and then list just
// purchaseAssetsList. A new head field is declared and named here once.
PLIMORA_JSON_RECORD(OwnedAssetPageHead, assetGroupCode, assetGroupCodeName, assetTypeCode, assetTypeCodeName,
                    totalItemCount, totalPageCount, itemCountPage, pageNo, assetListCount)

struct ResGetMyContentAssetListByPage : OwnedAssetPageHead {
  // Has no number of its own; the entry that holds it carries that as materialAssetSeqNo.
  struct MaterialAsset {
    OptionalText assetName;
    PLIMORA_PLATFORM_FILE_FIELDS_
    OptionalText assetImageFilePath;
    OptionalText assetDescriptionContent;
    std::int32_t assetVersionNo = 0;
    OptionalText assetHashConten;
  };
  struct PurchaseAsset {
    std::int32_t assetSeqNo = 0;
    OptionalText assetPriceTypeCode;
    std::int32_t assetPriceMCoin = 0;
    OptionalText assetName;
    PLIMORA_PLATFORM_FILE_FIELDS_
    OptionalText assetImageFilePath;
    OptionalText assetDescriptionContent;
    std::int32_t assetVersionNo = 0;
    OptionalText assetHashConten;
    std::int32_t materialAssetSeqNo = 0;  // the asset the item is made from
    // Held by value, so it exists for each entry. Its presence says nothing about whether the
    // reply had a material: untouched, it has null texts and version 0.
    MaterialAsset materialAsset;
  };

  // Declared in each version and not in the shared head, because the element type differs between
  // the two.
  std::vector<PurchaseAsset> purchaseAssetsList;
};
PLIMORA_JSON_RECORD(ResGetMyContentAssetListByPage::MaterialAsset, assetName, PLIMORA_PLATFORM_FILE_NAMES_,
                    assetImageFilePath, assetDescriptionContent, assetVersionNo, assetHashConten)
PLIMORA_JSON_RECORD(ResGetMyContentAssetListByPage::PurchaseAsset, assetSeqNo, assetPriceTypeCode, assetPriceMCoin,
                    assetName, PLIMORA_PLATFORM_FILE_NAMES_, assetImageFilePath, assetDescriptionContent,
                    assetVersionNo, assetHashConten, materialAssetSeqNo, materialAsset)
PLIMORA_JSON_RECORD_DERIVED(ResGetMyContentAssetListByPage, OwnedAssetPageHead, purchaseAssetsList)

struct ResGetMyContentAssetListByPageV2 : OwnedAssetPageHead {
  // Drops the material fields of the first version and adds the item's store, the placement flags
  // and the creator's texture.
  struct PurchaseAsset {
    std::int32_t assetSeqNo = 0;
    OptionalText assetPriceTypeCode;
    std::int32_t assetPriceMCoin = 0;
    OptionalText assetName;
    PLIMORA_PLATFORM_FILE_FIELDS_
    OptionalText assetImageFilePath;
    OptionalText assetDescriptionContent;
    std::int32_t assetVersionNo = 0;
    // Spelled in full here and in the download record, but assetHashConten in the store page and
    // the first version. The spelling is the JSON key, so making the names uniform would lose the
    // value.
    OptionalText assetHashContent;
    std::int32_t itemStoreSeqNo = 0;
    OptionalText itemStoreName;
    // The flags stay texts and may be null. Compare them with "Y"; a plain presence test would
    // take "N" for yes.
    OptionalText solidYn;
    OptionalText ignoreSolidYn;
    OptionalText mirrorYn;
    OptionalText hangerYn;
    OptionalText memoCreatorYn;
    OptionalText blueprintFilePath;
    OptionalText assetNewItemYn;
    OptionalText assetTagTypeCode;
    OptionalText assetTagTypeCodeName;
    // Small c here, capital C in the store page's entry; the two are different keys.
    OptionalText creatorTextureFilePath;
  };

  std::vector<PurchaseAsset> purchaseAssetsList;
};
// This entry and the page are registered separately: the entry lists its own fields in full, the
// page adds one list to its base.
PLIMORA_JSON_RECORD(ResGetMyContentAssetListByPageV2::PurchaseAsset, assetSeqNo, assetPriceTypeCode, assetPriceMCoin,
                    assetName, PLIMORA_PLATFORM_FILE_NAMES_, assetImageFilePath, assetDescriptionContent,
                    assetVersionNo, assetHashContent, itemStoreSeqNo, itemStoreName, solidYn, ignoreSolidYn,
                    mirrorYn, hangerYn, memoCreatorYn, blueprintFilePath, assetNewItemYn, assetTagTypeCode,
                    assetTagTypeCodeName, creatorTextureFilePath)
PLIMORA_JSON_RECORD_DERIVED(ResGetMyContentAssetListByPageV2, OwnedAssetPageHead, purchaseAssetsList)

struct ResGetAndDownloadItemStoreContentAsset {
  std::int32_t itemStoreSeqNo = 0;
  OptionalText assetGroupCode;
  // The names here are assetGroupName and assetTypeName, where the page records have
  // assetGroupCodeName and assetTypeCodeName.
  OptionalText assetGroupName;
  OptionalText assetTypeCode;
  OptionalText assetTypeName;
  std::int32_t assetSeqNo = 0;
  OptionalText assetName;
  PLIMORA_PLATFORM_FILE_FIELDS_
  OptionalText assetImageFilePath;
  OptionalText assetDescriptionContent;
  std::int32_t assetVersionNo = 0;
  OptionalText assetHashContent;
  OptionalText creatorTextureFilePath;
  OptionalText assetSideCode;
  // Kept as the text received; nothing here parses it or checks its format.
  OptionalText registrationDatetime;
  std::int32_t registrationUserSeqNo = 0;
};
// The last use of the shared platform macros, which are undefined right below; a new record that
// needs them must stand above that point.
PLIMORA_JSON_RECORD(ResGetAndDownloadItemStoreContentAsset, itemStoreSeqNo, assetGroupCode, assetGroupName,
                    assetTypeCode, assetTypeName, assetSeqNo, assetName, PLIMORA_PLATFORM_FILE_NAMES_,
                    assetImageFilePath, assetDescriptionContent, assetVersionNo, assetHashContent,
                    creatorTextureFilePath, assetSideCode, registrationDatetime, registrationUserSeqNo)

#undef PLIMORA_PLATFORM_FILE_FIELDS_
#undef PLIMORA_PLATFORM_FILE_NAMES_

}  // namespace Plimora::Network
