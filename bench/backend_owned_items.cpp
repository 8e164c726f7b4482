// Reading the owned-items page the decorate panels ask for on every tab and page change, as the
// transport does (typed, keys matched without regard to letter case): 1,000 entries, about 1 MB.
// Beside it the JSON library's own parse of the same text into its tree, the measure to stay near.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/json/Json.h"
#include "plimora/backend/ItemStoreRecords.h"
#include "plimora/backend/NetworkUtility.h"
#include "plimora/backend/PlimoraDataBase.h"

namespace {

using Plimora::Network::NetworkUtility;
using Plimora::Network::PlimoraDataBase;
using Page = Plimora::Network::ResGetMyContentAssetListByPageV2;

// Builds entry `i` from its index alone, so each run reads the same text. Ids run from 100000 to
// 100999 and keep six digits, so the fields built from them have the same length in each entry.
// Prices cycle through 300 to 349.
Page::PurchaseAsset Entry(int i) {
  const std::string id = std::to_string(100000 + i);
  const std::string base = "https://cdn.example.com/b/";
  Page::PurchaseAsset a;
  a.assetSeqNo = 100000 + i;
  a.assetPriceTypeCode = "2602";
  a.assetPriceMCoin = 300 + i % 50;
  a.assetName = "원목 책상 " + id;
  a.assetAosFileSize = "1048576";
  a.assetAosFilePath = base + "android/furniture/desk_" + id + ".bundle";
  a.assetIosFileSize = "1048577";
  a.assetIosFilePath = base + "ios/furniture/desk_" + id + ".bundle";
  a.assetWinFileSize = "1048578";
  a.assetWinFilePath = base + "windows/furniture/desk_" + id + ".bundle";
  a.assetWglFileSize = "1048579";
  a.assetWglFilePath = base + "webgl/furniture/desk_" + id + ".bundle";
  a.assetImageFilePath = base + "icons/furniture/desk_" + id + ".png";
  a.assetDescriptionContent = "따뜻한 느낌의 원목 책상입니다.";
  a.assetVersionNo = 3;
  a.assetHashContent = "9f86d081884c7d659a2feaa0c55ad015";
  a.itemStoreSeqNo = 7;
  a.itemStoreName = "플리모라 가구점";
  a.solidYn = "Y";
  a.ignoreSolidYn = "N";
  a.mirrorYn = "N";
  a.hangerYn = "N";
  a.memoCreatorYn = "N";
  a.blueprintFilePath = "Props/Furniture/Desk_" + id;
  // Entries 0, 7, 14 and so on up to 994 get "Y", which is 143 of the 1,000; the rest get "N".
  a.assetNewItemYn = i % 7 == 0 ? "Y" : "N";
  a.assetTagTypeCode = "3001";
  a.assetTagTypeCodeName = "신상품";
  a.creatorTextureFilePath = "";
  return a;
}

// Fills the same record types that the timed read asks for and lets `ToJson` write them, so there
// is no hand-written JSON to keep in step when a record's fields change.
std::string MakeReply() {
  PlimoraDataBase<Page> reply;
  reply.code = 200;
  reply.message = "success";
  Page page;
  page.assetGroupCode = "2501";
  page.assetGroupCodeName = "가구";
  page.assetTypeCode = "2503";
  page.assetTypeCodeName = "책상";
  // These counts are written by hand and must agree with the loop below: 1,000 entries, all on
  // page 1 of 1. If the loop's bound changes, `totalItemCount`, `itemCountPage` and
  // `assetListCount` have to change with it.
  page.totalItemCount = 1000;
  page.totalPageCount = 1;
  page.itemCountPage = 1000;
  page.pageNo = 1;
  page.assetListCount = 1000;
  for (int i = 0; i < 1000; ++i) page.purchaseAssetsList.push_back(Entry(i));
  // Moved only after the list is full, which spares a copy of it; `page` must not be read after
  // this.
  reply.result = std::move(page);
  return Engine::Json::ToJson(reply);
}

// Built once at static initialisation, so no timed loop pays for it, and the three benchmarks here
// read identical text.
const std::string kReply = MakeReply();

void BM_ReadOwnedItemsPage(benchmark::State& state) {
  for (auto _ : state) {
    auto page = NetworkUtility::ReadReply<PlimoraDataBase<Page>>(kReply);
    // Keeps the compiler from dropping a result nobody uses. `page` lives inside the loop body, so
    // freeing it is timed too.
    benchmark::DoNotOptimize(page);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kReply.size()));
  state.counters["reply_bytes"] = static_cast<double>(kReply.size());
}
BENCHMARK(BM_ReadOwnedItemsPage)->Unit(benchmark::kMillisecond);

void BM_ParseOwnedItemsLibraryTree(benchmark::State& state) {
  for (auto _ : state) {
    auto tree = nlohmann::json::parse(kReply);
    benchmark::DoNotOptimize(tree);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kReply.size()));
}
BENCHMARK(BM_ParseOwnedItemsLibraryTree)->Unit(benchmark::kMillisecond);

// The ordered tree the typed read starts from.
void BM_ParseOwnedItemsTree(benchmark::State& state) {
  for (auto _ : state) {
    auto tree = Engine::Json::Parse(kReply);
    benchmark::DoNotOptimize(tree);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kReply.size()));
}
BENCHMARK(BM_ParseOwnedItemsTree)->Unit(benchmark::kMillisecond);

}  // namespace
