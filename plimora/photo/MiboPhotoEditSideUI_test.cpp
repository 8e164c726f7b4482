/*
 * Tests the side panel inside the opened studio, with a scripted backend that returns resources 21
 * and 22 for each list request. The fixture opens a creation whose avatar choice is 22, and the
 * tests then drive toggles and buttons and compare the items with the data service and the
 * recorded requests. A plain table test covers the category index.
 */
#include "plimora/photo/MiboPhotoEditSideUI.h"

#include <gtest/gtest.h>

#include "engine/platform/GalleryDriver.h"
#include "engine/platform/ImageCropperDriver.h"
#include "plimora/photo/MiboPhotoEditCommonUI.h"
#include "plimora/photo/MiboPhotoEditSideToggleScrollUI.h"
#include "plimora/photo/MiboPhotoUITesting.h"
#include "plimora/photo/ResourceItem.h"

namespace Plimora {
namespace {

using Plimora::Dev::Reply;
using Json = nlohmann::ordered_json;

constexpr const char* kResources = "Glimmet/GetGlimmetResource";

// The seq no doubles as the name, and is text here though the lists compare it as a number.
Json Resource(const char* seqNo) { return {{"glimmetResourceSeqNo", seqNo}, {"glimmetResourceName", seqNo}}; }

// The editor's side panel over a photo whose avatar dances a happy animation (seq no 22).
class MiboPhotoEditSideUITest : public Testing::StudioTest {
 protected:
  void SetUp() override {
    StudioTest::SetUp();
    // Scripted before the studio opens, because opening the editor selects the first tab and so
    // already requests its list.
    backend.Script(kResources, Reply::Envelope(200, "ok", {{"glimmetResourceList", {Resource("21"), Resource("22")}}}));
    Json creation = Creation();
    // Type code 5701 is one above Idle, so the avatar list has to open on its second toggle.
    creation["glimmetInfo"]["avatarAnimationInfo"] = {
        {"resourceGroupCode", "5601"}, {"resourceTypeCode", "5701"}, {"resourceSeqNo", "22"}};
    ASSERT_NO_FATAL_FAILURE(OpenFromText(creation));
    side = studio->editUI->sideUI.get();
  }
  // Collected anew on each call: a category load destroys the old items, so pointers from an
  // earlier call must not be kept across a reload.
  std::vector<ResourceItem*> Items(std::size_t tab) const {
    std::vector<ResourceItem*> items;
    for (const auto& made : side->List(tab)->contentList)
      if (made) items.push_back(made->GetComponent<ResourceItem>());
    return items;
  }
  static bool On(ResourceItem* item) { return item->GetToggle()->isOn(); }

  MiboPhotoEditSideUI* side = nullptr;
};

TEST_F(MiboPhotoEditSideUITest, TheAvatarTabOpensOnTheCreatedChoicesCategoryWithItSelected) {
  // The items are made only when the awaited reply resumes LoadCategory, so the test has to tick
  // until both exist.
  ASSERT_TRUE(TickUntil([&] { return Items(0).size() == 2; }));
  EXPECT_TRUE(side->scrollViews[0]->activeSelf());
  // The cast relies on the avatar tab holding a category list; toggles is not a member of the base
  // list.
  auto* avatar = static_cast<MiboPhotoEditSideToggleScrollUI*>(side->List(0));
  EXPECT_TRUE(avatar->toggles[1]->isOn()) << "Happy, 5701";
  const auto asked = backend.LastRequest(kResources);
  EXPECT_EQ(asked->Field("glimmetGroupCode"), "5601");
  EXPECT_EQ(asked->Field("glimmetTypeCode"), "5701");
  EXPECT_FALSE(On(Items(0)[0]));
  EXPECT_TRUE(On(Items(0)[1]));
  const auto chosen = MiboPhotoDataManager::Instance().GetResourceData(GlimmetGroupCode::Avatar);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->glimmetResourceSeqNoInt(), 22) << "the selection is mirrored into the data service";
}

TEST_F(MiboPhotoEditSideUITest, AGalleryBackgroundSwitchesEveryBackgroundItemOff) {
  side->editTypeToggle[3]->SetIsOn(true);
  ASSERT_TRUE(TickUntil([&] { return Items(3).size() == 2; }));
  // One item is switched on first, so that finding all of them off later shows a change.
  Items(3)[0]->GetToggle()->SetIsOn(true);
  const std::filesystem::path file = served.path() / "bg.png";
  side->scrollViews[3]->transform()->Find("GalleryButton")->GetComponent<Engine::Button>()->onClick.Invoke();
  ASSERT_TRUE(Engine::GalleryDriver::OpenPick());
  ASSERT_TRUE(Engine::GalleryDriver::PickFiles({file.string()}));
  ASSERT_TRUE(TickUntil([] { return Engine::ImageCropperDriver::OpenImage() != nullptr; }));
  ASSERT_TRUE(Engine::ImageCropperDriver::Crop(0, 0, 4, 4));
  // The crop reaches the data service some ticks later, so the items are checked only after the
  // service reports the external background.
  ASSERT_TRUE(TickUntil([] { return MiboPhotoDataManager::Instance().IsSelectedExternalBackground(); }));
  for (ResourceItem* item : Items(3)) EXPECT_FALSE(On(item));
}

TEST_F(MiboPhotoEditSideUITest, RefreshDropsThePickedChoiceAndSelectsTheCreatedOneAgain) {
  ASSERT_TRUE(TickUntil([&] { return Items(0).size() == 2; }));
  Items(0)[0]->GetToggle()->SetIsOn(true);
  // Waits until the pick of 21 has reached the data service; otherwise the refresh would have
  // nothing to drop.
  ASSERT_TRUE(TickUntil([] {
    const auto chosen = MiboPhotoDataManager::Instance().GetResourceData(GlimmetGroupCode::Avatar);
    return chosen && chosen->glimmetResourceSeqNoInt() == 21;
  }));
  // Empties the record so that the category request checked at the end can only come from the
  // refresh.
  backend.ClearRecorded();
  studio->editUI->commonUI->refreshButton->onClick.Invoke();
  // Checked straight after the click, before any tick: once the list is rebuilt, the selected item
  // puts 22 into the service again.
  EXPECT_FALSE(MiboPhotoDataManager::Instance().HasResourceData(GlimmetGroupCode::Avatar)) << "the pick is dropped";
  ASSERT_TRUE(TickUntil([&] {
    const std::vector<ResourceItem*> items = Items(0);
    return items.size() == 2 && On(items[1]);
  })) << "the list made again, the creation's own choice on";
  EXPECT_FALSE(On(Items(0)[0]));
  EXPECT_EQ(backend.LastRequest(kResources)->Field("glimmetTypeCode"), "5701") << "reloaded on the creation's category";
  const auto chosen = MiboPhotoDataManager::Instance().GetResourceData(GlimmetGroupCode::Avatar);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->glimmetResourceSeqNoInt(), 22);
}

// ETC is 7 above Idle: with 8 toggles it gets index 7, with 3 toggles it is out of range and falls
// back to 0.
TEST(SideCategoryIndex, IsTheTypeCodeLessIdleOrTheFirstPastTheToggles) {
  const struct {
    Network::GlimmetTypeCode type;
    std::size_t toggles;
    std::size_t index;
  } cases[] = {{Network::GlimmetTypeCode::Idle, 8, 0},
               {Network::GlimmetTypeCode::Happy, 8, 1},
               {Network::GlimmetTypeCode::ETC, 8, 7},
               {Network::GlimmetTypeCode::ETC, 3, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(MiboPhotoEditSideToggleScrollUI::CategoryIndex(c.type, c.toggles), c.index) << static_cast<int>(c.type);
}

}  // namespace
}  // namespace Plimora
