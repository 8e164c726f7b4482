/*
 * Loads the item list once and serves filtered pages of it. Load checks each entry through
 * JsonFields and appends it to items_; OwnedPage filters that vector by type and optional group,
 * then cuts out the requested page. The user plays no part in the filter, so the same request gets
 * the same items whoever asks.
 */
#include "apps/devbackend/ItemStoreService.h"

#include <algorithm>

namespace Plimora::Dev {

Status ItemStoreService::Load(const Json& document, const std::string& where) {
  if (!document.is_object() || !document.contains("items") || !document["items"].is_array())
    return Status::Error("expected {\"items\": [...]}", where);
  for (const Json& entry : document["items"]) {
    if (!entry.is_object()) return Status::Error("an item is not an object", where);
    JsonFields fields(entry, where);
    // All five members can be read before any check, because JsonFields returns 0 or empty text
    // for a bad one and keeps the first fault.
    Item item{fields.Integer("assetSeqNo"), fields.Text("assetName"), fields.Text("assetGroupCode"),
              fields.Text("assetTypeCode"), fields.Text("assetImageFilePath")};
    // Has to come before the range check: a missing number reads as 0 and would otherwise be
    // reported without its key.
    if (!fields.Result()) return fields.Result();
    if (item.seqNo <= 0 || item.typeCode.empty()) return Status::Error("an item needs a seq no and a type", where);
    items_.push_back(std::move(item));
  }
  return Status::Ok();
}

Reply ItemStoreService::OwnedPage(const RecordedRequest& request) const {
  const std::string group = request.Field("assetGroupCode").value_or("");
  const std::string type = request.Field("assetTypeCode").value_or("");
  const std::optional<int> pageNo = request.IntField("pageNo");
  const std::optional<int> perPage = request.IntField("itemCountPage");
  if (type.empty() || !pageNo || *pageNo < 1 || !perPage || *perPage < 1)
    return accounts_.Refused(accounts_.InvalidRequestCode(), "a page needs a type, a page from 1 and a page size");
  // Pointers avoid copying items that fall outside the page; they hold as long as items_ does not
  // grow during the call.
  std::vector<const Item*> owned;
  for (const Item& item : items_)
    if (item.typeCode == type && (group.empty() || item.groupCode == group)) owned.push_back(&item);
  const long long total = static_cast<long long>(owned.size());
  // Multiplying as long long keeps a large page number from overflowing, and the clamp turns a
  // page past the end into an empty range. For 2 items, page 3 of size 1 gives first = 2 and last
  // = 2.
  const long long first = std::min(total, static_cast<long long>(*pageNo - 1) * *perPage);
  const long long last = std::min(total, first + *perPage);
  Json list = Json::array();
  for (long long i = first; i < last; ++i) {
    const Item& item = *owned[static_cast<std::size_t>(i)];
    list.push_back({{"assetSeqNo", item.seqNo},
                    {"assetName", item.name},
                    {"assetImageFilePath", item.imagePath},
                    {"assetNewItemYn", "N"},
                    {"assetTagTypeCode", ""}});
  }
  // The total counts all matches while assetListCount counts this page only. Pages round up: 2
  // items at 12 per page give 13 / 12 = 1.
  return accounts_.Success({{"assetGroupCode", group},
                            {"assetTypeCode", type},
                            {"totalItemCount", total},
                            {"totalPageCount", (total + *perPage - 1) / *perPage},
                            {"itemCountPage", *perPage},
                            {"pageNo", *pageNo},
                            {"assetListCount", last - first},
                            {"purchaseAssetsList", std::move(list)}});
}

}  // namespace Plimora::Dev
