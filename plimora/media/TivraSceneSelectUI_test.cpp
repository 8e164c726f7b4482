/*
 * Opens the scene list against scripted templates and picture files, and checks what it shows,
 * what it selects and when it rebuilds. SetUp makes the screen but leaves the list unopened, since
 * a test has to script and fetch its templates first. Open then creates the toggles and waits for
 * their pictures, and the tests compare item indexes, recorded template numbers and request
 * counts.
 */
#include "plimora/media/TivraSceneSelectUI.h"

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UITestScene.h"
#include "plimora/media/TivraShortsBlueprints.h"
#include "plimora/media/TivraShortsTesting.h"

namespace Plimora {
namespace {

// The scene list from its shipped template on a landscape screen.
class TivraSceneSelectUITest : public Testing::TivraShortsTest {
 protected:
  void SetUp() override {
    TivraShortsTest::SetUp();
    TivraShortsBlueprints::Register();
    Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(1920, 1080);
    Engine::GameObject* screen = Engine::Instantiate(Engine::Blueprints::Get(TivraShortsBlueprints::kSceneSelect),
                                                     canvas->transform());
    list = screen->GetComponentInChildren<TivraSceneSelectUI>(true);
    ASSERT_NE(list, nullptr);
    // Records the template's own number, not its position: the template at position 2 shows up as
    // 12.
    list->OnClickScrollItem = [this](const Network::GlimmetTemplate& t) { chosen.push_back(t.glimmetTemplateSeqNo); };
    WritePicture("a.png", Engine::Color::red());
    WritePicture("c.png", Engine::Color::green());
  }
  // Opens the list and waits for its pictures.
  void Open() {
    list->Create();
    // Ready once each item has a sprite; with no items the condition holds at once.
    ASSERT_TRUE(TickUntil([&] {
      for (const auto& made : list->itemList)
        if (!made || !made->backgroudImage->sprite()) return false;
      return true;
    }));
    engine.Frames(2);
  }
  Engine::ToggleGroup* Group() const { return list->content->GetComponent<Engine::ToggleGroup>(); }

  TivraSceneSelectUI* list = nullptr;
  std::vector<int> chosen;
};

TEST_F(TivraSceneSelectUITest, OnlyTemplatesWithAPictureGetAToggleAndEachSelectsItsOwnTemplate) {
  // The middle template has no picture, so the second toggle must carry index 2, not 1.
  ScriptTemplates(Json::array({Template(10, "a.png"), Template(11, ""), Template(12, "c.png")}));
  Await(Data().Request());
  Open();
  ASSERT_EQ(list->itemList.size(), 2u);
  EXPECT_EQ(list->itemList[0]->index, 0);
  EXPECT_EQ(list->itemList[1]->index, 2);
  EXPECT_EQ(list->itemList[1]->backgroudImage->sprite()->texture()->width(), 8);

  EXPECT_TRUE(Engine::UIDriver::Click(list->itemList[1]->gameObject()));
  EXPECT_EQ(chosen, std::vector<int>{12}) << "the second toggle selects template 2";
  EXPECT_EQ(Data().SelectedTemplate()->glimmetTemplateSeqNo, 12);
  EXPECT_FALSE(Group()->allowSwitchOff()) << "a chosen scene cannot be switched off";

  list->Interactable(false);
  EXPECT_FALSE(list->itemList[0]->t->interactable());
  list->Refresh();
  EXPECT_FALSE(list->itemList[1]->t->isOn());
  EXPECT_TRUE(Group()->allowSwitchOff());
}

TEST_F(TivraSceneSelectUITest, AReopeningKeepsItsTogglesUntilTheNumberOfTemplatesChanges) {
  ScriptTemplates(Json::array({Template(10, "a.png"), Template(12, "c.png")}));
  Await(Data().Request());
  Open();
  // A ref rather than a pointer, since it reads as false once its toggle is destroyed.
  const Engine::Ref<TivraShortsSceneToggleItem> first = list->itemList[0];
  list->Close();
  Open();
  EXPECT_EQ(list->itemList[0], first);
  EXPECT_EQ(Sent("files/a.png"), 1u) << "kept toggles keep their pictures";

  // Changes the list directly, without a request: two toggles now face one thumbnail, so the next
  // Create rebuilds.
  Data().tivraShortDataList.pop_back();
  Open();
  // Gives the destroyed toggles a frame to go before the old ref is read.
  engine.Frames(1);
  ASSERT_EQ(list->itemList.size(), 1u);
  EXPECT_FALSE(first) << "rebuilt for the new count";

  Data().tivraShortDataList.clear();
  list->Create();
  engine.Frames(1);
  EXPECT_TRUE(list->itemList.empty()) << "no thumbnails, an empty list";
}

}  // namespace
}  // namespace Plimora
