/*
 * Walks one crop from opening to answer, then the two failures, checking what the calls return and
 * what the callback records. Show opens the screen, the driver answers, and a frame must pass
 * before the record is filled, so each case runs one before reading it.
 */
#include "engine/platform/ImageCropper.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/TestEngine.h"
#include "engine/platform/ImageCropperDriver.h"

namespace Engine {
namespace {

struct Heard {
  bool result = false;
  std::shared_ptr<Texture2D> original, cropped;
};

class ImageCropperTest : public ::testing::Test {
 protected:
  // The green quarter covers x and y from 2 to 3, so a 2 by 2 crop at (2, 2) is green throughout,
  // while one read from another corner would be black.
  ImageCropperTest() : picture(std::make_shared<Texture2D>(4, 4, TextureFormat::RGBA32, false)) {
    // A green upper right quarter on black.
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) picture->SetPixel(x, y, x >= 2 && y >= 2 ? Color(0, 1, 0, 1) : Color(0, 0, 0, 1));
  }
  ImageCropper::CropCallback Record() {
    return [this](bool r, std::shared_ptr<Texture2D> o, std::shared_ptr<Texture2D> c) { heard = Heard{r, o, c}; };
  }
  TestEngine engine;
  std::shared_ptr<Texture2D> picture;
  // Empty until the callback runs, which tells "no answer yet" from an answer of false.
  std::optional<Heard> heard;
};

TEST_F(ImageCropperTest, ACropGivesTheKeptPixelsACancelOnlyTheOriginalAndNoSourceNeither) {
  ASSERT_TRUE(ImageCropper::Show(picture, Record()));
  EXPECT_TRUE(ImageCropper::IsOpen());
  EXPECT_FALSE(ImageCropper::Show(picture, Record())) << "one crop screen at a time";
  EXPECT_EQ(ImageCropperDriver::OpenImage(), picture);
  // x + width is 5 on a picture 4 wide; the refusal leaves the screen open for the valid crop
  // below.
  EXPECT_FALSE(ImageCropperDriver::Crop(2, 2, 3, 2)) << "leaves the picture";
  EXPECT_FALSE(ImageCropperDriver::Crop(0, 0, 0, 2)) << "empty";
  ASSERT_TRUE(ImageCropperDriver::Crop(2, 2, 2, 2));
  EXPECT_FALSE(ImageCropper::IsOpen());
  EXPECT_FALSE(heard);
  engine.Frames(1);
  ASSERT_TRUE(heard);
  EXPECT_TRUE(heard->result);
  EXPECT_EQ(heard->original, picture);
  ASSERT_NE(heard->cropped, nullptr);
  EXPECT_NE(heard->cropped, picture);
  EXPECT_EQ(heard->cropped->width(), 2);
  for (const Color c : heard->cropped->GetPixels()) EXPECT_EQ(c, Color(0, 1, 0, 1));

  struct Case {
    const char* name;
    std::shared_ptr<Texture2D> image;
    bool originalBack;
  };
  const Case failures[] = {{"cancelled", picture, true}, {"no source", nullptr, false}};
  for (const Case& c : failures) {
    SCOPED_TRACE(c.name);
    heard.reset();
    ASSERT_TRUE(ImageCropper::Show(c.image, Record()));
    // A null image opens no screen, so there is nothing to cancel: Show has already queued the
    // failure.
    if (c.image) {
      ASSERT_TRUE(ImageCropperDriver::Cancel());
    }
    EXPECT_FALSE(ImageCropper::IsOpen());
    engine.Frames(1);
    ASSERT_TRUE(heard);
    EXPECT_FALSE(heard->result);
    EXPECT_EQ(heard->original != nullptr, c.originalBack);
    EXPECT_EQ(heard->cropped, nullptr);
  }
}

}  // namespace
}  // namespace Engine
