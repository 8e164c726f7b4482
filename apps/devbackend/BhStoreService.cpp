#include "apps/devbackend/BhStoreService.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace Plimora::Dev {
namespace {

constexpr int kFirstStatusCode = 5500, kLastStatusCode = 5503;

const char* StatusName(int code) {
  switch (code) {
    case 5500: return "삭제";
    case 5501: return "수령";
    case 5502: return "구매";
    default: return "예약";
  }
}

// A calendar day written "yyyy-MM-dd"; the client sends the day alone.
bool IsDay(const std::string& text) {
  int year = 0;
  unsigned month = 0, day = 0;
  char rest = 0;
  if (text.size() != 10 || text[4] != '-' || text[7] != '-' ||
      std::sscanf(text.c_str(), "%4d-%2u-%2u%c", &year, &month, &day, &rest) != 3)
    return false;
  return std::chrono::year_month_day{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}}.ok();
}

int IntMember(const Json& object, const char* key, int fallback) {
  const auto it = object.find(key);
  if (it == object.end()) return fallback;
  if (it->is_number_integer()) return it->get<int>();
  const std::string text = MemberText(object, key);
  return text.empty() ? fallback : std::atoi(text.c_str());
}

}  // namespace

Status BhStoreService::Load(const Json& document, const std::string& where) {
  if (!document.is_object()) return Status::Error("not a JSON object", where);
  for (const Json& store : document.value("stores", Json::array())) {
    if (!store.is_object() || IntMember(store, "bhStoreSeqNo", 0) <= 0)
      return Status::Error("every store needs a positive \"bhStoreSeqNo\"", where);
    Store s{IntMember(store, "bhStoreSeqNo", 0), MemberText(store, "bhStoreName"),
            MemberText(store, "bhStoreDescriptionContent"), MemberText(store, "bhStoreTypeCode"),
            MemberText(store, "bhStoreTypeCodeName"), MemberText(store, "bhStorePurchaseExpiryDayCount"), {}};
    for (const Json& item : store.value("items", Json::array())) {
      if (!item.is_object() || IntMember(item, "bhStoreItemSeqNo", 0) <= 0)
        return Status::Error("every item needs a positive \"bhStoreItemSeqNo\"", where);
      s.items.push_back(Item{IntMember(item, "bhStoreItemSeqNo", 0), IntMember(item, "bhStoreItemPriceNo", 0),
                             IntMember(item, "bhStoreItemMaxCount", 1), MemberText(item, "bhStoreItemName"),
                             MemberText(item, "bhStoreItemImageFilePath")});
    }
    stores_.push_back(std::move(s));
  }
  return Status::Ok();
}

std::vector<std::pair<std::string, BhStoreService::Answer>> BhStoreService::Routes() {
  return {{"BhStore/GetBhStoreItemList", [this](const RecordedRequest& r) { return ItemList(r); }},
          {"BhStore/GetMyBhStoreItemPurchase", [this](const RecordedRequest& r) { return MyMonth(r); }},
          {"BhStore/CreateBhStoreItemPurchase", [this](const RecordedRequest& r) { return Create(r); }},
          {"BhStore/UpdateBhStoreItemPurchase", [this](const RecordedRequest& r) { return Update(r); }}};
}

std::optional<int> BhStoreService::Asker(const RecordedRequest& request) const {
  return tokens_.UserOf(request.BearerToken().value_or(std::string()));
}

const BhStoreService::Store* BhStoreService::StoreOf(const RecordedRequest& request) const {
  const std::optional<int> seqNo = request.IntField("bhStoreSeqNo");
  const auto store = std::find_if(stores_.begin(), stores_.end(), [&](const Store& s) { return seqNo == s.seqNo; });
  return store == stores_.end() ? nullptr : &*store;
}

const BhStoreService::Item* BhStoreService::ItemOf(const Store& store, int itemSeqNo) {
  const auto item =
      std::find_if(store.items.begin(), store.items.end(), [&](const Item& i) { return i.seqNo == itemSeqNo; });
  return item == store.items.end() ? nullptr : &*item;
}

Json BhStoreService::OrderRecord(const Order& order, const Store& store) {
  const Item* item = ItemOf(store, order.itemSeqNo);
  return Json{{"purchaseSeqNo", order.seqNo},
              {"purchaseDatetime", order.day + "T00:00:00"},
              {"bhStoreItemSeqNo", order.itemSeqNo},
              {"bhStoreItemName", item ? item->name : std::string()},
              {"purchaseStatusCode", std::to_string(order.statusCode)},
              {"purchaseStatusCodeName", StatusName(order.statusCode)}};
}

Reply BhStoreService::ItemList(const RecordedRequest& request) const {
  const Store* store = StoreOf(request);
  if (!store) return Bad("no such store");
  Json list = Json::array();
  for (const Item& item : store->items)
    list.push_back({{"bhStoreItemSeqNo", item.seqNo},
                    {"bhStoreItemName", item.name},
                    {"bhStoreItemPriceNo", item.price},
                    {"bhStoreItemImageFilePath", item.imagePath},
                    {"bhStoreItemMaxCount", item.maxCount}});
  return accounts_.Success({{"bhStoreSeqNo", store->seqNo},
                            {"bhStoreName", store->name},
                            {"bhStoreDescriptionContent", store->notice},
                            {"bhStoreTypeCode", store->typeCode},
                            {"bhStoreTypeCodeName", store->typeCodeName},
                            {"bhStorePurchaseExpiryDayCount", store->expiryDayCount},
                            {"list", list}});
}

Reply BhStoreService::MyMonth(const RecordedRequest& request) const {
  const std::optional<int> asker = Asker(request);
  if (!asker) return accounts_.InvalidToken();
  const Store* store = StoreOf(request);
  const std::optional<int> year = request.IntField("purchaseYear");
  const std::optional<int> month = request.IntField("purchaseMonth");
  if (!store || !year || !month || *month < 1 || *month > 12) return Bad("bhStoreSeqNo, purchaseYear and purchaseMonth name a store's month");
  char prefix[16];
  std::snprintf(prefix, sizeof prefix, "%04d-%02d-", *year, *month);
  std::lock_guard<std::mutex> lock(mutex_);
  Json list = Json::array();
  for (const Order& order : orders_)
    if (order.owner == *asker && order.storeSeqNo == store->seqNo && order.day.starts_with(prefix))
      list.push_back(OrderRecord(order, *store));
  return accounts_.Success({{"bhStoreSeqNo", store->seqNo},
                            {"purchaseYear", *year},
                            {"purchaseMonth", *month},
                            {"purchaseCount", list.size()},
                            {"list", list}});
}

Reply BhStoreService::Create(const RecordedRequest& request) {
  const std::optional<int> asker = Asker(request);
  if (!asker) return accounts_.InvalidToken();
  const Store* store = StoreOf(request);
  if (!store) return Bad("no such store");
  const Item* item = ItemOf(*store, request.IntField("bhStoreItemSeqNo").value_or(0));
  if (!item) return Bad("the store's menu has no such item");
  const std::optional<int> status = request.IntField("bhStoreItemPurchaseStatusCode");
  if (!status || *status <= kDeleteCode || *status > kLastStatusCode) return Bad("bhStoreItemPurchaseStatusCode is 5501 to 5503");
  const std::string day = request.Field("purchaseDatetime").value_or("");
  if (!IsDay(day)) return Bad("purchaseDatetime is a day, yyyy-MM-dd");
  const std::optional<int> count = request.IntField("bhStoreItemCount");
  if (!count || *count < 1 || *count > item->maxCount) return Bad("bhStoreItemCount is 1 to the item's maximum");
  std::lock_guard<std::mutex> lock(mutex_);
  const bool ordered = std::any_of(orders_.begin(), orders_.end(), [&](const Order& o) {
    return o.owner == *asker && o.storeSeqNo == store->seqNo && o.day == day;
  });
  if (ordered)
    return Reply::HttpError(kOneOrderADayHttpStatus, accounts_.InvalidRequestCode(), "하루에 한 번만 예약할 수 있습니다.");
  if (orders_.size() >= kMaxOrders) return Bad("the store holds no more orders");
  orders_.push_back(Order{nextSeqNo_++, store->seqNo, item->seqNo, *asker, *status, day});
  return accounts_.Success();
}

Reply BhStoreService::Update(const RecordedRequest& request) {
  const std::optional<int> asker = Asker(request);
  if (!asker) return accounts_.InvalidToken();
  const Store* store = StoreOf(request);
  const std::optional<int> status = request.IntField("bhStoreItemPurchaseStatusCode");
  if (!store || !status || *status < kFirstStatusCode || *status > kLastStatusCode)
    return Bad("bhStoreSeqNo names a store and bhStoreItemPurchaseStatusCode is 5500 to 5503");
  const std::optional<int> seqNo = request.IntField("purchaseSeqNo");
  const std::optional<int> itemSeqNo = request.IntField("bhStoreItemSeqNo");
  std::lock_guard<std::mutex> lock(mutex_);
  const auto order = std::find_if(orders_.begin(), orders_.end(), [&](const Order& o) {
    return seqNo == o.seqNo && itemSeqNo == o.itemSeqNo && o.storeSeqNo == store->seqNo;
  });
  if (order == orders_.end()) return Bad("no such order");
  if (order->owner != *asker) return Bad("only the order's owner changes it");
  if (*status == kDeleteCode)
    orders_.erase(order);
  else
    order->statusCode = *status;
  return accounts_.Success();
}

}  // namespace Plimora::Dev
