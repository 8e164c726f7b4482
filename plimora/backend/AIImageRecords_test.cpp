/*
 * Checks that an image record's base64 text decodes to a texture of the encoded size, and that
 * absent or undecodable text gives null.
 */
#include "plimora/backend/AIImageRecords.h"

#include <gtest/gtest.h>

#include "engine/crypto/Base64.h"
#include "engine/render/Texture2D.h"

namespace Plimora::Network {
namespace {

TEST(AIImageDataTest, ImageDataIsANewTextureOfTheImagesOwnSize) {
  // Width and height differ and the red pixel sits in the far corner, so swapped axes would show.
  Engine::Texture2D picture(3, 2, Engine::TextureFormat::RGBA32, false);
  picture.SetPixel(2, 1, Engine::Color(1, 0, 0, 1));
  AIImageData image;
  image.data = Engine::Base64::Encode(picture.EncodeToPNG());
  std::shared_ptr<Engine::Texture2D> first = image.imageData();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->width(), 3);
  EXPECT_EQ(first->height(), 2);
  EXPECT_EQ(first->GetPixel(2, 1), Engine::Color(1, 0, 0, 1));
  EXPECT_NE(image.imageData(), first) << "every read makes its own texture";
}

TEST(AIImageDataTest, NoDataGivesNoTexture) {
  // Null, empty and undecodable text must all end in the same null result.
  for (const OptionalText& data : {OptionalText(), OptionalText(""), OptionalText("%%not base64%%")}) {
    AIImageData image;
    image.data = data;
    EXPECT_EQ(image.imageData(), nullptr) << data.value_or("(null)");
  }
}

}  // namespace
}  // namespace Plimora::Network
