/*
 * Drives the pet tab through its toggles and buttons against a test backend, then checks what the
 * preview wears, which cells are shown and which requests were sent. Pages and saves finish
 * asynchronously, so the tests tick until the awaited state is reached before they compare. The
 * item numbers come from the fixture's pages of two items for each of the first three categories.
 */
#include "plimora/companions/PetDecorateEditUI.h"

#include <gtest/gtest.h>

#include "plimora/companions/PetDecorateTesting.h"
#include "plimora/companions/PreviewPetController.h"
#include "plimora/ui/PlimoraUICommonPopup.h"

namespace Plimora {
namespace {

using namespace std::chrono_literals;

// A registered pet.
class PetDecorateEditUITest : public Testing::PetDecorateTest {
 protected:
  void SetUp() override {
    PetDecorateTest::SetUp();
    // The pet is created before a test opens the tab, because the greeting and saving both depend
    // on a registered one.
    ASSERT_TRUE(Await(PetManager::Instance()->CreatePetData()));
  }
};

TEST_F(PetDecorateEditUITest, UndoStepsBackThroughTheTriedItemsAndSaveStoresThePreviewsDecoration) {
  PetDecorateEditUI* tab = OpenPetTab();
  EXPECT_EQ(tab->petGreetingText->text(), "왕! 개발자 반가워!!\n나야 펫!!");
  EXPECT_FALSE(tab->petNewRegistrationUI->activeSelf());
  ASSERT_TRUE(TickUntil([&] { return backend.LastRequest("Usage/CreateUserMenuUsage").has_value(); }));
  EXPECT_EQ(backend.LastRequest("Usage/CreateUserMenuUsage")->Field("menuCode"), "2204");
  EXPECT_EQ(backend.LastRequest("ItemStore/GetMyContentAssetListByPageV2")->Field("assetGroupCode"), "2502");
  EXPECT_NE(tab->PreviewPlaceObject(), nullptr) << "outside the lobby the pet stands on a stage of its own";
  // The undo button is updated in LateUpdate, so a frame must pass before its state means
  // anything.
  engine.Frames(1);
  EXPECT_FALSE(tab->UndoButton()->interactable()) << "nothing to undo right after opening";

  // Categories 0, 1 and 2 at positions 1, 0 and 1 give 2102, 2201 and 2302; the shoes slot stays
  // 0.
  Pick(tab, 0, 1);
  Pick(tab, 1, 0);
  Pick(tab, 2, 1);
  PreviewPetController* preview = tab->GetPreviewPetController();
  EXPECT_EQ(preview->CurrentPreviewInfo(), (PetDecorationInfo{2102, 2201, 2302, 0}));
  EXPECT_EQ(tab->PreviewPet()->_capRoot->childCount(), 1) << "the preview wears the cap";
  engine.Frames(1);
  EXPECT_TRUE(tab->UndoButton()->interactable());
  // The first undo takes off cloth 2302, the second cap 2201.
  tab->UndoButton()->onClick.Invoke();
  tab->UndoButton()->onClick.Invoke();
  EXPECT_EQ(preview->CurrentPreviewInfo(), (PetDecorationInfo{2102, 0, 0, 0})) << "only the first item is left";
  EXPECT_EQ(tab->PreviewPet()->_capRoot->childCount(), 0);
  // Puts a second change on top of the necklase, so undo-all has more than one step to take back.
  Pick(tab, 1, 1);
  tab->UndoAllButton()->onClick.Invoke();
  EXPECT_EQ(preview->CurrentPreviewInfo(), PetDecorationInfo{}) << "as the pet was when the editor opened";

  Pick(tab, 1, 1);
  tab->SaveButton()->onClick.Invoke();
  ASSERT_TRUE(TickUntil([tab] { return tab->SaveTask().IsCompleted(); }));
  const std::optional<Dev::RecordedRequest> fashion = backend.LastRequest("Pet/SetPetFashion");
  ASSERT_TRUE(fashion);
  // The form is compared as a whole, so a field sent for an untouched slot would fail the test
  // too.
  EXPECT_EQ(fashion->form, (Dev::NameValues{{"petCapAssetSeqNo", "2202"}}));
  EXPECT_EQ(PetManager::Instance()->PetRecord()->decorationInfo.cap, 2202) << "reloaded from the backend";
  engine.Frames(1);
  EXPECT_FALSE(tab->UndoButton()->interactable()) << "a save clears the history";
}

TEST_F(PetDecorateEditUITest, APageThatComesBackAfterItsCategoryWasLeftIsDropped) {
  PetDecorateEditUI* tab = OpenPetTab();
  holdCaps = true;
  tab->SetCategoty(1);
  ASSERT_TRUE(TickUntil([&] {
    const auto last = backend.LastRequest("ItemStore/GetMyContentAssetListByPageV2");
    return last && last->Field("assetTypeCode") == "7202";
  }));
  tab->SetCategoty(2);
  ASSERT_TRUE(TickUntil([&] { return ShownItems(tab) == std::vector<int>{2301, 2302}; }));
  Release();
  // The late reply must have arrived before the cells are compared; otherwise the test would pass
  // without trying the case.
  ASSERT_TRUE(TickUntil([&] { return NothingInFlight(); }));
  engine.Frames(2);
  EXPECT_EQ(ShownItems(tab), (std::vector<int>{2301, 2302})) << "the late cap page is dropped";
}

TEST_F(PetDecorateEditUITest, SavingWithoutARegisteredPetAsksForARegistrationAndKeepsTheHistory) {
  PetDecorateEditUI* tab = OpenPetTab();
  Pick(tab, 0, 0);
  // Removes the pet after an item was picked, so the save meets a history but no registration.
  Await(PetManager::Instance()->SetPetData({}));
  backend.ClearRecorded();
  tab->SaveButton()->onClick.Invoke();
  const std::vector<UI::PlimoraUICommonPopup*> popups = OpenPopups();
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0]->content->text(), "펫을 등록해야 합니다.");
  EXPECT_EQ(tab->History().undoCnt(), 1);
  EXPECT_TRUE(backend.Requests("Pet/SetPetFashion").empty());
}

}  // namespace
}  // namespace Plimora
