// The records of the cafe store endpoints: the store kinds and purchase states, a store with its
// menu, and the purchases of a month. Plain records read by the JSON reader; any thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "plimora/backend/OptionalText.h"

namespace Plimora::Network {

// Sent as the store's seq no.
enum class BhStoreType : std::int32_t { NonType = 0, Marlow = 1 };

enum class BhStorePurchaseType : std::int32_t {
  NonType = 0,
  Delete = 5500,
  Receipt = 5501,
  Purchase = 5502,
  Reservation = 5503,
};

struct BhstoreDetail {
  std::int32_t bhStoreItemSeqNo = 0;
  OptionalText bhStoreItemName;
  std::int32_t bhStoreItemPriceNo = 0;
  OptionalText bhStoreItemImageFilePath;
  std::int32_t bhStoreItemMaxCount = 0;
};
PLIMORA_JSON_RECORD(BhstoreDetail, bhStoreItemSeqNo, bhStoreItemName, bhStoreItemPriceNo, bhStoreItemImageFilePath,
                    bhStoreItemMaxCount)

struct PurchaseDetail {
  std::int32_t purchaseSeqNo = 0;
  OptionalText purchaseDatetime;  // the day the purchase is for
  std::int32_t bhStoreItemSeqNo = 0;
  OptionalText bhStoreItemName;
  OptionalText purchaseStatusCode;
  OptionalText purchaseStatusCodeName;

  // The wall-clock time of purchaseDatetime ("yyyy-MM-dd", a time after 'T' or a space optional);
  // nothing for text that is no date.
  std::optional<std::chrono::local_seconds> purchaseDate() const;
  // NonType for an empty code or one no state has.
  BhStorePurchaseType bhStorePurchaseType() const;
};
PLIMORA_JSON_RECORD(PurchaseDetail, purchaseSeqNo, purchaseDatetime, bhStoreItemSeqNo, bhStoreItemName,
                    purchaseStatusCode, purchaseStatusCodeName)

template <class T>
struct BhStoreItemList {
  std::int32_t bhStoreSeqNo = 0;
  OptionalText bhStoreName;
  OptionalText bhStoreDescriptionContent;  // the cafe's notice
  OptionalText bhStoreTypeCode;
  OptionalText bhStoreTypeCodeName;
  OptionalText bhStorePurchaseExpiryDayCount;
  std::vector<T> list;
};
template <class T>
PLIMORA_JSON_RECORD(BhStoreItemList<T>, bhStoreSeqNo, bhStoreName, bhStoreDescriptionContent, bhStoreTypeCode,
                    bhStoreTypeCodeName, bhStorePurchaseExpiryDayCount, list)

template <class T>
struct BhStoreItemPurchaseList {
  std::int32_t bhStoreSeqNo = 0;
  std::int32_t purchaseYear = 0;
  std::int32_t purchaseMonth = 0;  // 1-12
  std::int32_t purchaseCount = 0;
  std::vector<T> list;
};
template <class T>
PLIMORA_JSON_RECORD(BhStoreItemPurchaseList<T>, bhStoreSeqNo, purchaseYear, purchaseMonth, purchaseCount, list)

}  // namespace Plimora::Network
