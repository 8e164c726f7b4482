// A shop whose template has no page controller asks for a whole category, up to 10,000 items, and
// makes every cell at once: the reply read as the transport reads it, its entries mapped to cell
// models, and the models bound to the shipped cells from none. Beside them the JSON library's own
// parse of the same text into its tree, the measure to stay near; the three together should stay
// under 100 ms.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/Blueprints.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/core/TestEngine.h"
#include "engine/json/Json.h"
#include "engine/ui/UITestScene.h"
#include "plimora/backend/ItemStoreRecords.h"
#include "plimora/backend/NetworkUtility.h"
#include "plimora/backend/PlimoraDataBase.h"
#include "plimora/games/CreatorFurnitureMarketShopUI.h"
#include "plimora/games/ShopBlueprints.h"
#include "plimora/ui/PanelBlueprints.h"

namespace {

using Page = Plimora::Network::ResGetItemStoreContentAssetListByPage;
using Plimora::Network::NetworkUtility;
using Plimora::Network::PlimoraDataBase;

constexpr int kItems = 10000;

std::string MakeReply() {
  PlimoraDataBase<Page> reply;
  reply.code = 200;
  reply.message = "success";
  Page page;
  page.itemStoreSeqNo = 6;
  page.itemStoreMakerTypeCode = "2902";
  page.assetGroupCode = "2502";
  page.assetTypeCode = "2701";
  page.totalItemCount = page.itemCountPage = page.assetListCount = kItems;
  page.totalPageCount = page.pageNo = 1;
  for (int i = 0; i < kItems; ++i) {
    Page::PurchaseAsset& a = page.purchaseAssetsList.emplace_back();
    const std::string id = std::to_string(670000 + i);
    a.assetSeqNo = 670000 + i;
    a.assetName = "손수 만든 소파 " + id;
    a.assetPriceMCoin = 300 + i % 50;
    a.assetImageFilePath = "https://cdn.example.com/icons/furniture/sofa_" + id + ".png";
    a.assetUrlPath = "";
    a.registrationUserSeqNo = 1002 + i % 40;
    a.registrationUserNickName = "만든이" + std::to_string(i % 40);
    a.registrationUserPrpfileImageFilePath = "https://cdn.example.com/profiles/" + std::to_string(i % 40) + ".png";
    a.assetNewItemYn = i % 7 == 0 ? "Y" : "N";
    a.assetTagTypeCode = i % 5 == 0 ? "hot" : "";
    a.purchaseAssetsYn = i % 11 == 0;
  }
  reply.result = std::move(page);
  return Engine::Json::ToJson(reply);
}

const std::string kReply = MakeReply();

// The furniture market as it ships, shown on a canvas, offline so that its logo asks nobody.
struct Shop {
  Shop() {
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    Plimora::UI::PanelBlueprints::Register();
    Plimora::ShopBlueprints::Register();
    Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(1920, 1080);
    Engine::GameObject* made = Engine::Instantiate(
        Engine::Blueprints::Get("Blueprints/UI/Panel/CreatorFurnitureMarketShopUI"), canvas->transform(), false);
    panel = made ? made->GetComponent<Plimora::CreatorFurnitureMarketShopUI>() : nullptr;
    Engine::Tick();
  }
  Plimora::CreatorFurnitureMarketShopUI* panel = nullptr;
};

Page ReadPage() { return std::move(*NetworkUtility::ReadReply<PlimoraDataBase<Page>>(kReply)->result); }

void BM_ShopCatalogueRead10000(benchmark::State& state) {
  for (auto _ : state) {
    auto page = NetworkUtility::ReadReply<PlimoraDataBase<Page>>(kReply);
    benchmark::DoNotOptimize(page);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kReply.size()));
  state.counters["reply_bytes"] = static_cast<double>(kReply.size());
}
BENCHMARK(BM_ShopCatalogueRead10000)->Unit(benchmark::kMillisecond);

void BM_ShopCatalogueLibraryParse10000(benchmark::State& state) {
  for (auto _ : state) {
    auto tree = nlohmann::json::parse(kReply);
    benchmark::DoNotOptimize(tree);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kReply.size()));
}
BENCHMARK(BM_ShopCatalogueLibraryParse10000)->Unit(benchmark::kMillisecond);

void BM_ShopCatalogueMap10000(benchmark::State& state) {
  Engine::TestEngine engine;
  Shop shop;
  const Page page = ReadPage();
  for (auto _ : state) {
    auto models = shop.panel->ToShopItems(page);
    benchmark::DoNotOptimize(models);
  }
  state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_ShopCatalogueMap10000)->Unit(benchmark::kMillisecond);

// Every cell made anew, as a category's first showing makes them.
void BM_ShopCatalogueBind10000(benchmark::State& state) {
  Engine::TestEngine engine;
  Shop shop;
  const auto models = shop.panel->ToShopItems(ReadPage());
  for (auto _ : state) {
    state.PauseTiming();
    shop.panel->ClearItems();
    Engine::Tick();
    state.ResumeTiming();
    shop.panel->RefreshItems(models);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kItems);
  state.counters["cells"] = static_cast<double>(shop.panel->Items().size());
}
BENCHMARK(BM_ShopCatalogueBind10000)->Unit(benchmark::kMillisecond);

}  // namespace
