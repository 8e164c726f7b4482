/*
 * Drives the editor with simulated clicks against a scripted backend and checks page loading,
 * undoable dressing and saving. The fixture computes each page of owned items from the requested
 * type code and page number, so the expected names can be computed the same way. Its catalogue
 * gives two items ids that differ from their store numbers, which makes the translation between
 * them visible. A promise can hold back the replies for one type code, so that a newer request is
 * answered first.
 */
#include "plimora/avatar/AvatarDecorateEditUI.h"

#include <gtest/gtest.h>

#include <future>
#include <mutex>

#include "engine/core/Objects.h"
#include "engine/ui/UIDriver.h"
#include "plimora/avatar/AvatarItemGroup.h"
#include "plimora/avatar/DecorateTesting.h"
#include "plimora/games/MissionInteraction.h"
#include "plimora/games/MissionSeqCode.h"
#include "plimora/games/MissionUIDataManager.h"

namespace Plimora {
namespace {

using Network::Reply;

// Owned items: ten per type code, four to a page; item i of a code is store number code * 10 + i,
// and the catalogue knows the first top (as top 2) and the first cap (as cap 3).
constexpr int kItemsPerPage = 4;
// Item 0 of "2612" is 26120 and item 9 is 26129: one digit is enough for ten items, so codes do
// not overlap.
std::int32_t StoreNo(const std::string& typeCode, int i) { return std::stoi(typeCode) * 10 + i; }

class AvatarDecorateEditUITest : public Testing::DecorateTest {
 protected:
  void SetUp() override {
    DecorateTest::SetUp();
    RegisterOwnedCatalogue();
    Testing::RegisterPreviewPlace();
    backend.Handle("ItemStore/GetMyContentAssetListByPageV2", [this](const Dev::RecordedRequest& request) {
      const std::string code = request.Field("assetTypeCode").value_or("");
      // Blocks the reply for the held code until Release is called; other codes are answered at
      // once.
      if (code == heldCode) held.wait();
      // The request counts pages from 1 and the loop from 0: pageNo 3 becomes page 2, which would
      // cover items 8 to 11 but is cut to 8 and 9 by the limit of ten.
      const int page = std::stoi(request.Field("pageNo").value_or("1")) - 1;
      nlohmann::ordered_json list = nlohmann::ordered_json::array();
      for (int i = page * kItemsPerPage; i < std::min(10, (page + 1) * kItemsPerPage); ++i)
        list.push_back({{"assetSeqNo", StoreNo(code, i)}, {"assetName", code + "-" + std::to_string(i)},
                        {"assetImageFilePath", ""}, {"assetNewItemYn", i == 0 ? "Y" : "N"}, {"assetTagTypeCode", "9"}});
      return Reply::Envelope(200, "ok", {{"totalItemCount", 10}, {"purchaseAssetsList", list}});
    });
    ServeStoredSet(Stored());
  }
  void TearDown() override {
    // A handler may still be waiting if a test ended early, so it is let go before the backend is
    // torn down.
    Release();
    MissionUIDataManager::CleanUpInstance();
    DecorateTest::TearDown();
  }
  // Both a test and TearDown may call this, and setting a promise's value a second time throws,
  // hence the call_once.
  void Release() {
    std::call_once(released, [this] { release.set_value(); });
  }
  void BuildScene() override {
    Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(1920, 1080, "SceneCanvas", 0);
    editor = Testing::MakeDecorateEditor(canvas->transform(), kItemsPerPage);
    canvas->gameObject()->AddComponent<UI::PlimoraUIPanelManagerBase>();
  }
  static void RegisterOwnedCatalogue() {
    Engine::Resources::RegisterAsset(std::string(AvatarAssetManager::CATALOGUE_PATH), [] {
      auto group = std::make_shared<AvatarItemGroup>();
      group->Hairs = {Testing::CatalogueItem<AvatarHair>(1, "Catalogue/Hair1")};
      group->Tops = {Testing::CatalogueItem<AvatarTop>(1, "Catalogue/Top1"),
                     Testing::CatalogueItem<AvatarTop>(2, "Catalogue/Top2")};
      // Store number 26120 now maps to id 2, so a test can tell a translated pick from an
      // untranslated one.
      group->Tops[1]->assetSeqNo = StoreNo("2612", 0);
      group->Bottoms = {Testing::CatalogueItem<AvatarBottoms>(1, "Catalogue/Bottoms1")};
      group->Shoes = {Testing::CatalogueItem<AvatarShoes>(1, "Catalogue/Shoes1")};
      auto cap = Testing::CatalogueItem<AvatarAccessory>(3, Testing::AccessoryBlueprint("2601", 3));
      cap->TypeCode = "2601";
      // In the same way store number 26010 maps to id 3.
      cap->assetSeqNo = StoreNo("2601", 0);
      group->Accessories = {cap};
      return group;
    });
  }
  // The worn outfit has top 1 and an accessory, and the one saved outfit has top 2 and no
  // accessories, so mixing the two up would show.
  static AvatarSet Stored() {
    AvatarSet set;
    set.current = AvatarSave{.avatarId = 0, .hair = 1, .top = 1, .bottom = 1, .shoes = 1, .accessory = 0,
                             .accessories = {{"2601", 1}}};
    set.outfits.push_back(MakeOutfitSave(
        nullptr,
        AvatarSave{.avatarId = 0, .hair = 1, .top = 2, .bottom = 1, .shoes = 1, .accessory = 0, .accessories = {}}));
    return set;
  }
  void Open() {
    editor->gameObject()->SetActive(true);
    ASSERT_NE(editor->PreviewPlayerController(), nullptr);
    // Picks start from the preview's current outfit, so nothing may be clicked before it has
    // loaded.
    ASSERT_TRUE(TickUntil([&] { return editor->PreviewPlayerController()->IsLoaded(); }));
  }
  // The toggles are the group's children in the order of categoryOrders, so one index serves both:
  // child 1 is hair.
  Engine::Toggle* Category(int i) const {
    return editor->_categoryToggleGroup->transform()
        ->children()[static_cast<std::size_t>(i)]
        ->gameObject()
        ->GetComponent<Engine::Toggle>();
  }
  // Switches the category on and waits for its first page; first, unless a page is held back, for
  // the requests in flight to end, since the store fetches' network indicator covers the screen.
  void Choose(int index, bool settleFirst = true) {
    if (settleFirst) SettleRequests();
    ASSERT_TRUE(Engine::UIDriver::Click(Category(index)->gameObject()));
    const std::string code = TypeCodeText(AvatarDecorateEditUI::categoryOrders[static_cast<std::size_t>(index)]);
    // Item names contain the type code, so a match proves that this category's page arrived and
    // not that the previous one is still shown.
    ASSERT_TRUE(TickUntil([&] { return Shown() == Names(code, 0); }));
  }
  std::vector<std::string> Shown() const {
    std::vector<std::string> names;
    for (DecorateItemCellUI* cell : editor->Items()) names.push_back(cell->Model()->name);
    return names;
  }
  // Repeats the handler's paging: page 0 gives items 0 to 3, and page 2 only 8 and 9.
  static std::vector<std::string> Names(const std::string& code, int page) {
    std::vector<std::string> names;
    for (int i = page * kItemsPerPage; i < std::min(10, (page + 1) * kItemsPerPage); ++i)
      names.push_back(code + "-" + std::to_string(i));
    return names;
  }
  // Once the store fetches of the preview's items are over: their network indicator covers the screen.
  void PickItem(std::size_t i) {
    SettleRequests();
    ASSERT_TRUE(Engine::UIDriver::Click(editor->Items()[i]->gameObject()));
  }
  void Press(Engine::Button* button) {
    SettleRequests();
    ASSERT_TRUE(Engine::UIDriver::Click(button->gameObject()));
  }
  // Returns a copy, so a value read earlier does not change with later picks. The preview must
  // have loaded a set.
  AvatarSave PreviewOutfit() const { return *editor->PreviewPlayerController()->CurrentPreviewSet()->current; }
  // Comparing the JSON text covers all serialised fields at once and prints both outfits when they
  // differ.
  static std::string Text(const AvatarSave& save) { return Engine::Json::ToJson(save); }

  AvatarDecorateEditUI* editor = nullptr;
  std::string heldCode;
  std::promise<void> release;
  std::once_flag released;
  // Declared after the promise because its initialiser takes the future from it. It is shared so
  // that more than one blocked request can wait on it.
  std::shared_future<void> held = release.get_future().share();
};

TEST_F(AvatarDecorateEditUITest, CategoriesLoadTheirPagesAndAnEarlierLoadThatAnswersLateIsDropped) {
  Open();
  EXPECT_EQ(editor->SelectedCategoryIndex(), -1) << "opened with no category";
  EXPECT_TRUE(editor->Items().empty());

  // Set before the click, so the hair request is already held when it reaches the backend.
  heldCode = "2611";
  ASSERT_TRUE(Engine::UIDriver::Click(Category(1)->gameObject()));
  // Makes sure the hair request went out first; only then is the top request the newer of the two.
  ASSERT_TRUE(backend.WaitForRequest("ItemStore/GetMyContentAssetListByPageV2", std::chrono::seconds(10)));
  // Settling first would wait for the very reply that is being held back.
  Choose(2, false);
  Release();
  // The late hair reply has to be processed before the check, or the list would be right merely
  // because nothing had arrived.
  SettleRequests();
  EXPECT_EQ(Shown(), Names("2612", 0)) << "the hair page came back last and was dropped";
  auto sent = backend.Requests("ItemStore/GetMyContentAssetListByPageV2");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].Field("assetGroupCode"), "2501");
  EXPECT_EQ(sent[1].Field("assetTypeCode"), "2612");
  EXPECT_EQ(sent[1].Field("pageNo"), "1");
  EXPECT_EQ(sent[1].Field("itemCountPage"), std::to_string(kItemsPerPage));
  // Ten items at four to a page make three pages, the last one holding two.
  EXPECT_EQ(editor->PageControllerData().Controller()->MaxPageCount(), 3);
  EXPECT_TRUE(editor->IsPanelOpened());
  EXPECT_FALSE(editor->avatarOutfitsUI->gameObject()->activeSelf());
  const auto& first = *editor->Items()[0]->Model();
  EXPECT_EQ(first.id, StoreNo("2612", 0));
  EXPECT_TRUE(first.assetNewItemYn);
  EXPECT_EQ(first.assetTagTypeCode, "9");

  // Page index 2 is the server's page 3; binding it asks for nothing more.
  backend.ClearRecorded();
  editor->PageControllerData().Controller()->SetCurrentPage(2);
  ASSERT_TRUE(TickUntil([&] { return Shown() == Names("2612", 2); }));
  SettleRequests();
  sent = backend.Requests("ItemStore/GetMyContentAssetListByPageV2");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Field("pageNo"), "3");

  // The outfits tab shows no items and no pages.
  ASSERT_TRUE(Engine::UIDriver::Click(Category(0)->gameObject()));
  // Checked without waiting, because changing to the outfits tab clears the items within the
  // click.
  EXPECT_TRUE(editor->Items().empty());
  EXPECT_TRUE(editor->avatarOutfitsUI->gameObject()->activeSelf());
  EXPECT_FALSE(editor->PageControllerData().Controller()->gameObject()->activeSelf());

  // A failed page clears the list.
  Choose(3);
  // Scripted only after the previous category has shown its items, so the failure hits the next
  // click and the list has something to lose.
  backend.Script("ItemStore/GetMyContentAssetListByPageV2", Reply::HttpError(500, 500, "down"));
  ASSERT_TRUE(Engine::UIDriver::Click(Category(4)->gameObject()));
  ASSERT_TRUE(TickUntil([&] { return editor->Items().empty(); }));
}

TEST_F(AvatarDecorateEditUITest, ItemsDressOnlyThePreviewAndUndoUndoAllAndCloseStepBack) {
  Open();
  SettleRequests();
  auto usage = backend.Requests("Usage/CreateUserMenuUsage");
  ASSERT_FALSE(usage.empty());
  EXPECT_EQ(usage.back().Field("menuCode"), "2203");
  // A separate copy of the stored outfit, the yardstick for undo all, for closing and for opening
  // again.
  const AvatarSave saved = *Stored().current;
  Choose(2);
  PickItem(0);  // the catalogue's top 2
  EXPECT_EQ(PreviewOutfit().top, 2);
  PickItem(1);  // unknown to the catalogue: its store number
  EXPECT_EQ(PreviewOutfit().top, StoreNo("2612", 1));
  Choose(10);
  PickItem(0);
  // The cap from the first pick is id 3; this one is unknown to the catalogue, keeps 26012 and
  // takes over the same map entry.
  PickItem(2);
  EXPECT_EQ(PreviewOutfit().accessories, (std::map<std::string, std::int32_t>{{"2601", StoreNo("2601", 2)}}))
      << "one entry per accessory code";
  // Two tops and two caps, each pick one command, even where it replaced an item of the same slot.
  EXPECT_EQ(editor->History().undoCnt(), 4);
  // The buttons follow the history in LateUpdate, so they are right only after a frame has run.
  engine.Frames(1);
  EXPECT_TRUE(editor->_undoButton->interactable());
  EXPECT_TRUE(editor->_undoAllButton->interactable());

  Press(editor->_undoButton.get());
  // One step back brings the first cap, catalogue id 3, and not the cap of the stored outfit.
  EXPECT_EQ(PreviewOutfit().accessories.at("2601"), 3);
  for (DecorateItemCellUI* cell : editor->Items()) EXPECT_FALSE(cell->Toggle()->isOn());
  // Three commands are left at this point, and undoing them all must end at exactly the stored
  // outfit.
  Press(editor->_undoAllButton.get());
  EXPECT_EQ(Text(PreviewOutfit()), Text(saved));
  engine.Frames(1);
  EXPECT_FALSE(editor->_undoButton->interactable());
  EXPECT_FALSE(editor->_undoAllButton->interactable());

  // Closing drops what was not saved; the next opening shows the saved outfit.
  PickItem(1);
  UI::DecorateAvatarPreviewPlace* stage = editor->PreviewPlace();
  ASSERT_NE(stage, nullptr);
  // This scene has no lobby, so the preview is drawn into a texture, which closing must take off
  // the image again.
  EXPECT_NE(editor->_previewObjectController->PreviewImage()->texture(), nullptr);
  Press(editor->CloseButton());
  engine.Frames(1);
  EXPECT_FALSE(editor->gameObject()->activeSelf());
  EXPECT_EQ(editor->PreviewPlace(), nullptr);
  EXPECT_EQ(editor->_previewObjectController->PreviewImage()->texture(), nullptr);
  EXPECT_EQ(editor->History().undoCnt(), 0);
  EXPECT_FALSE(Category(10)->isOn());
  SettleRequests();
  // The pick made just before closing must not reach the server.
  EXPECT_TRUE(Uploads().empty());
  usage = backend.Requests("Usage/CreateUserMenuUsage");
  EXPECT_EQ(usage.back().Field("menuCode"), "2203");
  EXPECT_EQ(usage.back().Field("usageCode"), "2302") << "left the menu";
  // The manager's set is unchanged too, so the picks stayed within the preview's own set.
  EXPECT_EQ(Text(*AvatarManager::Instance()->AvatarSet()->current), Text(saved));
  Open();
  EXPECT_EQ(Text(PreviewOutfit()), Text(saved));
}

TEST_F(AvatarDecorateEditUITest, SavingUploadsTheShownSetTwiceAlikeAndCompletesTheMissionOnce) {
  // Added before opening, since Init looks for this component on the editor's object when no
  // reference was set.
  auto* mission = editor->gameObject()->AddComponent<MissionInteraction>();
  mission->challengeCode = static_cast<std::int32_t>(MissionChallengeCode::DECORATE_MYAVATAR);
  Await(MissionUIDataManager::Instance()->LoadMissionList());  // the dev backend's missions
  Open();
  Choose(2);
  PickItem(0);
  // The second pass saves without a new pick: the history is already empty, yet the same outfit
  // must be uploaded again.
  for (int save = 1; save <= 2; ++save) {
    SCOPED_TRACE(save);
    Press(editor->_saveButton.get());
    EXPECT_EQ(editor->History().undoCnt(), 0);
    EXPECT_TRUE(mission->IsDone());
    SettleRequests();
    const std::vector<AvatarSet> sent = Uploads();
    // One upload per press: the count equals the number of the pass.
    ASSERT_EQ(sent.size(), static_cast<std::size_t>(save));
    EXPECT_EQ(sent.back().current->top, 2);
    // The list of saved outfits travels with the worn one, so saving must not lose its single
    // entry.
    EXPECT_EQ(sent.back().outfits.size(), 1u);
    EXPECT_EQ(AvatarManager::Instance()->AvatarSet()->current->top, 2);
    EXPECT_EQ(editor->PreviewPlayerController()->ServerPreviewSet().current->top, 2)
        << "the saved outfit is the base now";
  }
  EXPECT_TRUE(editor->gameObject()->activeSelf()) << "the panel stays open";
}

}  // namespace
}  // namespace Plimora
