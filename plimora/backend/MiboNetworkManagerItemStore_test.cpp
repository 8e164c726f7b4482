/*
 * Checks the nine item store operations and two small rules of their records. Constants built with
 * PlatformFiles and With stand for server replies; ItemStoreRows joins each to a path, the form
 * the client must send and a lambda that makes the call, and RunEverySituation runs the table. A
 * constant is both the scripted reply and the expected result of its row. The two record tests at
 * the end need no backend: they fill in the records by hand and check the store lookup and the
 * purchase flag.
 */
#include <gtest/gtest.h>

#include "plimora/backend/EndpointTableTesting.h"

namespace Plimora::Network {
namespace {

using Json = Engine::JsonValue;

// Gives the four platform file pairs that the asset records share. The sizes 1024 to 1027 and the
// folders differ per platform, so a field read from the wrong platform's key shows up in the
// comparison. The sizes are text here, unlike the numbers that the constants add.
Json PlatformFiles(const std::string& name) {
  return {{"assetAosFileSize", "1024"}, {"assetAosFilePath", "bundles/aos/" + name},
          {"assetIosFileSize", "1025"}, {"assetIosFilePath", "bundles/ios/" + name},
          {"assetWinFileSize", "1026"}, {"assetWinFilePath", "bundles/win/" + name},
          {"assetWglFileSize", "1027"}, {"assetWglFilePath", "bundles/wgl/" + name}};
}

// Takes base by value and changes that copy, so a block can be reused. Keys of more are added, and
// a key present in both takes the value from more. The merge is shallow: a nested object replaces
// the old value as a whole.
Json With(Json base, const Json& more) {
  for (const auto& [key, value] : more.items()) base[key] = value;
  return base;
}

// The second store has just a number and a name, so the row also covers entries whose other fields
// are missing.
const Json kStores = {{"itemStore", Json::array({{{"itemStoreSeqNo", 3},
                                                  {"itemStoreName", "가구점"},
                                                  {"itemStoreMakerTypeCode", "2901"},
                                                  {"itemStoreImageFilePath", "stores/3.png"},
                                                  {"itemStoreUrlPath", "https://example.com/3"}},
                                                 {{"itemStoreSeqNo", 4}, {"itemStoreName", "소품점"}}})}};

// The counts fit together as 41 items at 20 a page, which makes 3 pages (20, 20 and 1), with page
// 2 being asked for. To keep the data short, just one asset of that page is listed. The purchase
// flag of these assets is a JSON boolean, not the Y or N text of other records.
const Json kStorePage = {
    {"itemStoreSeqNo", 7},
    {"itemStoreName", "Lamps"},
    {"assetGroupCode", "2501"},
    {"assetTypeCode", "2503"},
    {"totalItemCount", 41},
    {"totalPageCount", 3},
    {"itemCountPage", 20},
    {"pageNo", 2},
    {"assetListCount", 1},
    {"purchaseAssetsList",
     Json::array({With(PlatformFiles("lamp"), {{"assetSeqNo", 44},
                                               {"assetPriceMCoin", 300},
                                               {"assetName", "lamp"},
                                               {"assetHashConten", "h44"},
                                               {"registrationUserPrpfileImageFilePath", "profiles/9.png"},
                                               {"CreatorTextureFilePath", "textures/44.png"},
                                               {"purchaseAssetsYn", true}})})}};

// The material asset is nested in the sofa and has its own four file pairs under wood, so the
// inner record must not pick up the outer paths. The hash key is assetHashConten here and in the
// store page but assetHashContent in the second version; keys are matched by spelling, so keep
// them apart.
const Json kOwnedPage = {
    {"assetGroupCode", "2501"},
    {"totalItemCount", 1},
    {"pageNo", 1},
    {"assetListCount", 1},
    {"purchaseAssetsList",
     Json::array(
         {With(PlatformFiles("sofa"),
               {{"assetSeqNo", 45},
                {"assetHashConten", "h45"},
                {"materialAssetSeqNo", 12},
                {"materialAsset", With(PlatformFiles("wood"), {{"assetName", "wood"}, {"assetVersionNo", 2}})}})})}};

// The flags of this version are text, and the data mixes Y, N and an empty hangerYn, so that an
// empty flag has to come through as well as the two set ones.
const Json kOwnedPageV2 = {
    {"assetGroupCode", "2501"},
    {"totalItemCount", 1},
    {"pageNo", 1},
    {"assetListCount", 1},
    {"purchaseAssetsList",
     Json::array({With(PlatformFiles("mirror"), {{"assetSeqNo", 46},
                                                 {"assetHashContent", "h46"},
                                                 {"itemStoreSeqNo", 7},
                                                 {"solidYn", "Y"},
                                                 {"ignoreSolidYn", "N"},
                                                 {"mirrorYn", "Y"},
                                                 {"hangerYn", ""},
                                                 {"memoCreatorYn", "N"},
                                                 {"blueprintFilePath", "Props/Mirror"},
                                                 {"creatorTextureFilePath", "textures/46.png"}})})}};

// A flat record: the file pairs sit at the top level beside the asset's own fields, not inside a
// list.
const Json kDownload = With(PlatformFiles("cap"), {{"itemStoreSeqNo", 7},
                                                   {"assetGroupCode", "2501"},
                                                   {"assetSeqNo", 44},
                                                   {"assetName", "cap"},
                                                   {"assetVersionNo", 3},
                                                   {"assetSideCode", "L"},
                                                   {"registrationUserSeqNo", 9}});

// The total of 2 is the server's count over all pages and need not equal the one entry listed
// here. This constant serves the home and the town rows, since both operations return the same
// record type.
const Json kHomeTemplates = {{"totalItemCount", 2},
                             {"pageNo", 1},
                             {"homeTemplateList", Json::array({{{"homeTemplateSeqNo", 5},
                                                                {"homeTemplateName", "숲속 집"},
                                                                {"homeTemplateDetailImage3FilePath", "t/5/3.png"},
                                                                {"homeTemplatePriceMCoin", 900},
                                                                {"myPurchaseYn", "Y"}}})}};
// Purchased templates arrive under purchaseHomeTemplateList, not under the homeTemplateList of the
// other template pages.
const Json kMyHomeTemplates = {
    {"pageNo", 1},
    {"purchaseHomeTemplateList", Json::array({{{"homeTemplateSeqNo", 5}, {"homeTemplateFilePath", "t/5"}}})}};
// The list keeps the key homeTemplateList while most entry keys begin with a capital E;
// myPurchaseYn does not. A price of 0 has to be kept as a number.
const Json kEducationTowns = {{"pageNo", 1},
                              {"homeTemplateList", Json::array({{{"EducationTownTemplateSeqNo", 8},
                                                                 {"EducationTownName", "안전 마을"},
                                                                 {"EducationTownPriceMCoin", 0},
                                                                 {"myPurchaseYn", "N"}}})}};

// Takes text because the expected form is compared as it is sent, in which numbers have become
// strings.
std::vector<SentField> PageForm(const char* pageNo, const char* itemCountPage) {
  return {{"pageNo", pageNo}, {"itemCountPage", itemCountPage}};
}

// Builds the table anew on each call. All rows expect WithoutResult::Nothing, so a reply that
// lacks its result must give an empty optional, in contrast to the list operations of the Glimmet
// table.
std::vector<EndpointRow> ItemStoreRows() {
  // Both owned asset rows use this request and the form below it, since the two versions must send
  // the same fields. The lambdas capture it by value because they run after this function has
  // returned, when a reference to it would dangle.
  const ReqGetMyContentAssetListByPage owned{"2501", "2503", 1, 30};
  const std::vector<SentField> ownedForm = {
      {"assetGroupCode", "2501"}, {"assetTypeCode", "2503"}, {"pageNo", "1"}, {"itemCountPage", "30"}};
  // Store 7, page 1, 20 items. The expected form is PageForm("1", "20"), so a client that sent the
  // 7 would not match it.
  const ReqGetListByPage templates{7, 1, 20};  // the store is never sent
  return {
      {"GetItemStoreList",
       "ItemStore/GetItemStoreList",
       ErrorKind::Action,
       kStores,
       {},
       {},
       kStores,
       WithoutResult::Nothing,
       [](RowContext c) { return Yielding(c.client.GetItemStoreList(c.errors.Action())); }},
      {"GetItemStoreContentAssetListByPage",
       "ItemStore/GetItemStoreContentAssetListByPage",
       ErrorKind::Action,
       kStorePage,
       {{"itemStoreSeqNo", "7"},
        {"assetGroupCode", "2501"},
        {"assetTypeCode", "2503"},
        {"pageNo", "2"},
        {"itemCountPage", "20"}},
       {},
       kStorePage,
       WithoutResult::Nothing,
       [](RowContext c) {
         // The values are in member order: store, group, type, page, items per page. This local
         // ends when the lambda returns, which is fine because the client method takes its request
         // by value.
         const ReqGetItemStoreContentAssetListByPage request{7, "2501", "2503", 2, 20};
         return Yielding(c.client.GetItemStoreContentAssetListByPage(request, c.errors.Action()));
       }},
      {"GetMyContentAssetListByPage",
       "ItemStore/GetMyContentAssetListByPage",
       ErrorKind::Action,
       kOwnedPage,
       ownedForm,
       {},
       kOwnedPage,
       WithoutResult::Nothing,
       [owned](RowContext c) { return Yielding(c.client.GetMyContentAssetListByPage(owned, c.errors.Action())); }},
      {"GetMyContentAssetListByPageV2",
       "ItemStore/GetMyContentAssetListByPageV2",
       ErrorKind::Action,
       kOwnedPageV2,
       ownedForm,
       {},
       kOwnedPageV2,
       WithoutResult::Nothing,
       [owned](RowContext c) { return Yielding(c.client.GetMyContentAssetListByPageV2(owned, c.errors.Action())); }},
      {"GetAndDownloadItemStoreContentAsset",
       "ItemStore/GetAndDownloadItemStoreContentAsset",
       ErrorKind::Action,
       kDownload,
       {{"assetGroupCode", "2501"}, {"assetTypeCode", "2503"}, {"assetSeqNo", "44"}},
       {},
       kDownload,
       WithoutResult::Nothing,
       [](RowContext c) {
         // Has no store, although the record in kDownload names store 7; the three fields given
         // are the whole form.
         const ReqGetAndDownloadItemStoreContentAsset request{"2501", "2503", 44};
         return Yielding(c.client.GetAndDownloadItemStoreContentAsset(request, c.errors.Action()));
       }},
      {"GetMyHomeTemplateListByPage",
       "ItemStore/GetMyHomeTemplateListByPage",
       ErrorKind::Action,
       kMyHomeTemplates,
       PageForm("3", "12"),
       {},
       kMyHomeTemplates,
       WithoutResult::Nothing,
       [](RowContext c) { return Yielding(c.client.GetMyHomeTemplateListByPage(3, 12, c.errors.Action())); }},
      {"GetHomeTemplateListByPage",
       "ItemStore/GetHomeTemplateListByPage",
       ErrorKind::Action,
       kHomeTemplates,
       PageForm("1", "20"),
       {},
       kHomeTemplates,
       WithoutResult::Nothing,
       [templates](RowContext c) {
         return Yielding(c.client.GetHomeTemplateListByPage(templates, c.errors.Action()));
       }},
      {"GetTownTemplateListByPage",
       "ItemStore/GetTownTemplateListByPage",
       ErrorKind::Action,
       kHomeTemplates,
       PageForm("1", "20"),
       {},
       kHomeTemplates,
       WithoutResult::Nothing,
       [templates](RowContext c) {
         return Yielding(c.client.GetTownTemplateListByPage(templates, c.errors.Action()));
       }},
      {"GetEducationTownListByPage",
       "ItemStore/GetEducationTownListByPage",
       ErrorKind::Action,
       kEducationTowns,
       PageForm("1", "20"),
       {},
       kEducationTowns,
       WithoutResult::Nothing,
       [templates](RowContext c) {
         return Yielding(c.client.GetEducationTownListByPage(templates, c.errors.Action()));
       }},
  };
}

class ItemStoreOperationsTest : public EndpointTableTest {};

// A failure in here concerns one row, so look for its operation in the table first.
TEST_F(ItemStoreOperationsTest, EveryOperationSendsItsFormAndReadsItsReplyOrFailsSoftly) { RunEverySituation(ItemStoreRows()); }

// Stores 3, 4 and 3 again are added in this order. The lookup of 3 must stop at the first match
// and give "first", not the later "repeated".
TEST(ItemStoreRecordsTest, AStoreIsLookedUpByItsNumberAndTheFirstOfTwoWins) {
  ItemStoreList list;
  // The first pair spells out its type, from which the list takes its element type; the plain
  // braces after it rely on that.
  for (const auto& [seqNo, name] : {std::pair{3, "first"}, {4, "other"}, {3, "repeated"}}) {
    ItemStore store;
    store.itemStoreSeqNo = seqNo;
    store.itemStoreName = name;
    list.itemStore.push_back(store);
  }
  // A fatal check, as the next line dereferences the pointer.
  ASSERT_NE(list.GetItemStore(3), nullptr);
  EXPECT_EQ(list.GetItemStore(3)->itemStoreName, "first");
  EXPECT_EQ(list.GetItemStore(4)->itemStoreName, "other");
  // An unknown number gives a null pointer rather than an empty store, so callers have to test for
  // it.
  EXPECT_EQ(list.GetItemStore(5), nullptr);
}

// The comparison is exact: a small y, N, an empty text and a missing one all count as not bought.
TEST(ItemStoreRecordsTest, OnlyACapitalYMarksATemplateBought) {
  const std::pair<OptionalText, bool> cases[] = {
      {"Y", true}, {"y", false}, {"N", false}, {"", false}, {std::nullopt, false}};
  for (const auto& [text, bought] : cases) {
    // Shows a missing text as (null), so that its failure message can be told from that of the
    // empty text.
    SCOPED_TRACE(text.value_or("(null)"));
    // The home and education town records have separate flag methods. Running both over the same
    // texts keeps their answers equal.
    ResGetHomeTemplateListByPage::HomeTemplate home;
    home.myPurchaseYn = text;
    ResGetEducationTownListByPage::EducationTownTemplateResult town;
    town.myPurchaseYn = text;
    EXPECT_EQ(home.myPurchaseYnToBool(), bought);
    EXPECT_EQ(town.myPurchaseYnToBool(), bought);
  }
}

}  // namespace
}  // namespace Plimora::Network
