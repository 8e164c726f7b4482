/*
 * Drives the emoji editor through its composer: each test presses the edit button on a record that
 * matches one cell in every tab, then reads back the selected cells, the edited copy and the
 * studio. SetUp builds the composer, Open() ticks frames until the editor is active, and the
 * lookup helpers search the editor's lists. A click changes the copy at once, but the start
 * choice's cell is selected again a frame later, which is why the tests tick before checking it.
 */
#include "plimora/photo/emoji/GlimmetEditorUI.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/assets/Resources.h"
#include "engine/core/Objects.h"
#include "engine/core/TestEngine.h"
#include "plimora/photo/emoji/GlimmetAnimationList.h"
#include "plimora/photo/emoji/GlimmetItemCell.h"
#include "plimora/photo/emoji/GlimmetItemList.h"
#include "plimora/photo/emoji/GlimmetRecommandUI.h"
#include "plimora/photo/emoji/GlimmetStudio.h"
#include "plimora/photo/emoji/GlimmetStudioTesting.h"
#include "plimora/photo/emoji/GlimmetTables.h"
#include "plimora/photo/emoji/GlimmetUI.h"

namespace Plimora {
namespace {

// The composer made from its shipped template with its shipped item table, showing a record that
// has a choice in every tab.
class GlimmetEditorUITest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a composer that
    // was not made.
    ASSERT_TRUE(EmojiTesting::AddStudioContent());
    GlimmetTables::Register();
    GlimmetUI::RegisterBlueprints();
    composer = Engine::Instantiate(Engine::Resources::Load<Engine::GameObject>(GlimmetUI::kTemplate))
                   ->GetComponent<GlimmetUI>();
    composer->TryInit();
    editor = composer->_editUIObj.get();
    shown = std::make_shared<GlimmetData>();
    shown->memoData.emplace().info.memoTextContent = "밥 먹자";
    shown->animationData =
        GlimmetAnimationData{"Happy_01", std::vector<GlimmetAnimationitemData>{{"AVATAR_NOUN_YES_FOOD/공기밥0-r", "Hand_R", true}}};
    shown->emotionPath = "Sad";
    shown->backGroundID = "Happy_01";
    shown->musicID = "Sad_01";
    composer->RecommandUIObj()->recommandGlimmetStudio()->SetGlimmet(shown);
  }

  // Opens the editor and ticks until it shows; the progress texts it showed on the way.
  std::vector<std::string> Open() {
    std::vector<std::string> texts;
    composer->OnClickGlimmetEditBtn();
    EXPECT_TRUE(engine.FramesUntil([&] {
      // The text is sampled before the editor's own state is tested, so a step shown on the last
      // tick still counts. A repeat of the last text is dropped, so ticks that change nothing add
      // no entry.
      const std::string& text = editor->_editorInitProgressText->text();
      if (editor->_editorInitLoadingUI->activeSelf() && (texts.empty() || texts.back() != text)) texts.push_back(text);
      return editor->gameObject()->activeSelf();
    }));
    return texts;
  }
  // Searches a single list because ids repeat between tabs: Happy_01 names an animation, a
  // background and a music entry. ADD_FAILURE is used since gtest's fatal assertions need a
  // function returning void.
  GlimmetItemCell* Cell(GlimmetItemList* list, const std::string& id) {
    for (GlimmetItemCell* cell : list->Cells())
      if (cell->ItemID() == id) return cell;
    ADD_FAILURE() << "no cell " << id;
    return nullptr;
  }
  GlimmetItemCell* AnimationCell(const std::string& id) {
    for (const auto& list : editor->animationList->AniList())
      for (GlimmetItemCell* cell : list->Cells())
        if (cell->ItemID() == id) return cell;
    ADD_FAILURE() << "no animation cell " << id;
    return nullptr;
  }
  // Reads the toggles, animation lists first and then the other tabs in order. The prefix tells
  // the animation Happy_01 from the background Happy_01.
  std::vector<std::string> Selected() {
    std::vector<std::string> ids;
    for (const auto& list : editor->animationList->AniList())
      for (GlimmetItemCell* cell : list->Cells())
        if (cell->IsSelected()) ids.push_back("ani:" + cell->ItemID());
    for (const auto& list : editor->ItemLists())
      for (GlimmetItemCell* cell : list->Cells())
        if (cell->IsSelected()) ids.push_back(cell->ItemID());
    return ids;
  }

  // Declared first, so it is built before the other members and destroyed after them.
  Engine::TestEngine engine;
  GlimmetUI* composer = nullptr;
  GlimmetEditorUI* editor = nullptr;
  std::shared_ptr<GlimmetData> shown;
};

TEST_F(GlimmetEditorUITest, TheFirstOpeningBuildsOneEntryPerFrameBehindItsProgressAndSelectsTheRecordsCells) {
  const std::vector<std::string> texts = Open();
  const GlimmetItemDataGroup& table = *composer->itemData();
  int animations = 0;
  for (const GlimmetItemData& entry : table.glimmetItemData) animations += entry.itemMenu == editorMenu::AvatarAni;
  // With the table from GlimmetItemDataGroup::Shipped(), 12 animations, 3 objects, 5 effects, 6
  // backgrounds and 6 music entries make 32, and 12 previews bring it to 44 texts. Open() merges
  // equal neighbours, so the count also requires each step to change the text.
  EXPECT_EQ(texts.size(), table.glimmetItemData.size() + static_cast<std::size_t>(animations))
      << "one step per entry, and one more per animation for its preview";
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.back(), "편집 도구를 생성하는 중 입니다...100%");
  EXPECT_FLOAT_EQ(editor->InitProgress(), 1.0f);
  EXPECT_FALSE(editor->_editorInitLoadingUI->activeSelf());
  EXPECT_FALSE(composer->RecommandUIObj()->gameObject()->activeSelf());
  EXPECT_EQ(editor->CurrentEditorMenu(), editorMenu::AvatarAni);
  EXPECT_TRUE(editor->menuPanels[0]->activeSelf());
  EXPECT_TRUE(editor->menuBtns[0]->IsSelected());
  EXPECT_EQ(Selected(), (std::vector<std::string>{"ani:Happy_01", "공기밥0-r", "Sad", "Happy_01", "Sad_01"}));
  EXPECT_TRUE(AnimationCell("Food/eat")->Data().itemMenu == editorMenu::AvatarAni);
  EXPECT_TRUE(editor->Studio()->hasAvatar());
}

TEST_F(GlimmetEditorUITest, ChoicesEditTheCopyAndAnOpenTabLeftWithoutAChoiceGetsTheStartChoiceNextFrame) {
  Open();
  GlimmetItemCell* idle = AnimationCell("Idle");
  GlimmetItemCell* eat = AnimationCell("Food/eat");
  // Idle and Happy_01 are both of kind 0 and Food/eat is of kind 1, so the two clicks cover
  // clearing the old choice within one category list and across two.
  idle->OnClickCell();
  EXPECT_EQ(editor->overrideGlimmetData()->animationData->animationID, "Idle");
  EXPECT_EQ(editor->Studio()->GlimmetData(), editor->overrideGlimmetData()) << "shown at once";
  EXPECT_FALSE(AnimationCell("Happy_01")->IsSelected());
  eat->OnClickCell();
  EXPECT_FALSE(idle->IsSelected()) << "one animation across the categories";
  EXPECT_EQ(shown->animationData->animationID, "Happy_01") << "the shown record is untouched";

  // The second click runs UnSelectCell, which writes the start record's Happy_01 into the copy but
  // leaves that animation's own cell off; hence the frame before its selection is checked.
  eat->OnClickCell();
  EXPECT_EQ(editor->overrideGlimmetData()->animationData->animationID, "Happy_01") << "unselecting puts the start back";
  engine.Frames(1);
  EXPECT_TRUE(AnimationCell("Happy_01")->IsSelected()) << "and the next frame selects its cell";

  editor->OnClickMenuBtn(static_cast<int>(editorMenu::Object));
  EXPECT_TRUE(editor->menuPanels[1]->activeSelf());
  EXPECT_FALSE(editor->menuPanels[0]->activeSelf());
  // ItemLists() leaves out the animations, so a tab's index is its editorMenu value less one: 0
  // for Object here, 2 for BG below.
  GlimmetItemList* objects = editor->ItemLists()[0].get();
  Cell(objects, "돈다발")->OnClickCell();
  // The choice replaces the start item instead of joining it, so the size stays 1.
  ASSERT_EQ(editor->overrideGlimmetData()->animationData->items->size(), 1u);
  EXPECT_EQ(editor->overrideGlimmetData()->animationData->items->front().animationItemID, "AVATAR_NOUN_NO_MONEY/돈다발");
  Cell(objects, "돈다발")->OnClickCell();
  EXPECT_EQ(editor->overrideGlimmetData()->animationData->items->front().animationItemID,
            "AVATAR_NOUN_YES_FOOD/공기밥0-r");
  engine.Frames(1);
  EXPECT_TRUE(Cell(objects, "공기밥0-r")->IsSelected());

  editor->OnClickMenuBtn(static_cast<int>(editorMenu::BG));
  Cell(editor->ItemLists()[2].get(), "Sad_01")->OnClickCell();
  composer->OnClickEditDoneBtn();
  EXPECT_EQ(composer->glimmetData()->backGroundID, "Sad_01") << "the edit is copied back";
  EXPECT_EQ(composer->glimmetData()->memoData->info.memoTextContent, "밥 먹자");
  EXPECT_FALSE(editor->gameObject()->activeSelf());
  EXPECT_TRUE(composer->RecommandUIObj()->gameObject()->activeSelf());
  EXPECT_EQ(editor->overrideGlimmetData(), nullptr);
  EXPECT_TRUE(Selected().empty()) << "nothing stays selected for the next opening";

  const std::vector<std::string> again = Open();
  EXPECT_TRUE(again.empty()) << "the cells are built once";
  EXPECT_EQ(editor->CurrentEditorMenu(), editorMenu::AvatarAni);
  // The animation was put back to its start value before the edit was saved, so the saved record
  // still matches the Happy_01 cell.
  engine.Frames(1);
  EXPECT_TRUE(AnimationCell("Happy_01")->IsSelected());
}

}  // namespace
}  // namespace Plimora
