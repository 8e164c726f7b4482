/*
 * Drives the crop page inside an opened editor: a served picture is loaded, the complete button
 * opens the cropper, and ImageCropperDriver plays the user's cut or cancel. The stage's background
 * sprite shows whether the cut arrived, and the page's active flag whether it closed. A second
 * test loads a missing file and confirms the popup.
 */
#include "plimora/photo/PhotoEditUI.h"

#include <gtest/gtest.h>

#include "engine/platform/ImageCropperDriver.h"
#include "engine/render/Sprite.h"
#include "plimora/photo/MiboPhotoUITesting.h"

namespace Plimora {
namespace {

// The editor's crop page over an opened editor, with a served 8 x 8 picture.
class PhotoEditUITest : public Testing::StudioTest {
 protected:
  void SetUp() override {
    StudioTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(OpenFromText());
    crop = studio->editUI->photoEditUI.get();
    ASSERT_NE(crop, nullptr);
    engine.Frames(1);
    EXPECT_FALSE(crop->gameObject()->activeSelf()) << "hidden until asked for";
  }
  Engine::Sprite* StageBackground() const {
    return MiboPhotoDataManager::Instance().GetAvatarArea()->backgroundImage->sprite().get();
  }

  PhotoEditUI* crop = nullptr;
};

TEST_F(PhotoEditUITest, ACutBecomesTheBackgroundAndOnlyAFailedOrCancelledCutCloses) {
  bool loaded = false;
  // The page, address and flag come in as parameters because a coroutine keeps those in its frame,
  // while captures would die with the temporary lambda.
  [](PhotoEditUI* page, std::string url, bool& done) -> Engine::Task<> {
    co_await page->Show(std::move(url));
    done = true;
  }(crop, backend.BaseUrl() + "files/bg.png", loaded).Forget();
  ASSERT_TRUE(TickUntil([&] { return loaded; }));
  ASSERT_NE(crop->targetImage->sprite(), nullptr);

  crop->completeButton->onClick.Invoke();
  ASSERT_TRUE(Engine::ImageCropperDriver::OpenImage());
  // Unequal sides tell the 2 x 3 cut from the 8 x 8 source and from swapped dimensions.
  ASSERT_TRUE(Engine::ImageCropperDriver::Crop(0, 0, 2, 3));
  engine.Frames(1);
  ASSERT_NE(StageBackground(), nullptr);
  EXPECT_EQ(StageBackground()->texture()->width(), 2);
  EXPECT_EQ(StageBackground()->texture()->height(), 3);
  EXPECT_TRUE(crop->gameObject()->activeSelf()) << "a cut leaves the page open";

  // Works a second time because the first cut left the page and its picture in place.
  crop->completeButton->onClick.Invoke();
  ASSERT_TRUE(Engine::ImageCropperDriver::Cancel());
  engine.Frames(1);
  EXPECT_FALSE(crop->gameObject()->activeSelf());
}

TEST_F(PhotoEditUITest, AnAddressWithoutAPictureSaysSoAndClosesOnConfirm) {
  crop->Show(backend.BaseUrl() + "files/missing.png").Forget();
  ASSERT_TRUE(TickUntil([&] { return !OpenPopups().empty(); }));
  EXPECT_EQ(ContentOf(OpenPopups().front()), PhotoEditUI::kBadPath);
  EXPECT_TRUE(crop->gameObject()->activeSelf());
  OpenPopups().front()->confirmButton->onClick.Invoke();
  EXPECT_FALSE(crop->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Plimora
