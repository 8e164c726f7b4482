/*
 * Loads packaged pictures through ResourceManager after adding the real resource folder, and
 * checks that a missing folder is refused.
 */
#include "plimora/core/BuiltinResources.h"

#include <gtest/gtest.h>

#include "engine/core/TestEngine.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "plimora/core/ResourceManager.h"

namespace Plimora {
namespace {

TEST(BuiltinResources, TheShippedPicturesLoadByTheirPaths) {
  Engine::TestEngine engine;
  ASSERT_TRUE(BuiltinResources::Add(PLIMORA_BUILTIN_RESOURCES));
  for (const char* path : {"_Local/Sprites/DefaultProfileImg", "_Local/Sprites/Avatar/MiboBoy",
                           "_Local/Sprites/NPC/Nimbi", "_Local/Sprites/NPC/BuildNPC", "_Local/Sprites/NPC/PetNPC",
                           "_Local/Sprites/NPC/ShopNPC", "_Local/Sprites/NPC/Clerk"}) {
    SCOPED_TRACE(path);
    std::shared_ptr<Engine::Sprite> sprite = ResourceManager::LoadSprite(path, ".png");
    ASSERT_NE(sprite, nullptr);
    const Engine::Texture2D& picture = *sprite->texture();
    // The middle shows a figure in another colour than the backdrop's edge.
    EXPECT_NE(picture.GetPixel(picture.width() / 2, picture.height() / 2),
              picture.GetPixel(picture.width() / 8, picture.height() / 2));
  }
}

TEST(BuiltinResources, AMissingFolderIsAnErrorAndServesNothing) {
  Engine::TestEngine engine;
  EXPECT_FALSE(BuiltinResources::Add("/nonexistent/plimora-resources"));
  // Null is expected even when the other test ran earlier in the same process, so an added folder
  // must not outlast its TestEngine.
  EXPECT_EQ(ResourceManager::LoadSprite("_Local/Sprites/DefaultProfileImg", ".png"), nullptr);
}

}  // namespace
}  // namespace Plimora
