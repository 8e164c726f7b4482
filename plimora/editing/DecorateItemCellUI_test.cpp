#include "plimora/editing/DecorateItemCellUI.h"

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/TestEngine.h"
#include "engine/render/Texture2D.h"
#include "plimora/editing/HomeDecorateBlueprints.h"

namespace Plimora {
namespace {

std::shared_ptr<Engine::Sprite> Picture() {
  return Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(2, 2), {0, 0, 2, 2}, {0.5f, 0.5f});
}

class DecorateItemCellUITest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tag data is reached through a static Instance, so it is forgotten before and after each
    // test to keep one test's icons out of the next.
    AssetTagTypeData::TEST_Forget();
    Engine::Resources::RegisterAsset(AssetTagTypeData::kPath, [this] {
      auto tags = std::make_shared<AssetTagTypeData>();
      tags->newIcon = newIcon;
      tags->tagIcons = {{"9901", eventIcon}};
      return tags;
    });
    Engine::GameObject* root = Engine::GameObject::Create("Cell");
    HomeDecorateBlueprints::BuildDecorateItemCell(*root);
    cell = root->GetComponent<DecorateItemCellUI>();
  }
  void TearDown() override { AssetTagTypeData::TEST_Forget(); }

  // Declared first, so the engine exists before the sprites are made and outlives them.
  Engine::TestEngine engine;
  std::shared_ptr<Engine::Sprite> newIcon = Picture();
  std::shared_ptr<Engine::Sprite> eventIcon = Picture();
  DecorateItemCellUI* cell = nullptr;
};

TEST_F(DecorateItemCellUITest, TheBadgesShowTheNewFlagAndATagThatHasAnIcon) {
  struct Case {
    bool isNew;
    const char* tag;
    bool newShown;
    bool tagShown;
  };
  // One cell serves all the cases, so they also cover clearing: 9999 has no icon and must hide the
  // tag badge that 9901 showed just before.
  for (const Case& c : {Case{true, "9901", true, true}, Case{false, "9901", false, true},
                        Case{true, "9999", true, false}, Case{false, "", false, false}}) {
    SCOPED_TRACE(std::string(c.tag) + (c.isNew ? " new" : ""));
    auto model = std::make_shared<DecorateItemData>(1, "item");
    model->assetNewItemYn = c.isNew;
    model->assetTagTypeCode = c.tag;
    cell->AssignModel(model);
    EXPECT_EQ(cell->newBagdeImage->gameObject()->activeSelf(), c.newShown);
    EXPECT_EQ(cell->categoryImage->gameObject()->activeSelf(), c.tagShown);
    if (c.newShown) {
      EXPECT_EQ(cell->newBagdeImage->sprite(), newIcon);
    }
    if (c.tagShown) {
      EXPECT_EQ(cell->categoryImage->sprite(), eventIcon);
    }
  }
}

TEST_F(DecorateItemCellUITest, ANewModelTurnsASelectedCellOffWithoutTellingAnyone) {
  int changes = 0;
  cell->Toggle()->onValueChanged.AddListener([&changes](bool) { ++changes; });
  // Switched on silently, so the count is still 0 when the model arrives and any change event from
  // AssignModel would show.
  cell->Toggle()->SetIsOnWithoutNotify(true);
  cell->AssignModel(std::make_shared<DecorateItemData>(2, "other"));
  EXPECT_FALSE(cell->Toggle()->isOn());
  EXPECT_EQ(changes, 0);
}

}  // namespace
}  // namespace Plimora
