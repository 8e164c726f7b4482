/*
 * Tests the panel from the outside: item store replies are scripted, clicks go through UIDriver,
 * and results are read from the cells, the editor and the recorded requests. Loads finish later,
 * so a test settles them before it looks at the cells. Whatever LateUpdate decides needs at least
 * one frame after the change that causes it. The tutorial state sits in a shared instance, so
 * tests that start a tutorial switch it off again at the end.
 */
#include "plimora/editing/HomeDecorateEditUI.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Time.h"
#include "engine/ui/UIDriver.h"
#include "plimora/editing/DecoratedHomeSelectUI.h"
#include "plimora/editing/HomeDecorateTesting.h"
#include "plimora/lobby/TutorialManager.h"
#include "plimora/space/DoorwayStructure.h"
#include "plimora/space/SpaceLayerStructure.h"
#include "plimora/space/State.h"
#include "plimora/ui/PageController.h"
#include "plimora/ui/PlimoraUICommonPopup.h"

namespace Plimora {
namespace {

using namespace std::chrono_literals;
using Codes = TrendItemCategoryCodes;

// Adds three helpers to the shared fixture: the type codes requested so far, the tab of a
// category, and placing a piece directly through the editor without a click on a cell.
class HomeDecorateEditUITest : public Testing::HomeDecorateTest {
 protected:
  std::vector<std::string> RequestedTypes() {
    std::vector<std::string> types;
    // A request without a type code shows up as "?", so it fails a comparison instead of vanishing
    // from the list.
    for (const auto& request : backend.Requests("ItemStore/GetMyContentAssetListByPageV2"))
      types.push_back(request.Field("assetTypeCode").value_or("?"));
    return types;
  }
  // Pairs tabs and categories by position, as the panel itself does.
  Engine::Toggle* Tab(Codes code) const {
    const std::vector<Engine::Toggle*> tabs = Panel()->CategoryToggles();
    for (std::size_t i = 0; i < tabs.size(); ++i)
      if (HomeDecorateEditUI::categoryOrders[i] == code) return tabs[i];
    return nullptr;
  }
  EditableObject* Place(const char* path, Engine::Vector3 at) {
    EditableObject* piece = Editor()->CreateFurniture(Item(path), at);
    // ASSERT_NE returns without a value and so cannot be used in a function that returns a
    // pointer.
    EXPECT_NE(piece, nullptr) << path;
    return piece;
  }
};

TEST_F(HomeDecorateEditUITest, TheListEndsWithTheLastTabWhateverOrderTheRepliesArriveIn) {
  // In the first round the chair reply is held back 400 ms and arrives after the newer load; in
  // the second the appliance reply is the slow one. Both rounds must end with the appliance list.
  for (auto [chairDelay, applianceDelay] : {std::pair{400ms, 0ms}, {0ms, 400ms}}) {
    SCOPED_TRACE(chairDelay.count());
    Serve("2701", {Asset(1, "sofa", "MinimalSofa")}, 0, chairDelay);
    Serve("2702", {Asset(2, "tv", "TVStand"), Asset(3, "tv2", "TVStand")}, 0, applianceDelay);
    StartSession();
    // No settling before this line: the chair load started by opening the panel must still be
    // running when the second tab is chosen.
    Panel()->SetCategoty(1);
    SettleLoads();
    EXPECT_EQ(CellNames(), (std::vector<std::string>{"tv", "tv2"}));
    // Both loads went out; which reached the server first is up to the transfer threads.
    const std::vector<std::string> asked = RequestedTypes();
    EXPECT_EQ(std::set<std::string>(asked.begin(), asked.end()), (std::set<std::string>{"2701", "2702"}));
    // The second round needs a freshly opened panel and an empty request record, or the types
    // asked for in the first round would count again.
    Panel()->OnCloseButtonClicked();
    SettleRequests();
    backend.ClearRecorded();
  }
}

TEST_F(HomeDecorateEditUITest, APageIsAskedForByGroupTypeWirePageAndPageSize) {
  nlohmann::ordered_json twelve = nlohmann::ordered_json::array();
  for (int i = 0; i < 12; ++i) twelve.push_back(Asset(i + 1, "chair" + std::to_string(i), "MinimalSofa"));
  // A total of 30 at 12 per page gives three pages: 12, 12 and 6. Only the first twelve are
  // served, since the page count comes from the total.
  Serve("2701", twelve, 30);
  StartSession();
  SettleLoads();
  UI::PageController* pages = Panel()->PageControllerData().Controller();
  EXPECT_EQ(pages->MaxPageCount(), 3);
  ASSERT_TRUE(Engine::UIDriver::Click(pages->_nextButton->gameObject()));
  SettleLoads();
  const auto sent = backend.Requests("ItemStore/GetMyContentAssetListByPageV2");
  ASSERT_GE(sent.size(), 2u);
  EXPECT_EQ(sent.front().Field("pageNo"), "1") << "pages count from 1 on the wire";
  // The controller counts pages from 0 and the wire from 1, so one click on next gives CurrentPage
  // 1 and pageNo 2.
  EXPECT_EQ(sent.back().Field("pageNo"), "2");
  EXPECT_EQ(sent.back().Field("assetGroupCode"), "2502");
  EXPECT_EQ(sent.back().Field("assetTypeCode"), "2701");
  EXPECT_EQ(sent.back().Field("itemCountPage"), "12");
  EXPECT_EQ(pages->CurrentPage(), 1);

  // The tab is left and chosen again so that the chair category is asked for anew and gets the
  // empty reply.
  Serve("2701", nlohmann::ordered_json::array(), 0);
  Panel()->SetCategoty(1);
  Panel()->SetCategoty(0);
  SettleLoads();
  EXPECT_TRUE(Panel()->Items().empty());
  EXPECT_EQ(pages->MaxPageCount(), 1) << "an empty category still counts one page";
}

TEST_F(HomeDecorateEditUITest, ARefusedPageEmptiesTheList) {
  Serve("2701", {Asset(1, "sofa", "MinimalSofa")});
  StartSession();
  SettleLoads();
  // Makes sure the list held something, so that an empty list later is the work of the failed
  // load.
  ASSERT_EQ(CellNames().size(), 1u);
  // The error gives LoadPage no result, and it then clears the cells instead of leaving chairs
  // under the appliance tab.
  backend.Script("ItemStore/GetMyContentAssetListByPageV2", Dev::Reply::HttpError(500, 500, "down"));
  Panel()->SetCategoty(1);
  SettleLoads();
  EXPECT_TRUE(Panel()->Items().empty());
}

TEST_F(HomeDecorateEditUITest, EveryEntryBecomesACellModelAndAFurnitureItemWithItsCreatorAsset) {
  // The first entry sets every flag to "Y" and fills the optional fields. The second has a
  // lower-case "y" for one flag and lacks the others, so all of its flags must read as false.
  Serve("2703", {Asset(7, "mirror", "TVStand",
                       {{"solidYn", "Y"}, {"ignoreSolidYn", "Y"}, {"mirrorYn", "Y"}, {"hangerYn", "Y"},
                        {"memoCreatorYn", "Y"}, {"assetNewItemYn", "Y"}, {"assetTagTypeCode", "9901"},
                        {"assetImageFilePath", "icons/mirror.png"}, {"assetVersionNo", 4},
                        {"creatorTextureFilePath", "textures/7.png"}}),
                 Asset(8, "plain", "BedGreen", {{"solidYn", "y"}})});
  StartSession();
  Panel()->ChangeCategory(Codes::Mirror);
  SettleLoads();
  ASSERT_EQ(Panel()->Items().size(), 2u);
  struct Case {
    const char* name;
    int id;
    bool flags;
    const char* blueprint;
  };
  // Both entries go through the same checks, with the one expected flag value standing for all
  // five item flags and the new-item mark.
  for (const Case& c : {Case{"mirror", 7, true, "TVStand"}, Case{"plain", 8, false, "BedGreen"}}) {
    SCOPED_TRACE(c.name);
    auto* model = dynamic_cast<HomeDecorateEditItemData*>(CellNamed(c.name)->Model().get());
    ASSERT_NE(model, nullptr);
    ASSERT_NE(model->FurnitureItem, nullptr);
    const FurnitureItem& item = *model->FurnitureItem;
    EXPECT_EQ(model->id, c.id);
    EXPECT_EQ(model->assetNewItemYn, c.flags);
    EXPECT_EQ(item.Id, c.id);
    EXPECT_EQ(item.Name, c.name);
    EXPECT_EQ(item.Type, 2703);
    EXPECT_EQ(item.BlueprintPath, c.blueprint);
    for (bool FurnitureItem::*flag : {&FurnitureItem::IsSolid, &FurnitureItem::IgnoreSolid, &FurnitureItem::canHanger,
                                      &FurnitureItem::IsMirror, &FurnitureItem::IsMemoCreator})
      EXPECT_EQ(item.*flag, c.flags) << "only the text \"Y\" is true";
    ASSERT_NE(item.CreatorAssetInfo, nullptr);
    EXPECT_EQ(item.CreatorAssetInfo->assetGroupCode, "2502");
    EXPECT_EQ(item.CreatorAssetInfo->assetTypeCode, "2703");
    EXPECT_EQ(item.CreatorAssetInfo->assetSeqNo, std::to_string(c.id));
  }
  // These fields were given for the mirror entry only. The version arrives as the number 4 and is
  // kept as text.
  auto* first = dynamic_cast<HomeDecorateEditItemData*>(CellNamed("mirror")->Model().get());
  EXPECT_EQ(first->iconURL, "icons/mirror.png");
  EXPECT_EQ(first->assetTagTypeCode, "9901");
  EXPECT_EQ(first->FurnitureItem->CreatorAssetInfo->assetVersionNo, "4");
  EXPECT_EQ(first->FurnitureItem->CreatorAssetInfo->textureDownloadURL, "textures/7.png");
}

TEST_F(HomeDecorateEditUITest, PickingAnItemCreatesItsFurnitureUntilItsBuildLimit) {
  Serve("2701", {Asset(1, "sofa", "MinimalSofa")});
  StartSession();
  SettleLoads();
  EditableObject* first = Place("MinimalSofa", {-3, 0, 2});
  Place("MinimalSofa", {-2, 0, 2});
  // IsCanBuildOfCount takes the limit from the first active copy in the list, so setting it on
  // this piece is enough. Two copies against a limit of 2 are refused.
  first->limitCreate = 2;
  const std::size_t placed = Editor()->EditableObjects()->size();
  EXPECT_FALSE(Panel()->IsCanBuildOfCount("MinimalSofa"));
  // No placed piece has this spelling, so there is no limit to apply.
  EXPECT_TRUE(Panel()->IsCanBuildOfCount("minimalsofa")) << "paths compare exactly";
  ASSERT_TRUE(Engine::UIDriver::Click(CellNamed("sofa")->gameObject()));
  EXPECT_EQ(Editor()->EditableObjects()->size(), placed) << "over its limit nothing is placed";
  const auto popups = Network::NetworkManagerTest::OpenPopups();
  ASSERT_FALSE(popups.empty());
  EXPECT_EQ(ContentOf(popups.back()), "이미 만들어진\nsofa이(가) 있습니다");
  Engine::Ref<UI::PlimoraUICommonPopup> popup(popups.back());
  ASSERT_TRUE(Engine::UIDriver::Click(popup->confirmButton->gameObject()));
  // The popup may end up destroyed or merely inactive, and either counts as closed. The next click
  // on a cell waits for that.
  ASSERT_TRUE(engine.FramesUntil([&popup] { return !popup || !popup->gameObject()->activeInHierarchy(); }));

  Panel()->SetAllItemButtonTogglesOff();  // the refused cell stays selected until then
  // With this piece inactive the limit is read from the second copy, whose own value the test does
  // not change.
  first->gameObject()->SetActive(false);  // removed in this session, not yet deleted
  EXPECT_TRUE(Panel()->IsCanBuildOfCount("MinimalSofa")) << "inactive copies do not count";
  ASSERT_TRUE(Engine::UIDriver::Click(CellNamed("sofa")->gameObject()));
  // The inactive piece is still in the list, so the size grows by one from the earlier count.
  ASSERT_EQ(Editor()->EditableObjects()->size(), placed + 1);
  EditableObject* made = Editor()->TargetObject();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->_data->BlueprintPath, "MinimalSofa");
  // The creator asset of the picked cell has to travel with the new piece; "1" is the number of
  // the served sofa.
  EXPECT_EQ(made->_data->CreatorAssetInfo->assetSeqNo, "1");
}

TEST_F(HomeDecorateEditUITest, EditButtonsFollowTheHistoryAndTheTutorialLeavesSaveAlone) {
  Serve("2701", {Asset(1, "sofa", "MinimalSofa")});
  StartSession();
  SettleLoads();
  HomeDecorateEditUI* panel = Panel();
  // With no edits in the history all three buttons start off.
  EXPECT_FALSE(panel->UndoButton()->interactable());
  EXPECT_FALSE(panel->UndoAllButton()->interactable());
  EXPECT_FALSE(panel->SaveButton()->interactable());
  Editor()->CreateFurnitureAndMove(Item("MinimalSofa"), nullptr);
  // The buttons are set in LateUpdate, not by the edit itself.
  engine.Frames(1);
  EXPECT_TRUE(panel->UndoButton()->interactable());
  EXPECT_TRUE(panel->UndoAllButton()->interactable());
  // Where the new piece lands is not controlled here, so the expected value is worked out from the
  // same editor state the panel uses.
  EXPECT_EQ(panel->SaveButton()->interactable(), !Editor()->IsOverLap() && Editor()->IsRaycastFloor());

  TutorialManager::Instance()->SetTutorialStarted(true);
  // Switched on by hand before the history is emptied. Outside a tutorial the next frame would
  // switch it off, because nothing is left to save; its staying on shows that the panel kept away
  // from it.
  panel->SaveButton()->SetInteractable(true);
  ASSERT_TRUE(Engine::UIDriver::Click(panel->UndoAllButton()->gameObject()));
  engine.Frames(1);
  EXPECT_FALSE(panel->UndoButton()->interactable());
  EXPECT_TRUE(panel->SaveButton()->interactable()) << "a tutorial keeps the save button as it is";
  TutorialManager::Instance()->SetTutorialStarted(false);
}

TEST_F(HomeDecorateEditUITest, ThemeTabsNeedTheirSurfaceAndLosingItReturnsToChairs) {
  Serve("2701", {Asset(1, "sofa", "MinimalSofa")});
  Serve("2708", {Asset(9, "wood", "Theme_Floor_Wood")});
  StartSession();
  SettleLoads();
  for (Codes code : {Codes::Floor, Codes::Wall, Codes::Door}) EXPECT_FALSE(Tab(code)->interactable()) << int(code);
  EXPECT_TRUE(Tab(Codes::Chair)->interactable());

  // Opens the tab by hand although no floor is selected, which sets up the case of a surface being
  // lost while its tab is open.
  Panel()->SetCategoryInteractable(Codes::Floor, true);
  Panel()->ChangeCategory(Codes::Floor);
  ASSERT_EQ(Panel()->CurrentCategoryType(), Codes::Floor);
  engine.Frames(1);  // late in the frame: no floor is selected
  // Falling back to Chair starts a load of its own, which must finish before the cells are read.
  SettleLoads();
  EXPECT_EQ(Panel()->CurrentCategoryType(), Codes::Chair);
  EXPECT_EQ(CellNames(), std::vector<std::string>{"sofa"});
}

TEST_F(HomeDecorateEditUITest, TheFloorGuideShowsOncePerActivationAndHidesAfterThreeSeconds) {
  StartSession();
  SettleLoads();
  HomeDecorateEditUI* panel = Panel();
  EXPECT_FALSE(panel->FloorGuideShown()) << "the tabs open at their top";
  // Position 0 is the bottom of the tabs, below the 0.1 that triggers the guide.
  panel->_typeGroupScrollRect->SetVerticalNormalizedPosition(0);
  ASSERT_TRUE(engine.FramesUntil([panel] { return panel->FloorGuideShown(); }, 5));
  const double shownAt = Engine::Time::time();
  ASSERT_TRUE(engine.FramesUntil([panel] { return !panel->FloorGuideShown(); }));
  // The start time is noted only once a frame has shown the guide, hence the allowance of 0.05 s.
  EXPECT_GE(Engine::Time::time() - shownAt, HomeDecorateEditUI::kFloorGuideSeconds - 0.05);

  // Scrolling away and back reports the bottom position a second time, so only the
  // once-per-activation flag can keep the guide hidden.
  panel->_typeGroupScrollRect->SetVerticalNormalizedPosition(0.5f);
  engine.Frames(2);
  panel->_typeGroupScrollRect->SetVerticalNormalizedPosition(0);
  engine.Frames(2);
  EXPECT_FALSE(panel->FloorGuideShown()) << "once per activation";
}

TEST_F(HomeDecorateEditUITest, TheSlotButtonOpensTheSlotScreenForSavingOutsideTheTutorial) {
  StartSession();
  SettleLoads();
  HomeDecorateEditUI* panel = Panel();
  EXPECT_TRUE(panel->_saveMyHomeButton->gameObject()->activeInHierarchy());
  ASSERT_TRUE(Engine::UIDriver::Click(panel->_saveMyHomeButton->gameObject()));
  // The search includes inactive objects; the next checks make sure that the screen was really
  // opened, and for saving.
  auto* slots = Engine::FindObjectOfType<DecoratedHomeSelectUI>(true);
  ASSERT_NE(slots, nullptr);
  EXPECT_TRUE(slots->gameObject()->activeSelf());
  EXPECT_EQ(slots->Type(), DecoratedHomeSelectUI::UIType::Save);
  EXPECT_FALSE(slots->DestroyOnClose());
  slots->OnClickClose();

  // The slot button's visibility is set on activation, so the panel has to be closed and opened
  // again before the tutorial can affect it.
  ASSERT_TRUE(Engine::UIDriver::Click(panel->CloseButton()->gameObject()));
  EXPECT_FALSE(Editor()->IsStartEdit());
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  TutorialManager::Instance()->SetTutorialStarted(true);
  StartSession();
  EXPECT_FALSE(panel->_saveMyHomeButton->gameObject()->activeSelf());
  TutorialManager::Instance()->SetTutorialStarted(false);
}

TEST_F(HomeDecorateEditUITest, PickingADoorItemPutsItsThemeOnTheSelectedDoorAndPlacesNothing) {
  Serve("2710", {Asset(11, "door", HomeBlueprints::kDoorTheme)});
  StartSession();
  SettleLoads();
  // A single door of a door layer, straight up from the camera, away from the home's own walls.
  CameraController* rig = Client::Instance()->CameraController();
  rig->StartEditingMode(nullptr);
  rig->transform()->SetRotation(Engine::Quaternion::Euler(-80, 0, 0));
  engine.Frames(30);
  Engine::Transform* eye = rig->camera()->transform();
  // Five units straight along the camera's view, where TouchAt will aim.
  const Engine::Vector3 ahead = eye->position() + eye->forward() * 5;
  Engine::GameObject* layerObject = Engine::GameObject::Create("DoorLayer");
  auto* layer = layerObject->AddComponent<ZARARezaz::SpaceLayerStructure>();
  Engine::GameObject* doorway = Engine::GameObject::Create("Doorway", layerObject->transform());
  auto record = std::make_shared<ZARARezaz::Doorway>("Door");
  // The doorway gets its record and a collider by hand, so that a touch has something to hit and
  // the editor a door to select.
  record->type = ZARARezaz::DoorwayType::SingleDoor;
  doorway->AddComponent<ZARARezaz::DoorwayStructure>()->data = record;
  Engine::GameObject* collider = Engine::GameObject::Create("Collider", doorway->transform());
  collider->transform()->SetPosition(ahead);
  collider->AddComponent<Engine::BoxCollider>()->SetSize({1, 1, 1});
  // The layer lists its doorways here, and this entry later shows whether the door was exchanged.
  layer->States = {doorway};
  TouchAt(ahead);
  ASSERT_TRUE(Editor()->IsSelectDoor());
  // One frame lets LateUpdate see the selected door and enable its tab.
  engine.Frames(1);
  EXPECT_TRUE(Tab(Codes::Door)->interactable()) << "a selected door opens the door tab";

  Panel()->ChangeCategory(Codes::Door);
  SettleLoads();
  const std::size_t pieces = Editor()->EditableObjects()->size();
  ASSERT_TRUE(Engine::UIDriver::Click(CellNamed("door")->gameObject()));
  // Checked first so that reading entry 0 is valid: the door must be exchanged, neither added to
  // nor dropped.
  ASSERT_EQ(layer->States.size(), 1u);
  EXPECT_NE(layer->States[0].get(), doorway) << "the door was replaced by the theme's";
  // An unchanged piece count and no target show that the pick took the theme branch and created no
  // furniture.
  EXPECT_EQ(Editor()->EditableObjects()->size(), pieces);
  EXPECT_EQ(Editor()->TargetObject(), nullptr);
}

}  // namespace
}  // namespace Plimora
