/*
 * Checks the emoji's things from two ends: as blueprints the default bundle can deliver, and as
 * objects placed on an avatar in a studio. SetUp registers the studio's blueprints, keeps the
 * bundle's contents for inspection and loads the bundle from them. The first test then compares
 * those contents with the builder names and the shipped item table, and the second instantiates
 * the studio and looks at where each thing was attached.
 */
#include "plimora/photo/emoji/GlimmetContent.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/core/TestEngine.h"
#include "plimora/avatar/Avatar.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/photo/emoji/GlimmetItemData.h"
#include "plimora/photo/emoji/GlimmetObject.h"
#include "plimora/photo/emoji/GlimmetStudio.h"
#include "plimora/ui/BundleTesting.h"

namespace Plimora {
namespace {

// The emoji's things as the default bundle ships them.
class GlimmetContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GlimmetStudio::RegisterBlueprints();
    contents = UI::Testing::ShippedDefaultBundleContents();
    ASSERT_TRUE(UI::Testing::LoadDefaultBundle(contents));
  }

  static Engine::GameObject* Shipped(std::string_view folder, const std::string& id) {
    // Folder and id are joined with nothing between them, so any slash must already be part of one
    // of them.
    return ResourceManager::Load<Engine::GameObject>(std::string(folder) + id, ".blueprint");
  }

  Engine::TestEngine engine;
  Engine::BundleFile::Contents contents;
};

TEST_F(GlimmetContentTest, TheBundleShipsEveryObjectAndEffectTheEditorOffers) {
  // First direction: each registered builder is in the bundle. The loop over the item table below
  // covers the other one: what the editor offers can be loaded.
  for (const std::string& name : GlimmetContent::BlueprintNames())
    EXPECT_TRUE(std::any_of(contents.blueprints.begin(), contents.blueprints.end(),
                            [&](const Engine::BundleBlueprint& b) { return b.builder == name; }))
        << name << " is not in the default bundle";
  const std::shared_ptr<GlimmetItemDataGroup> offered = GlimmetItemDataGroup::Shipped();
  for (const GlimmetItemData& item : offered->glimmetItemData) {
    SCOPED_TRACE(item.itemID);
    Engine::GameObject* found = nullptr;
    if (item.itemMenu == editorMenu::Object) {
      // Guards the [0] in the next statement; the first entry stands for the whole item.
      ASSERT_FALSE(item.glimmetObjectData.empty());
      found = Shipped(GlimmetStudio::kObjectFolder, item.glimmetObjectData[0].animationItemID);
    } else if (item.itemMenu == editorMenu::Effect) {
      found = Shipped(GlimmetStudio::kEmotionFolder, item.glimmetEmotionPath);
    } else {
      // Entries of the remaining tabs have no object or effect to load.
      continue;
    }
    ASSERT_TRUE(found);
    EXPECT_TRUE(found->GetComponent<GlimmetObject>());
  }
}

TEST_F(GlimmetContentTest, HeldObjectsSitInThePalmsAndTheRestOnTheAvatar) {
  auto* studio = Engine::Instantiate(Engine::Resources::Load<Engine::GameObject>(GlimmetStudio::kTemplate))
                     ->GetComponent<GlimmetStudio>();
  auto record = std::make_shared<GlimmetData>();
  // The rules name the side in upper case, the editor in lower case: both find the object.
  record->animationData = GlimmetAnimationData{"Food/eat", std::vector<GlimmetAnimationitemData>{
                                                               {"AVATAR_NOUN_YES_FOOD/공기밥0-R", "Hand_R", true},
                                                               {"AVATAR_NOUN_YES_FLOWER/꽃다발0-l", "Hand_L", true},
                                                               {"AVATAR_NOUN_NO_MONEY/돈다발", "", false}}};
  // The effect is a GlimmetObject too, which makes it the fourth one found under the avatar
  // although GlimmetObjects() lists three.
  record->emotionPath = "Happy";
  studio->SetGlimmet(record);
  // Must hold before the indexing below, which expects the objects in the order of the record's
  // items.
  ASSERT_EQ(studio->GlimmetObjects().size(), 3u);
  EXPECT_EQ(studio->GlimmetObjects()[0]->transform()->parent()->gameObject()->name(), "Hand_R");
  EXPECT_EQ(studio->GlimmetObjects()[1]->transform()->parent()->gameObject()->name(), "Hand_L");
  Avatar* avatar = studio->AvatarShown();
  ASSERT_TRUE(avatar);
  const float palm = avatar->RightHand()->position().y;
  // Compares height alone, with some room.
  EXPECT_NEAR(studio->GlimmetObjects()[0]->transform()->position().y, palm, 0.15f);
  const std::vector<GlimmetObject*> placed = avatar->GetComponentsInChildren<GlimmetObject>(true);
  ASSERT_EQ(placed.size(), 4u) << "three objects and the effect";
  // Held things hang below a hand and are not counted, so of the four the money, whose parent name
  // is empty, and the effect remain.
  EXPECT_EQ(std::count_if(placed.begin(), placed.end(),
                          [&](GlimmetObject* o) { return o->transform()->parent() == avatar->transform(); }),
            2)
      << "the money stack and the effect stand on the avatar";
}

}  // namespace
}  // namespace Plimora
