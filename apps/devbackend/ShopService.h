// ShopService: the item shops of the default profile (shop.json): the store list
// ("ItemStore/GetItemStoreList"), each store's catalogue by group and type, page by page
// ("ItemStore/GetItemStoreContentAssetListByPage"), the home and town template lists
// ("ItemStore/GetHomeTemplateListByPage", "ItemStore/GetTownTemplateListByPage") and the coin
// purchases of items, avatar outfits and templates ("MCoin/SetMCoin…Purchase"), which charge the
// buyer's balance and mark the goods bought for that user, and the bundle of an item that has one
// ("ItemStore/GetAndDownloadItemStoreContentAsset": the entry's "assetAosFilePath", a served file). A balance short of the price is refused
// with kShortBalanceCode and charges nothing. Owned by the Profile; every method is thread-safe.
#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "apps/devbackend/AccountService.h"
#include "apps/devbackend/JsonFile.h"
#include "apps/devbackend/RecordedRequest.h"
#include "apps/devbackend/Reply.h"
#include "apps/devbackend/TokenBook.h"

namespace Plimora::Dev {

class ShopService {
public:
  static constexpr int kShortBalanceCode = 11151;
  static constexpr int kHomeTemplateStore = 11;
  static constexpr int kTownTemplateStore = 12;

  ShopService(AccountService& accounts, const TokenBook& tokens) : accounts_(accounts), tokens_(tokens) {}

  // {"stores": [{"itemStoreSeqNo", "itemStoreName", "itemStoreMakerTypeCode", …}],
  //  "items": [{"itemStoreSeqNo", "assetGroupCode", "assetTypeCode", "assetSeqNo", "assetName",
  //             "assetPriceMCoin", …}], "homeTemplates": [...], "townTemplates": [...]}
  Status Load(const Json& document, const std::string& where);

  Reply StoreList(const RecordedRequest& request) const;
  Reply CataloguePage(const RecordedRequest& request) const;
  Reply ContentAsset(const RecordedRequest& request) const;
  Reply HomeTemplates(const RecordedRequest& request) const { return Templates(request, homeTemplates_); }
  Reply TownTemplates(const RecordedRequest& request) const { return Templates(request, townTemplates_); }
  // "MCoin/SetMCoinAssetPurchase": one item of a store.
  Reply BuyAsset(const RecordedRequest& request);
  // "MCoin/SetMCoinMultiAssetPurchase": one avatar item per "assetSeqNo_<type code>" field, as one order.
  Reply BuyOutfit(const RecordedRequest& request);
  Reply BuyHomeTemplate(const RecordedRequest& request) { return BuyTemplate(request, homeTemplates_, "homeTemplateSeqNo"); }
  Reply BuyTownTemplate(const RecordedRequest& request) { return BuyTemplate(request, townTemplates_, "townTemplateSeqNo"); }

private:
  struct Item {
    int store = 0;
    std::string groupCode;
    std::string typeCode;
    int seqNo = 0;
    int price = 0;
    Json entry;  // the catalogue entry as served, without the buyer's flag
    std::string bundlePath;  // empty: the item has no bundle to preview
    int bundleVersion = 0;
  };
  struct TemplateList {
    int store = 0;
    std::vector<Json> entries;  // as served, without the buyer's flag
    std::map<int, std::set<int>> bought;  // user -> template seq nos
  };

  Reply Templates(const RecordedRequest& request, const TemplateList& list) const;
  Reply BuyTemplate(const RecordedRequest& request, TemplateList& list, const char* seqNoField);
  // Charges the total of these items (none bought yet) and marks them bought; the balance after it.
  Reply ChargeLocked(const RecordedRequest& request, int user, const std::vector<const Item*>& items);
  const Item* FindLocked(int store, const std::string& typeCode, int seqNo) const;

  AccountService& accounts_;
  const TokenBook& tokens_;
  mutable std::mutex mutex_;
  Json stores_ = Json::array();
  std::vector<Item> items_;
  std::map<int, std::set<int>> boughtItems_;  // user -> asset seq nos
  TemplateList homeTemplates_{kHomeTemplateStore, {}, {}};
  TemplateList townTemplates_{kTownTemplateStore, {}, {}};
};

}  // namespace Plimora::Dev
