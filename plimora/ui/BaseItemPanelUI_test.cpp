/*
 * Checks a panel that shows one toggle button per entry, and a catalogue cell that shows an icon
 * or a name. The fixture builds a small bundle from a JSON description, stores it as the default
 * bundle, and only then loads a scene with an EmotePicker. The panel tests feed entries through
 * Show and read back the buttons, their marks and the recorded clicks. The cell test builds its
 * cell by hand and uses a local grid as the handler.
 */
#include "plimora/ui/BaseItemPanelUI.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetBundleTesting.h"
#include "engine/assets/Blueprints.h"
#include "engine/assets/BundleBuilder.h"
#include "engine/render/Texture2D.h"
#include "engine/store/TestTempFolder.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/UIDriver.h"
#include "plimora/ui/ICell.h"
#include "plimora/ui/IGridController.h"
#include "plimora/ui/PanelBlueprints.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/ui/UITesting.h"

namespace Plimora::UI {
namespace {

struct Emote {
  std::string Name;
  int Id = 0;
  std::shared_ptr<Engine::Sprite> Icon;
};

// Each call makes a new texture and sprite, so comparing sprite pointers tells one entry's icon
// from another's.
std::shared_ptr<Engine::Sprite> SomeSprite() {
  return Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(4, 4), Engine::Rect(0, 0, 4, 4), {0.5f, 0.5f});
}

// Entry i gets the id 100 + i, so in a list of four the saved id 102 belongs to index 2, and the
// saved id 0 matches no entry. With icons false, Icon is null.
std::vector<std::shared_ptr<Emote>> Emotes(int count, bool icons = true) {
  std::vector<std::shared_ptr<Emote>> out;
  for (int i = 0; i < count; ++i)
    out.push_back(std::make_shared<Emote>(Emote{"Emote" + std::to_string(i), 100 + i, icons ? SomeSprite() : nullptr}));
  return out;
}

class EmotePicker : public BaseItemPanelUI<Emote> {
 public:
  EmotePicker() = default;
  EmotePicker(const EmotePicker& other) = default;
  void Show(std::vector<std::shared_ptr<Emote>> emotes, int savedId) {
    // RefreshItems receives only the saved id, so the entries have to be in _currentItems before
    // it runs.
    _currentItems = std::move(emotes);
    RefreshItems(savedId);
  }
  std::vector<int> clicked;

 protected:
  // Records the position in the list, not the entry's id: a click on the first button adds 0, not
  // 100.
  void OnItemClicked(ItemButton* button) override { clicked.push_back(button->Index()); }
};

class BaseItemPanelUITest : public Testing::UISceneTest {
 protected:
  void SetUp() override {
    UISceneTest::SetUp();
    PanelBlueprints::Register();  // the shipped item-button template among them
    Engine::WriteFile(folder.path() / "src/bundle.json",
                      R"({"bundle": "resources_default", "prefix": "assets/plimoraresources/default/bundle/",
                          "blueprints": [{"builder": "Blueprints/UI/ItemButton"}]})");
    Engine::Result<Engine::Bytes> file = Engine::BundleBuilder::BuildFromFolder(folder.path() / "src");
    // A fatal failure in SetUp keeps the test body from running, so no test gets as far as using a
    // null picker.
    ASSERT_TRUE(file) << file.status().ToString();
    auto bundle = Engine::AssetBundle::LoadFromMemory(*file);
    ASSERT_TRUE(bundle) << bundle.status().ToString();
    ResourceManager::TEST_SetAssetBundle(BundleTypes::Default, *bundle);

    Load("Town", [this] {
      Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(1920, 1080, "SceneCanvas", 0);
      Engine::RectTransform* panel = UIBuild::Child("EmotePanel", canvas->transform(), {1000, 400});
      // The panel stays inactive while it is put together, so when it becomes active its items
      // root and movable panel are already set.
      panel->gameObject()->SetActive(false);
      picker = panel->gameObject()->AddComponent<EmotePicker>();
      Engine::RectTransform* items = UIBuild::Child("Items", panel, {1000, 200});
      auto* grid = items->gameObject()->AddComponent<Engine::GridLayoutGroup>();
      grid->SetCellSize({150, 150});
      grid->SetSpacing({10, 10});
      // The group accepts having no toggle on, which is the state the first test reaches with
      // AllToggleOff.
      items->gameObject()->AddComponent<Engine::ToggleGroup>()->SetAllowSwitchOff(true);
      picker->_itemsRoot = items->gameObject();
      picker->_movablePanel = panel->gameObject();
      panel->gameObject()->SetActive(true);
    });
  }
  ItemButton* Button(int i) const { return picker->ItemButtons()[i]; }
  float MarkAlpha(int i) const { return Button(i)->_selectMarks[0]->color().a; }

  Engine::TestTempFolder folder;
  EmotePicker* picker = nullptr;
};

TEST_F(BaseItemPanelUITest, RefreshedSeveralTimesAChoiceIsReportedOnceAndTheMarksFadeIn) {
  // Three rounds tell reuse from adding: buttons made anew each time would number 12, and
  // listeners added each time would report one click three times.
  for (int round = 0; round < 3; ++round) picker->Show(Emotes(4), 102);
  ASSERT_EQ(picker->ItemButtons().size(), 4u);
  EXPECT_EQ(picker->_itemsRoot->transform()->childCount(), 4);
  EXPECT_TRUE(Button(2)->ToggleButton()->isOn()) << "the saved entry starts selected";
  // No frame has run since the refresh, so the saved entry's mark is at full alpha at once; only
  // later changes are given time to fade.
  EXPECT_FLOAT_EQ(MarkAlpha(2), 1);
  EXPECT_TRUE(picker->clicked.empty()) << "selected without events";
  engine.Frames(1);

  ASSERT_TRUE(Engine::UIDriver::Click(Button(0)->gameObject()));
  EXPECT_EQ(picker->clicked, std::vector<int>{0});
  EXPECT_FALSE(Button(2)->ToggleButton()->isOn()) << "one toggle group for all buttons";
  engine.Frames(10);  // past the 0.1 s fade
  EXPECT_FLOAT_EQ(MarkAlpha(0), 1);
  EXPECT_FLOAT_EQ(MarkAlpha(2), 0);

  picker->AllToggleOff();
  EXPECT_FALSE(Button(0)->ToggleButton()->isOn());
  // Switching everything off is not a click, so the list still holds just the earlier 0.
  EXPECT_EQ(picker->clicked, std::vector<int>{0});
}

TEST_F(BaseItemPanelUITest, AShorterListLeavesTheSurplusButtonsAndEntriesWithoutIconShowTheirName) {
  picker->Show(Emotes(5), 0);
  // The text works as a marker: if the next, shorter refresh wrote to button 4, it would be lost.
  Button(4)->SetItemName("kept");
  picker->Show(Emotes(3, false), 0);
  EXPECT_EQ(picker->ItemButtons().size(), 5u);
  EXPECT_EQ(Button(0)->ItemName()->text(), "Emote0");
  EXPECT_EQ(Button(4)->ItemName()->text(), "kept");

  auto redrawn = Emotes(3);
  // The list is kept in a variable so that the button's sprite can be compared with the very icon
  // that was passed in.
  picker->Show(redrawn, 0);
  EXPECT_EQ(Button(1)->_iconImage->sprite(), redrawn[1]->Icon);
  picker->DestroyItemObjects(picker->_itemsRoot.get());
  // The button list and the child objects are checked after a frame, which gives the destroyed
  // objects time to go.
  engine.Frames(1);
  EXPECT_TRUE(picker->ItemButtons().empty());
  EXPECT_EQ(picker->_itemsRoot->transform()->childCount(), 0);
}

// A grid of emote cells that remembers the choice its cells report.
class EmoteGrid : public IGridController<ICell<Emote>, Emote> {
 public:
  void OnCellSelected(const std::shared_ptr<Emote>& entry) override { chosen = entry; }
  std::shared_ptr<Emote> chosen;
};

TEST_F(BaseItemPanelUITest, ACatalogueCellShowsTheIconOrElseTheName) {
  Engine::GameObject* go = Engine::GameObject::Create("Cell", picker->transform());
  auto* cell = go->AddComponent<ICell<Emote>>();
  cell->_icon = UIBuild::Child("Icon", go->transform(), {100, 100})->gameObject()->AddComponent<Engine::Image>();
  cell->_nameText = UIBuild::MakeLabel("Name", go->transform(), "", {100, 40});
  // The grid lives on the stack, so Handler is good for calls only while this test runs.
  EmoteGrid grid;
  cell->Handler = &grid;

  const auto withIcon = Emotes(1);
  cell->Init(withIcon[0]);
  EXPECT_TRUE(cell->_icon->enabled());
  EXPECT_FALSE(cell->_nameText->enabled());
  EXPECT_EQ(cell->_icon->sprite(), withIcon[0]->Icon);
  // The same cell is filled again, so this also checks that the earlier icon is hidden. The list
  // is a temporary; afterwards the cell's Data is what keeps the entry alive.
  cell->Init(Emotes(1, false)[0]);
  EXPECT_FALSE(cell->_icon->enabled());
  EXPECT_TRUE(cell->_nameText->enabled());
  EXPECT_EQ(cell->_nameText->text(), "Emote0");
  cell->Handler->OnCellSelected(cell->Data);
  EXPECT_EQ(grid.chosen, cell->Data);
  cell->ResetCell();
  EXPECT_FALSE(cell->Data);
}

}  // namespace
}  // namespace Plimora::UI
