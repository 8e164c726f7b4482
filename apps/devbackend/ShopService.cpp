/*
 * Answers shop requests from the lists Load fills and from sets of seq nos bought per user. A
 * request has its bearer token turned into a user first, then takes mutex_ and reads the lists; a
 * name ending in Locked expects that lock to be held already. Catalogue and template pages share
 * WindowOf and PageCount, and put the buyer's flag on copies of the stored entries. Item purchases
 * end in ChargeLocked and template purchases in BuyTemplate; both refuse goods already bought,
 * spend the coins and only then mark the goods.
 */
#include "apps/devbackend/ShopService.h"

#include <algorithm>

namespace Plimora::Dev {
namespace {

// The largest page a shop asks for: a whole category at once.
constexpr int kMaxPageSize = 10000;
constexpr const char* kOutfitGroup = "2501";
constexpr const char* kOutfitFieldPrefix = "assetSeqNo_";

// The half-open range [first, last) of list positions on one page, with the page number and size
// to echo in the reply; first == last is an empty page.
struct PageWindow {
  std::size_t first = 0, last = 0;
  int pageNo = 0, perPage = 0;
};

// Gives nothing when a field is missing, the page is below 1 or the size is outside 1 to
// kMaxPageSize. A page past the end is valid but empty, because both ends are clamped to total:
// with 3 entries at 2 per page, page 2 covers [2, 3) and page 3 covers [3, 3).
std::optional<PageWindow> WindowOf(const RecordedRequest& request, std::size_t total) {
  const std::optional<int> pageNo = request.IntField("pageNo");
  const std::optional<int> perPage = request.IntField("itemCountPage");
  if (!pageNo || *pageNo < 1 || !perPage || *perPage < 1 || *perPage > kMaxPageSize) return std::nullopt;
  PageWindow window{0, 0, *pageNo, *perPage};
  // The product is taken in std::size_t because int would overflow on a large page number: page
  // 300001 at size 10000 starts at 3000000000.
  window.first = std::min(total, static_cast<std::size_t>(*pageNo - 1) * static_cast<std::size_t>(*perPage));
  window.last = std::min(total, window.first + static_cast<std::size_t>(*perPage));
  return window;
}

// Rounds up in whole numbers: 3 entries at 2 per page give (3 + 2 - 1) / 2 = 2, and 0 entries at
// 10 per page give 9 / 10 = 0. perPage must be at least 1, which WindowOf has checked.
int PageCount(std::size_t total, int perPage) { return static_cast<int>((total + perPage - 1) / perPage); }

// Checks one catalogue entry and splits it into the numbers the shop works with and the JSON it
// serves. The numbers are written before they are checked, so the out parameters count only when
// Ok comes back.
Status ReadItem(const Json& entry, const std::string& where, Json& served, int& store, int& seqNo, int& price) {
  if (!entry.is_object()) return Status::Error("a catalogue entry is not an object", where);
  JsonFields fields(entry, where);
  store = static_cast<int>(fields.Integer("itemStoreSeqNo"));
  seqNo = static_cast<int>(fields.Integer("assetSeqNo"));
  price = static_cast<int>(fields.Integer("assetPriceMCoin"));
  fields.Text("assetGroupCode");
  fields.Text("assetTypeCode");
  if (entry.contains("assetAosFilePath")) {
    fields.Text("assetAosFilePath");
    fields.Integer("assetVersionNo");
  }
  if (!fields.Result()) return fields.Result();
  if (seqNo <= 0 || price < 0) return Status::Error("an entry needs a seq no and a price of 0 or more", where);
  served = entry;
  // A page names store, group and type once for all its entries, and ContentAsset hands out the
  // bundle fields, so none of these stays in the served copy.
  for (const char* own : {"itemStoreSeqNo", "assetGroupCode", "assetTypeCode", "assetAosFilePath", "assetVersionNo"})
    served.erase(own);
  return Status::Ok();
}

// A missing key counts as an empty list. Home and town templates use the same field names, and the
// seq no is required here because Templates and BuyTemplate later call get<int>() on it without a
// check.
Status ReadTemplates(const Json& document, const char* key, const std::string& where, std::vector<Json>& out) {
  for (const Json& entry : document.value(key, Json::array())) {
    JsonFields fields(entry, where);
    const long long seqNo = fields.Integer("homeTemplateSeqNo");
    fields.Integer("homeTemplatePriceMCoin");
    if (!fields.Result()) return fields.Result();
    if (seqNo <= 0) return Status::Error("a template needs a seq no", where);
    out.push_back(entry);
  }
  return Status::Ok();
}

}  // namespace

Status ShopService::Load(const Json& document, const std::string& where) {
  if (!document.is_object() || !document.value("stores", Json()).is_array() || !document.value("items", Json()).is_array())
    return Status::Error("expected {\"stores\": [...], \"items\": [...]}", where);
  std::lock_guard lock(mutex_);
  stores_ = document["stores"];
  for (const Json& entry : document["items"]) {
    Item item;
    if (Status s = ReadItem(entry, where, item.entry, item.store, item.seqNo, item.price); !s) return s;
    item.groupCode = MemberText(entry, "assetGroupCode");
    item.typeCode = MemberText(entry, "assetTypeCode");
    item.bundlePath = MemberText(entry, "assetAosFilePath");
    item.bundleVersion = entry.value("assetVersionNo", 0);
    // Store, type code and seq no together form the key, so a seq no may recur under another type
    // or store. Only entries already taken in are searched, which makes the second of a pair the
    // one that fails.
    if (FindLocked(item.store, item.typeCode, item.seqNo)) return Status::Error("an entry is listed twice", where);
    items_.push_back(std::move(item));
  }
  if (Status s = ReadTemplates(document, "homeTemplates", where, homeTemplates_.entries); !s) return s;
  return ReadTemplates(document, "townTemplates", where, townTemplates_.entries);
}

// The pointer leads into items_, so it is good only while the caller holds mutex_: a Load could
// move the vector's elements.
const ShopService::Item* ShopService::FindLocked(int store, const std::string& typeCode, int seqNo) const {
  auto it = std::ranges::find_if(items_, [&](const Item& item) {
    return item.store == store && item.typeCode == typeCode && item.seqNo == seqNo;
  });
  return it == items_.end() ? nullptr : &*it;
}

Reply ShopService::StoreList(const RecordedRequest& request) const {
  if (!tokens_.UserOf(request.BearerToken().value_or(std::string()))) return accounts_.InvalidToken();
  std::lock_guard lock(mutex_);
  return accounts_.Success({{"itemStore", stores_}});
}

// Store and type are required, but an empty group lists every group of that type. A store absent
// from stores_ still gets a successful page, without the name and image fields.
Reply ShopService::CataloguePage(const RecordedRequest& request) const {
  const std::optional<int> user = tokens_.UserOf(request.BearerToken().value_or(std::string()));
  if (!user) return accounts_.InvalidToken();
  const std::optional<int> store = request.IntField("itemStoreSeqNo");
  const std::string group = request.Field("assetGroupCode").value_or("");
  const std::string type = request.Field("assetTypeCode").value_or("");
  std::lock_guard lock(mutex_);
  std::vector<const Item*> listed;
  for (const Item& item : items_)
    if (store && item.store == *store && item.typeCode == type && (group.empty() || item.groupCode == group))
      listed.push_back(&item);
  const std::optional<PageWindow> window = WindowOf(request, listed.size());
  if (!store || type.empty() || !window)
    return accounts_.Refused(accounts_.InvalidRequestCode(), "a page needs a store, a type, a page from 1 and a page size");
  // Uses find because operator[] needs a non-const map and would add an empty set for a user who
  // has bought nothing.
  const auto bought = boughtItems_.find(*user);
  Json list = Json::array();
  for (std::size_t i = window->first; i < window->last; ++i) {
    Json entry = listed[i]->entry;
    entry["purchaseAssetsYn"] = bought != boughtItems_.end() && bought->second.contains(listed[i]->seqNo);
    list.push_back(std::move(entry));
  }
  Json page = {{"itemStoreSeqNo", *store}, {"assetGroupCode", group}, {"assetTypeCode", type}};
  for (const Json& known : stores_)
    if (known.value("itemStoreSeqNo", 0) == *store)
      for (const char* key : {"itemStoreName", "itemStoreMakerTypeCode", "itemStoreImageFilePath", "itemStoreUrlPath"})
        if (known.contains(key)) page[key] = known[key];
  page["totalItemCount"] = listed.size();
  page["totalPageCount"] = PageCount(listed.size(), window->perPage);
  page["itemCountPage"] = window->perPage;
  page["pageNo"] = window->pageNo;
  page["assetListCount"] = window->last - window->first;
  page["purchaseAssetsList"] = std::move(list);
  return accounts_.Success(std::move(page));
}

Reply ShopService::ContentAsset(const RecordedRequest& request) const {
  if (!tokens_.UserOf(request.BearerToken().value_or(std::string()))) return accounts_.InvalidToken();
  const std::optional<int> seqNo = request.IntField("assetSeqNo");
  const std::string group = request.Field("assetGroupCode").value_or("");
  const std::string type = request.Field("assetTypeCode").value_or("");
  std::lock_guard lock(mutex_);
  // Matches by seq no, type and group without reading a store from the request; the reply names
  // the store of the entry found. A missing seq no matches nothing.
  auto found = std::ranges::find_if(items_, [&](const Item& item) {
    return seqNo && item.seqNo == *seqNo && item.typeCode == type && item.groupCode == group;
  });
  if (found == items_.end() || found->bundlePath.empty())
    return accounts_.Refused(accounts_.InvalidRequestCode(), "no bundle for this item");
  return accounts_.Success({{"itemStoreSeqNo", found->store},
                            {"assetGroupCode", found->groupCode},
                            {"assetTypeCode", found->typeCode},
                            {"assetSeqNo", found->seqNo},
                            {"assetName", found->entry.value("assetName", "")},
                            {"assetAosFilePath", found->bundlePath},
                            {"assetVersionNo", found->bundleVersion}});
}

// All or nothing: the items are checked, their sum is spent in one call, and only then are they
// marked, so a refusal at either point marks none of them. Items at 200 and 100 make one charge of
// 300.
Reply ShopService::ChargeLocked(const RecordedRequest& request, int user, const std::vector<const Item*>& items) {
  int total = 0;
  for (const Item* item : items) {
    if (boughtItems_[user].contains(item->seqNo))
      return accounts_.Refused(accounts_.InvalidRequestCode(), "already bought");
    total += item->price;
  }
  if (!accounts_.SpendCoins(user, total)) return accounts_.Refused(kShortBalanceCode, "W코인이 부족합니다");
  for (const Item* item : items) boughtItems_[user].insert(item->seqNo);
  return accounts_.Coins(request);
}

Reply ShopService::BuyAsset(const RecordedRequest& request) {
  const std::optional<int> user = tokens_.UserOf(request.BearerToken().value_or(std::string()));
  if (!user) return accounts_.InvalidToken();
  const std::optional<int> store = request.IntField("itemStoreSeqNo");
  const std::optional<int> seqNo = request.IntField("assetSeqNo");
  std::lock_guard lock(mutex_);
  const Item* item = store && seqNo ? FindLocked(*store, request.Field("assetTypeCode").value_or(""), *seqNo) : nullptr;
  // FindLocked does not compare the group, so an item asked for under a wrong or missing group is
  // turned away here.
  if (!item || item->groupCode != request.Field("assetGroupCode").value_or(""))
    return accounts_.Refused(accounts_.InvalidRequestCode(), "no such item in the store");
  return ChargeLocked(request, *user, {item});
}

Reply ShopService::BuyOutfit(const RecordedRequest& request) {
  const std::optional<int> user = tokens_.UserOf(request.BearerToken().value_or(std::string()));
  if (!user) return accounts_.InvalidToken();
  const std::optional<int> store = request.IntField("itemStoreSeqNo");
  std::lock_guard lock(mutex_);
  std::vector<const Item*> order;
  for (const auto& [key, value] : request.form) {
    if (!key.starts_with(kOutfitFieldPrefix)) continue;
    const std::optional<int> seqNo = request.IntField(key);
    // The rest of the field name is the type code: "assetSeqNo_2611" with value 26113 looks up
    // type 2611, seq no 26113 in the order's one store. A field that fails refuses the whole order
    // before any coins are touched.
    const Item* item = store && seqNo ? FindLocked(*store, key.substr(std::string_view(kOutfitFieldPrefix).size()), *seqNo) : nullptr;
    if (!item || item->groupCode != kOutfitGroup) return accounts_.Refused(accounts_.InvalidRequestCode(), "no such item in the store");
    order.push_back(item);
  }
  if (order.empty() || request.Field("assetGroupCode") != kOutfitGroup)
    return accounts_.Refused(accounts_.InvalidRequestCode(), "an outfit order needs avatar items");
  return ChargeLocked(request, *user, order);
}

Reply ShopService::Templates(const RecordedRequest& request, const TemplateList& list) const {
  const std::optional<int> user = tokens_.UserOf(request.BearerToken().value_or(std::string()));
  if (!user) return accounts_.InvalidToken();
  std::lock_guard lock(mutex_);
  const std::optional<PageWindow> window = WindowOf(request, list.entries.size());
  if (!window) return accounts_.Refused(accounts_.InvalidRequestCode(), "a page needs a page from 1 and a page size");
  const auto bought = list.bought.find(*user);
  Json entries = Json::array();
  for (std::size_t i = window->first; i < window->last; ++i) {
    Json entry = list.entries[i];
    const bool owned = bought != list.bought.end() && bought->second.contains(entry["homeTemplateSeqNo"].get<int>());
    // The flag is "Y" or "N" text here, unlike the true or false of purchaseAssetsYn in the item
    // catalogue.
    entry["myPurchaseYn"] = owned ? "Y" : "N";
    entries.push_back(std::move(entry));
  }
  return accounts_.Success({{"totalItemCount", list.entries.size()},
                            {"totalPageCount", PageCount(list.entries.size(), window->perPage)},
                            {"itemCountPage", window->perPage},
                            {"pageNo", window->pageNo},
                            {"homeTemplateList", std::move(entries)}});
}

Reply ShopService::BuyTemplate(const RecordedRequest& request, TemplateList& list, const char* seqNoField) {
  const std::optional<int> user = tokens_.UserOf(request.BearerToken().value_or(std::string()));
  if (!user) return accounts_.InvalidToken();
  const std::optional<int> seqNo = request.IntField(seqNoField);
  std::lock_guard lock(mutex_);
  // seqNoField names only the request's field; entries of both lists carry homeTemplateSeqNo. A
  // missing number matches nothing, so once the next check has passed, *seqNo holds a value.
  auto found = std::ranges::find_if(list.entries, [&](const Json& entry) {
    return seqNo && entry["homeTemplateSeqNo"].get<int>() == *seqNo;
  });
  // A missing store is an empty optional, which never equals list.store, so it is refused just
  // like a wrong one.
  if (request.IntField("itemStoreSeqNo") != list.store || found == list.entries.end())
    return accounts_.Refused(accounts_.InvalidRequestCode(), "no such template in the store");
  if (list.bought[*user].contains(*seqNo)) return accounts_.Refused(accounts_.InvalidRequestCode(), "already bought");
  if (!accounts_.SpendCoins(*user, found->value("homeTemplatePriceMCoin", 0)))
    return accounts_.Refused(kShortBalanceCode, "W코인이 부족합니다");
  list.bought[*user].insert(*seqNo);
  return accounts_.Coins(request);
}

}  // namespace Plimora::Dev
