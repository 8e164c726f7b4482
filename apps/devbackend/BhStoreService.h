// BhStoreService: the cafe stores of the campus (the profile's optional bhstores.json) with their
// menus and notices, and the users' orders for a day, kept in memory ("BhStore/..."). A second
// order of one user for one day is refused with an HTTP 400 answer and a message, as the cafe's
// own rule; only an order's owner changes its status, and a deleted order is dropped. At most
// kMaxOrders are kept; past that an order is refused.
// Owned by the Profile; any thread.
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "apps/devbackend/AccountService.h"
#include "apps/devbackend/JsonFile.h"
#include "apps/devbackend/RecordedRequest.h"
#include "apps/devbackend/Reply.h"
#include "apps/devbackend/TokenBook.h"

namespace Plimora::Dev {

class BhStoreService {
public:
  using Answer = std::function<Reply(const RecordedRequest&)>;
  static constexpr int kDeleteCode = 5500;
  static constexpr int kOneOrderADayHttpStatus = 400;
  static constexpr std::size_t kMaxOrders = 10000;

  BhStoreService(const AccountService& accounts, const TokenBook& tokens) : accounts_(accounts), tokens_(tokens) {}

  // {"stores": [{"bhStoreSeqNo", "bhStoreName", "bhStoreDescriptionContent", "bhStoreTypeCode",
  //  "bhStoreTypeCodeName", "bhStorePurchaseExpiryDayCount", "items": [{"bhStoreItemSeqNo",
  //  "bhStoreItemName", "bhStoreItemPriceNo", "bhStoreItemImageFilePath", "bhStoreItemMaxCount"}]}]}
  Status Load(const Json& document, const std::string& where);
  std::vector<std::pair<std::string, Answer>> Routes();

private:
  struct Item {
    int seqNo = 0, price = 0, maxCount = 1;
    std::string name, imagePath;
  };
  struct Store {
    int seqNo = 0;
    std::string name, notice, typeCode, typeCodeName, expiryDayCount;
    std::vector<Item> items;
  };
  struct Order {
    int seqNo = 0, storeSeqNo = 0, itemSeqNo = 0, owner = 0, statusCode = 0;
    std::string day;  // "yyyy-MM-dd"
  };

  Reply ItemList(const RecordedRequest& request) const;
  Reply MyMonth(const RecordedRequest& request) const;
  Reply Create(const RecordedRequest& request);
  Reply Update(const RecordedRequest& request);

  std::optional<int> Asker(const RecordedRequest& request) const;
  Reply Bad(std::string message) const { return accounts_.Refused(accounts_.InvalidRequestCode(), std::move(message)); }
  const Store* StoreOf(const RecordedRequest& request) const;
  static const Item* ItemOf(const Store& store, int itemSeqNo);
  static Json OrderRecord(const Order& order, const Store& store);

  const AccountService& accounts_;
  const TokenBook& tokens_;
  std::vector<Store> stores_;
  mutable std::mutex mutex_;
  std::vector<Order> orders_;
  int nextSeqNo_ = 1;
};

}  // namespace Plimora::Dev
