/*
 * Loads both registered placeholders by path and checks their pixels, then that the network
 * manager gives out the same profile picture.
 */
#include "plimora/backend/DefaultPictures.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/TestEngine.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/ResourceManager.h"

namespace Plimora::Network {
namespace {

TEST(DefaultPictures, TheBuiltInPlaceholdersLoadByTheirPathsAndShowAFigure) {
  Engine::TestEngine engine;
  // Must run before the loads below, which look for the registered paths.
  DefaultPictures::Register();
  for (std::string_view path : {DefaultPictures::kProfilePath, DefaultPictures::kOutfitPath}) {
    SCOPED_TRACE(path);
    auto picture = ResourceManager::Load<Engine::Texture2D>(path, ".png");
    ASSERT_NE(picture, nullptr);
    // A round backdrop (clear corners) with a figure in another colour, not one flat colour.
    EXPECT_EQ(picture->GetPixel(0, 0).a, 0.0f);
    const int mid = picture->width() / 2;
    // At 256 pixels this compares (128, 153), inside the head, with (32, 128), which is within the
    // circle but clear of head and shoulders.
    EXPECT_NE(picture->GetPixel(mid, picture->height() * 6 / 10), picture->GetPixel(mid / 4, mid));
    EXPECT_FALSE(picture->EncodeToPNG().empty());
  }
  EXPECT_EQ(NetworkManager::DefaultProfileImg(), ResourceManager::Load<Engine::Texture2D>(DefaultPictures::kProfilePath, ".png"));
}

}  // namespace
}  // namespace Plimora::Network
