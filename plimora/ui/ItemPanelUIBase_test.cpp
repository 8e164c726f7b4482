/*
 * Checks how the list panel keeps its cells in step with a list of models. The fixture opens one
 * panel, and that panel logs the names of cells as they are created, assigned and destroyed. Most
 * tests change the list, then compare this log and the cell pointers, which shows whether cells
 * were reused or made anew. The rest cover a missing template, closing, and the image cache shared
 * by panels of one type.
 */
#include "plimora/ui/ItemPanelUIBase.h"

#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/UIDriver.h"
#include "plimora/core/CachedAssetDictionary.h"
#include "plimora/ui/ListPanelTesting.h"
#include "plimora/ui/UITesting.h"

namespace Plimora::UI {
namespace {

using Testing::IconCell;
using Testing::IconListPanel;
using Testing::Models;

// Makes a new sprite on each call, so comparing pointers is enough to recognise it.
std::shared_ptr<Engine::Sprite> SomeSprite() {
  return Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(4, 4), Engine::Rect(0, 0, 4, 4), {0.5f, 0.5f});
}

class ItemPanelUIBaseTest : public Testing::UISceneTest {
 protected:
  void SetUp() override {
    UISceneTest::SetUp();
    Load("Shop", [this] {
      SceneCanvas("SceneCanvas", 0, [this](Engine::Transform* canvas) {
        panel = Testing::MakeListPanel<IconListPanel>(canvas, "IconListPanel");
      });
    });
    ui().OpenUI(panel, true);
    engine.Frames(1);
  }
  // Usable only after SetUp has assigned the panel.
  Engine::Transform* itemsRoot() const { return panel->_itemsRoot.get(); }

  IconListPanel* panel = nullptr;
};

// Walks the list through 5, 3, 3 and 5 models, clearing the log between steps so that each record
// holds one refresh only.
TEST_F(ItemPanelUIBaseTest, RefreshReusesCellsInOrderAppendsAndTrimsFromTheEnd) {
  const auto five = Models(5);
  panel->RefreshItems(five);
  ASSERT_EQ(panel->log.created.size(), 5u);
  const std::vector<IconCell*> first = panel->Items();
  EXPECT_EQ(panel->Shown(), (std::vector<std::string>{"Item1", "Item2", "Item3", "Item4", "Item5"}));
  EXPECT_EQ(itemsRoot()->GetChild(4)->gameObject()->name(), "Item5") << "made in order under the items root";

  panel->log.Clear();
  // Numbering starts at 11, so the names tell rebound cells from ones still showing the first
  // list.
  const auto three = Models(3, 11);
  panel->RefreshItems(three);
  // Trimming happens before any rebinding, so the surplus cells still carry their old names when
  // they are logged.
  EXPECT_EQ(panel->log.destroyed, (std::vector<std::string>{"Item5", "Item4"})) << "last first";
  EXPECT_TRUE(panel->log.created.empty());
  EXPECT_EQ(panel->log.assigned, (std::vector<std::string>{"Item11", "Item12", "Item13"}));
  const std::vector<IconCell*> kept = panel->Items();
  EXPECT_EQ(kept, std::vector<IconCell*>(first.begin(), first.begin() + 3)) << "the same cell objects, rebound";
  engine.Frames(1);
  // The panel forgets a surplus cell at once, but its object leaves the items root only when a
  // frame has run.
  EXPECT_EQ(itemsRoot()->childCount(), 3);

  panel->log.Clear();
  panel->RefreshItems(three);
  EXPECT_TRUE(panel->log.created.empty()) << "the same list makes nothing";
  EXPECT_EQ(panel->log.assigned.size(), 3u);

  panel->log.Clear();
  const auto longer = Models(5, 21);
  panel->RefreshItems(longer);
  // Three cells are there for five models: indices 0 to 2 are rebound, 3 and 4 are made.
  EXPECT_EQ(panel->log.created.size(), 2u);
  EXPECT_EQ(panel->Shown(), (std::vector<std::string>{"Item21", "Item22", "Item23", "Item24", "Item25"}));
  EXPECT_EQ(panel->Items()[2], first[2]);
}

TEST_F(ItemPanelUIBaseTest, ACellShowsItsModelsNameLabelAndPicture) {
  auto named = std::make_shared<ImageItemData>(1, "Sofa", "", "소파");
  auto unnamed = std::make_shared<ImageItemData>(2, "", "", "이름 없음");
  auto withSprite = std::make_shared<SpriteImageItemData>(3, "Lamp");
  withSprite->iconSprite = SomeSprite();
  auto bare = std::make_shared<SpriteImageItemData>(4, "Bare");
  panel->AddItems(std::vector<Testing::Model>{named, unnamed, withSprite, bare});
  const std::vector<IconCell*> cells = panel->Items();
  ASSERT_EQ(cells.size(), 4u);

  EXPECT_EQ(cells[0]->gameObject()->name(), "Sofa");
  EXPECT_EQ(cells[0]->Label()->text(), "소파");
  // This is the name the clone got when it was instantiated from the template.
  EXPECT_EQ(cells[1]->gameObject()->name(), "Cell(Clone)") << "an empty name keeps the object's own";
  EXPECT_EQ(cells[1]->Label()->text(), "이름 없음");
  EXPECT_TRUE(cells[2]->Icon()->enabled());
  EXPECT_EQ(cells[2]->Icon()->sprite(), withSprite->iconSprite);
  EXPECT_FALSE(cells[3]->Icon()->enabled()) << "no picture and no address: hidden";
  EXPECT_FALSE(cells[3]->Icon()->sprite());
  EXPECT_FALSE(cells[0]->Icon()->enabled());

  // Rebinding a cell that showed a picture to a model without one hides it again.
  panel->RefreshItems(std::vector<Testing::Model>{named, unnamed, bare});
  // Three models for four cells: the last cell is destroyed, and the one at index 2, which showed
  // the lamp, now gets the bare model.
  EXPECT_FALSE(panel->Items()[2]->Icon()->enabled());
  EXPECT_EQ(panel->Items()[2]->Model().get(), bare.get());
}

TEST_F(ItemPanelUIBaseTest, RemovalAndLookupByTheVeryModelObject) {
  auto models = Models(4);
  panel->AddItems(models);
  panel->AddItem(nullptr);
  EXPECT_EQ(panel->Items().size(), 4u) << "a null model adds nothing";

  const std::vector<IconCell*> cells = panel->Items();
  // A copy with the same id and texts, at another address.
  auto equal = std::make_shared<ImageItemData>(*models[1]);
  EXPECT_EQ(panel->GetUIItemsFromModel(models[1].get()), std::vector<IconCell*>{cells[1]});
  EXPECT_TRUE(panel->GetUIItemsFromModel(equal.get()).empty()) << "an equal model is another object";

  panel->RemoveItem(cells[1]);
  panel->RemoveItem(cells[1]);  // no longer held: nothing
  EXPECT_EQ(panel->log.destroyed, std::vector<std::string>{"Item2"});
  // Ids 1, 3 and 4 are left; 1 and 3 are odd and go, front to back, unlike the trimming in
  // RefreshItems, which starts at the end.
  panel->RemoveAllItems([](IconCell* cell) { return cell->Model()->id % 2 == 1; });
  EXPECT_EQ(panel->log.destroyed, (std::vector<std::string>{"Item2", "Item1", "Item3"}));
  EXPECT_EQ(panel->Shown(), std::vector<std::string>{"Item4"});
  panel->ClearItems();
  EXPECT_TRUE(panel->Items().empty());
  EXPECT_EQ(panel->log.destroyed.back(), "Item4");
  engine.Frames(1);
  EXPECT_EQ(itemsRoot()->childCount(), 0);
}

TEST_F(ItemPanelUIBaseTest, WithoutACellTemplateNothingIsMadeAndTheErrorIsLogged) {
  Engine::LogCapture log;
  IconListPanel* other = Testing::MakeListPanel<IconListPanel>(panel->transform()->parent(), "Other");
  // Has to be nulled before the first AddItem, because the panel remembers the template it found
  // and does not ask for it again while that one lives.
  other->cellTemplate = nullptr;
  other->gameObject()->SetActive(true);
  // The refusal comes before anything is instantiated, so the list stays empty too.
  EXPECT_EQ(other->AddItem(Models(1)[0]), nullptr);
  EXPECT_TRUE(log.Contains(Engine::LogType::Error, "UIItemBlueprint가 설정되어야 합니다"));
  EXPECT_TRUE(other->Items().empty());
}

TEST_F(ItemPanelUIBaseTest, TheCloseButtonClearsTheCellsAndThePanelsImageCacheAndCloses) {
  panel->RefreshItems(Models(3));
  // The key is the panel's type name, the same one the close handler clears.
  CachedAssetDictionary::GetInstance("IconListPanel").imageDictionary["http://127.0.0.1/a.png"] =
      std::make_shared<Engine::Texture2D>(2, 2);
  ASSERT_TRUE(Engine::UIDriver::Click(panel->CloseButton()->gameObject()));
  EXPECT_TRUE(panel->Items().empty());
  EXPECT_EQ(panel->log.destroyed.size(), 3u);
  EXPECT_TRUE(CachedAssetDictionary::GetInstance("IconListPanel").imageDictionary.empty());
  EXPECT_FALSE(panel->gameObject()->activeSelf());

  // Reopened, its close button answers once more, and only once.
  ui().OpenUI(panel, true);
  panel->RefreshItems(Models(2));
  panel->log.Clear();
  ASSERT_TRUE(Engine::UIDriver::Click(panel->CloseButton()->gameObject()));
  EXPECT_EQ(panel->log.destroyed.size(), 2u);
}

TEST_F(ItemPanelUIBaseTest, WakingEmptiesThePanelsImageCache) {
  CachedAssetDictionary::GetInstance("IconListPanel").imageDictionary["http://127.0.0.1/a.png"] =
      std::make_shared<Engine::Texture2D>(2, 2);
  // The object is called "Second", but the cache goes by type, so waking this panel also drops the
  // pictures cached for the first one.
  Testing::MakeListPanel<IconListPanel>(panel->transform()->parent(), "Second")->gameObject()->SetActive(true);
  EXPECT_TRUE(CachedAssetDictionary::GetInstance("IconListPanel").imageDictionary.empty());
}

}  // namespace
}  // namespace Plimora::UI
