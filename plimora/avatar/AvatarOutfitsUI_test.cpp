/*
 * Drives the outfits tab inside a decorating editor with clicks and checks the cells, the buttons
 * and the sets that were uploaded. OpenWith() stores a set, opens the editor and its tab and waits
 * until the list is filled; the tests then act mostly through Click() and read the outcome with
 * Tops() and Uploads(). Outfits are told apart by their top number, with 1 for the saved current
 * outfit. A fake capture replaces the real one, so adding an outfit needs no rendering.
 */
#include "plimora/avatar/AvatarOutfitsUI.h"

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/ui/UIDriver.h"
#include "plimora/avatar/DecorateTesting.h"
#include "plimora/core/BuiltinResources.h"
#include "plimora/core/ResourceManager.h"

namespace Plimora {
namespace {

// Only the top and the avatarId vary, so a list of tops is enough to compare outfits. An avatarId
// of -1 makes an empty slot.
AvatarSave Outfit(std::int32_t top, std::int32_t avatarId = 0) {
  return AvatarSave{
      .avatarId = avatarId, .hair = 1, .top = top, .bottom = 1, .shoes = 1, .accessory = 0, .accessories = {}};
}

// Stands in for the stage's capture: a picture at the end of the frame.
Engine::Routine TakePicture(Engine::Ref<UI::DecorateAvatarPreviewPlace> stage, AvatarOutfitsUI::OnPicture done) {
  // Suspends as the real capture does, so the tests also cover the gap between the click and the
  // new cell.
  co_await Engine::WaitForEndOfFrame();
  if (stage) done(std::make_shared<Engine::Texture2D>(8, 4));
}

class AvatarOutfitsUITest : public Testing::DecorateTest {
 protected:
  void SetUp() override {
    DecorateTest::SetUp();
    Testing::RegisterPreviewPlace();
    // Set for each test, because the slot is shared static state and its reset hook puts the real
    // capture back.
    AvatarOutfitsUI::TEST_SetCapture(&TakePicture);
  }
  void BuildScene() override {
    Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(1920, 1080, "SceneCanvas", 0);
    editor = Testing::MakeDecorateEditor(canvas->transform(), 4);
    outfits = editor->avatarOutfitsUI.get();
  }
  // Signed in with these saved outfits, the editor open on its outfits tab.
  void OpenWith(const std::vector<AvatarSave>& saved) {
    AvatarSet set;
    set.current = Outfit(1);
    for (const AvatarSave& outfit : saved) set.outfits.push_back(MakeOutfitSave(nullptr, outfit));
    // The stored set has to be in place before the editor becomes active and its panels load it.
    ServeStoredSet(set);
    editor->gameObject()->SetActive(true);
    ASSERT_TRUE(TickUntil([&] { return editor->PreviewPlayerController()->IsLoaded(); }));
    // Relies on the outfits tab being the first toggle of the group; the check that the panel is
    // active catches a changed order.
    Engine::GameObject* tab = editor->_categoryToggleGroup->transform()->children()[0]->gameObject();
    ASSERT_TRUE(Engine::UIDriver::Click(tab));
    ASSERT_TRUE(outfits->gameObject()->activeInHierarchy());
    std::size_t shown = 0;
    // Empty slots get no cell, so five saved outfits with one avatarId of -1 are awaited as four
    // cells and "4/5".
    for (const AvatarSave& outfit : saved) shown += outfit.avatarId != -1;
    // Load() builds the cells first and writes the count text afterwards, so the text tells that
    // it has finished. With no outfits the cell count is 0 from the start and only the text can
    // show it.
    ASSERT_TRUE(TickUntil([&] {
      return outfits->Items().size() == shown && outfits->_outfitsCountText->text() == std::to_string(shown) + "/5";
    }));
  }
  // Keeps the list order, so comparing tops checks the order as well.
  std::vector<std::int32_t> Tops() const {
    std::vector<std::int32_t> tops;
    for (AvatarOutfitCell* cell : outfits->Items()) tops.push_back(cell->Model()->outfitInfo.top);
    return tops;
  }
  static std::vector<std::int32_t> Tops(const AvatarSet& set) {
    std::vector<std::int32_t> tops;
    for (const AvatarOutfitSave& outfit : set.outfits) tops.push_back(outfit.top);
    return tops;
  }
  // Once the store fetches of the preview's items are over: their network indicator covers the screen.
  void Click(Engine::Component* target) {
    SettleRequests();
    ASSERT_TRUE(Engine::UIDriver::Click(target->gameObject()));
  }
  std::int32_t PreviewTop() const { return editor->PreviewPlayerController()->CurrentPreviewSet()->current->top; }

  AvatarDecorateEditUI* editor = nullptr;
  AvatarOutfitsUI* outfits = nullptr;
};

TEST_F(AvatarOutfitsUITest, AddingTakesTheShownOutfitUpToFiveAndUploadsItWithTheSavedCurrentOne) {
  // Five stored outfits with one empty slot leave room for exactly one more.
  OpenWith({Outfit(11), Outfit(12, -1), Outfit(13), Outfit(14), Outfit(15)});
  EXPECT_EQ(Tops(), (std::vector<std::int32_t>{11, 13, 14, 15})) << "an empty slot is never listed";
  EXPECT_FALSE(outfits->_emptyTextObject->activeSelf());
  EXPECT_TRUE(outfits->_addOutfitButton->interactable());

  // The preview now wears top 2 while the saved outfit keeps top 1. The upload must carry both: 2
  // as the last outfit of the list and 1 as the current one.
  editor->ApplyOutfit(AvatarInfo(Outfit(2)));  // shown, not saved
  Click(outfits->_addOutfitButton.get());
  ASSERT_TRUE(TickUntil([&] { return outfits->Items().size() == 5; }));
  EXPECT_EQ(outfits->_outfitsCountText->text(), "5/5");
  EXPECT_FALSE(outfits->_addOutfitButton->interactable());
  ASSERT_NE(outfits->Items().back()->icon->sprite(), nullptr) << "the thumbnail is the cell's picture";
  SettleRequests();
  std::vector<AvatarSet> sent = Uploads();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].current->top, 1) << "the saved current outfit, not the preview's unsaved one";
  EXPECT_EQ(Tops(sent[0]), (std::vector<std::int32_t>{11, 13, 14, 15, 2}));

  outfits->OnAddButtonClicked();
  // This call skips the first count check, so the picture is really taken and only AddOutfit() can
  // turn it down.
  outfits->CaptureAndAddOutfit();
  // Gives the fake capture time to reach the end of its frame; without it the count would be
  // checked before a sixth outfit could appear.
  engine.Frames(2);
  SettleRequests();
  EXPECT_EQ(outfits->Items().size(), 5u);
  EXPECT_EQ(Uploads().size(), 1u) << "no sixth outfit";
}

TEST_F(AvatarOutfitsUITest, ATapIsAnUndoableChangeAndEditModeDeletesTheTickedOutfits) {
  OpenWith({Outfit(11), Outfit(12), Outfit(13)});
  // The second cell holds top 12; undoing returns the preview to top 1 of the saved outfit.
  Click(outfits->Items()[1]);
  EXPECT_EQ(PreviewTop(), 12);
  Click(editor->_undoButton.get());
  EXPECT_EQ(PreviewTop(), 1);

  Click(outfits->_modeChangeButton.get());
  EXPECT_EQ(outfits->Mode(), AvatarOutfitsUI::AvatarOutfitCellMode::Edit);
  EXPECT_FALSE(outfits->_modeChangeButton->gameObject()->activeSelf());
  EXPECT_TRUE(outfits->_deleteButton->gameObject()->activeSelf());
  EXPECT_FALSE(outfits->_addOutfitButton->interactable());
  for (AvatarOutfitCell* cell : outfits->Items()) EXPECT_TRUE(cell->_checkMark->gameObject()->activeSelf());
  // The first cell is ticked and unticked again, so only the third one, top 13, is left for
  // deletion.
  for (std::size_t i : {0u, 2u, 0u}) Click(outfits->Items()[i]);
  EXPECT_EQ(PreviewTop(), 1) << "edit mode only ticks";
  Click(outfits->_deleteButton.get());
  EXPECT_EQ(Tops(), (std::vector<std::int32_t>{11, 12}));
  SettleRequests();
  // Deleting does not leave edit mode, which lets the next click delete again.
  EXPECT_EQ(outfits->Mode(), AvatarOutfitsUI::AvatarOutfitCellMode::Edit);
  Click(outfits->_deleteButton.get());  // nothing ticked: the same list again
  SettleRequests();
  std::vector<AvatarSet> sent = Uploads();
  ASSERT_EQ(sent.size(), 2u);
  for (const AvatarSet& set : sent) EXPECT_EQ(Tops(set), (std::vector<std::int32_t>{11, 12}));

  SettleRequests();
  // A tick followed by the exit button: the tick must be cleared and both outfits must remain, as
  // "2/5" confirms.
  Click(outfits->Items()[0]);
  Click(outfits->_exitButton.get());
  EXPECT_EQ(outfits->Mode(), AvatarOutfitsUI::AvatarOutfitCellMode::Normal);
  EXPECT_FALSE(outfits->Items()[0]->IsDeletable());
  EXPECT_FALSE(outfits->Items()[0]->_checkMark->gameObject()->activeSelf());
  EXPECT_TRUE(outfits->_addOutfitButton->interactable());
  EXPECT_EQ(outfits->_outfitsCountText->text(), "2/5");
}

TEST_F(AvatarOutfitsUITest, WithoutOutfitsTheListReadsNoneOfFiveAndShowsTheEmptyText) {
  OpenWith({});
  EXPECT_EQ(outfits->_outfitsCountText->text(), "0/5");
  EXPECT_TRUE(outfits->_emptyTextObject->activeSelf());
}

TEST_F(AvatarOutfitsUITest, AnOutfitWithoutItsPictureShowsTheShippedDefaultOne) {
  // Added before the tab opens, because ModelOf() loads the default picture while the cells are
  // being built.
  ASSERT_TRUE(BuiltinResources::Add(PLIMORA_BUILTIN_RESOURCES));
  OpenWith({Outfit(11)});
  const std::shared_ptr<Engine::Sprite>& icon = outfits->Items().at(0)->Model()->iconSprite;
  ASSERT_NE(icon, nullptr);
  // Compares the texture objects themselves, so loading the same path twice has to give the same
  // one.
  EXPECT_EQ(icon->texture(), ResourceManager::Load<Engine::Texture2D>(AvatarOutfitsUI::kNoThumbnailPicture, ".png"));
}

}  // namespace
}  // namespace Plimora
