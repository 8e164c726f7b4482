// ShopTesting: what the shop tests share: the games fixture with an item store on the dev backend (the
// store list, a catalogue by store and type answered page by page, the two coin purchases charging
// the balance and marking items bought) and a helper that opens a shop from the shipped templates.
// Tests only; main thread.
#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/store/TestTempFolder.h"
#include "plimora/games/GamesTesting.h"
#include "plimora/games/MiboShopPanelUI.h"

namespace Plimora::Testing {

class ShopTest : public GamesTest {
 protected:
  using Json = nlohmann::ordered_json;

  void SetUp() override {
    GamesTest::SetUp();
    backend.ServeFiles("files/", served.path());
    backend.Handle("ItemStore/GetItemStoreList", [this](const Dev::RecordedRequest&) {
      std::lock_guard lock(mutex_);
      return Dev::Reply::Envelope(200, "ok", {{"itemStore", stores_}});
    });
    backend.Handle("ItemStore/GetItemStoreContentAssetListByPage",
                   [this](const Dev::RecordedRequest& request) { return Page(request); });
    backend.Handle("MCoin/SetMCoinAssetPurchase", [this](const Dev::RecordedRequest& request) {
      return Purchase({std::stoi(request.Field("assetSeqNo").value_or("0"))});
    });
    backend.Handle("MCoin/SetMCoinMultiAssetPurchase", [this](const Dev::RecordedRequest& request) {
      std::vector<int> seqNos;
      for (const auto& [key, value] : request.form)
        if (key.starts_with("assetSeqNo_")) seqNos.push_back(std::stoi(value));
      return Purchase(seqNos);
    });
  }

  void AddStore(int storeSeqNo, const std::string& makerTypeCode, const std::string& imagePath = {},
                const std::string& urlPath = {}) {
    std::lock_guard lock(mutex_);
    stores_.push_back({{"itemStoreSeqNo", storeSeqNo},
                       {"itemStoreMakerTypeCode", makerTypeCode},
                       {"itemStoreImageFilePath", imagePath},
                       {"itemStoreUrlPath", urlPath}});
  }
  // An entry of the store's catalogue under that type; extra members go into the entry as they are.
  void AddItem(int storeSeqNo, const std::string& typeCode, int assetSeqNo, int price, Json extra = Json::object()) {
    std::lock_guard lock(mutex_);
    Json entry = {{"assetSeqNo", assetSeqNo}, {"assetName", "item " + std::to_string(assetSeqNo)},
                  {"assetPriceMCoin", price}, {"assetImageFilePath", ""}};
    for (auto& [key, value] : extra.items()) entry[key] = value;
    catalogue_[{storeSeqNo, typeCode}].push_back(std::move(entry));
    prices_[assetSeqNo] = price;
  }
  // Pages of that type answer this much later.
  void DelayType(const std::string& typeCode, std::chrono::milliseconds delay) {
    std::lock_guard lock(mutex_);
    delays_[typeCode] = delay;
  }
  // Purchases answer this much later.
  void DelayPurchases(std::chrono::milliseconds delay) {
    std::lock_guard lock(mutex_);
    purchaseDelay_ = delay;
  }
  bool Bought(int assetSeqNo) {
    std::lock_guard lock(mutex_);
    return bought_.contains(assetSeqNo);
  }
  // The type codes of the catalogue pages asked for, in order.
  std::vector<std::string> AskedTypes() const {
    std::vector<std::string> types;
    for (const auto& request : backend.Requests("ItemStore/GetItemStoreContentAssetListByPage"))
      types.push_back(request.Field("assetTypeCode").value_or(""));
    return types;
  }

  // The shop from its shipped template, shown, with its first frame run.
  template <class Shop>
  Shop* OpenShop(const char* name) {
    auto* shop = dynamic_cast<Shop*>(UI::PlimoraUIManager::Instance().RequestGetUI(name, true));
    EXPECT_NE(shop, nullptr) << name;
    engine.Frames(1);
    return shop;
  }
  static std::vector<std::string> CellNames(const MiboShopPanelUI* shop) {
    std::vector<std::string> names;
    for (MiboShopItemCellUI* cell : shop->Items()) names.push_back(cell->Model() ? cell->Model()->assetName : "");
    return names;
  }

  Engine::TestTempFolder served;

 private:
  Dev::Reply Page(const Dev::RecordedRequest& request) {
    std::lock_guard lock(mutex_);
    const int store = std::stoi(request.Field("itemStoreSeqNo").value_or("0"));
    const std::string type = request.Field("assetTypeCode").value_or("");
    const int pageNo = std::stoi(request.Field("pageNo").value_or("1"));
    const int perPage = std::stoi(request.Field("itemCountPage").value_or("1"));
    const std::vector<Json>& all = catalogue_[{store, type}];
    Json list = Json::array();
    for (std::size_t i = static_cast<std::size_t>((pageNo - 1) * perPage);
         i < all.size() && i < static_cast<std::size_t>(pageNo * perPage); ++i) {
      Json entry = all[i];
      entry["purchaseAssetsYn"] = entry.value("purchaseAssetsYn", false) || bought_.contains(entry["assetSeqNo"].get<int>());
      list.push_back(std::move(entry));
    }
    const int total = static_cast<int>(all.size());
    Dev::Reply reply = Dev::Reply::Envelope(200, "ok",
                                            {{"itemStoreSeqNo", store},
                                             {"assetTypeCode", type},
                                             {"totalItemCount", total},
                                             {"totalPageCount", std::max(1, (total + perPage - 1) / perPage)},
                                             {"pageNo", pageNo},
                                             {"purchaseAssetsList", std::move(list)}});
    if (auto delay = delays_.find(type); delay != delays_.end()) reply.WithDelay(delay->second);
    return reply;
  }
  Dev::Reply Purchase(const std::vector<int>& seqNos) {
    int total = 0;
    {
      std::lock_guard lock(mutex_);
      for (int seqNo : seqNos) total += prices_[seqNo];
    }
    const bool charged = Charge(total);
    std::lock_guard lock(mutex_);
    Dev::Reply reply = charged ? Dev::Reply::Envelope(200, "ok") : Dev::Reply::HttpError(400, 11151, "W코인이 부족합니다");
    if (charged) bought_.insert(seqNos.begin(), seqNos.end());
    reply.WithDelay(purchaseDelay_);
    return reply;
  }

  std::mutex mutex_;
  Json stores_ = Json::array();
  std::map<std::pair<int, std::string>, std::vector<Json>> catalogue_;
  std::map<int, int> prices_;
  std::map<std::string, std::chrono::milliseconds> delays_;
  std::set<int> bought_;
  std::chrono::milliseconds purchaseDelay_{0};
};

}  // namespace Plimora::Testing
