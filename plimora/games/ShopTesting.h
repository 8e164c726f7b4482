// ShopTesting: what the shop tests share: the games fixture on the dev backend's own shops (the
// default profile's stores, catalogues and templates, whose purchases charge the profile's balance),
// and, for a test that needs what those cannot give (a long catalogue, a late reply, hostile names),
// a scripted item store in their place: the store list and a catalogue by store and type answered
// page by page. Also a helper that opens a shop from the shipped templates. Tests only; main thread.
#pragma once

#include <chrono>
#include <map>
#include <mutex>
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

  ShopTest() { scriptCoins = false; }

  void SetUp() override {
    GamesTest::SetUp();
    backend.ServeFiles("files/", served.path());
  }

  // The default profile's items a test buys from.
  static constexpr int kAvatarStore = 1;
  static constexpr int kTrendStore = 2;

  // Whether the backend holds the item as bought by the signed-in user, asked as another client would.
  bool BoughtOnBackend(int store, const std::string& groupCode, const std::string& typeCode, int assetSeqNo) {
    const auto page = PostAs(backend.TEST_IssueToken(kUserSeqNo), "ItemStore/GetItemStoreContentAssetListByPage",
                             {{"itemStoreSeqNo", std::to_string(store)}, {"assetGroupCode", groupCode},
                              {"assetTypeCode", typeCode}, {"pageNo", "1"}, {"itemCountPage", "100"}});
    if (!page) return false;
    for (const Engine::JsonValue& entry : page->value("purchaseAssetsList", Engine::JsonValue::array()))
      if (entry.value("assetSeqNo", 0) == assetSeqNo) return entry.value("purchaseAssetsYn", false);
    return false;
  }

  // The scripted item store in place of the profile's, empty until AddStore and AddItem fill it.
  void ScriptItemStore() {
    backend.Handle("ItemStore/GetItemStoreList", [this](const Dev::RecordedRequest&) {
      std::lock_guard lock(mutex_);
      return Dev::Reply::Envelope(200, "ok", {{"itemStore", stores_}});
    });
    backend.Handle("ItemStore/GetItemStoreContentAssetListByPage",
                   [this](const Dev::RecordedRequest& request) { return Page(request); });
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
  }
  // Pages of that type answer this much later.
  void DelayType(const std::string& typeCode, std::chrono::milliseconds delay) {
    std::lock_guard lock(mutex_);
    delays_[typeCode] = delay;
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
         i < all.size() && i < static_cast<std::size_t>(pageNo * perPage); ++i)
      list.push_back(all[i]);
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

  std::mutex mutex_;
  Json stores_ = Json::array();
  std::map<std::pair<int, std::string>, std::vector<Json>> catalogue_;
  std::map<std::string, std::chrono::milliseconds> delays_;
};

}  // namespace Plimora::Testing
