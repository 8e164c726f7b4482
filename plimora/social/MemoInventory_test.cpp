/*
 * Checks the memo inventory from its registered template through to its cards, views and canvas
 * settings. Post-its are first put at the test backend, SpaceMemoManager then refreshes its list,
 * and the panel is instantiated afterwards and read through its public members. The larger test
 * also follows the main canvas as the panel is enabled, disabled and enabled again, because the
 * panel borrows that shared canvas and has to give it back. The smaller one covers a user with no
 * post-its.
 */
#include "plimora/social/MemoInventory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/render/DrawingTest.h"
#include "engine/store/TestTempFolder.h"
#include "engine/ui/RichTextMarkup.h"
#include "plimora/photo/emoji/GlimmetFile.h"
#include "plimora/photo/emoji/GlimmetStudio.h"
#include "plimora/social/MemoTesting.h"

namespace Plimora {
namespace {

class MemoInventoryTest : public Testing::MemoTest {
 protected:
  // Uses EXPECT because the ASSERT macros return without a value and so do not fit a function that
  // returns a pointer. A missing component is therefore reported while the test carries on with
  // null.
  MemoInventory* Open() {
    Engine::GameObject* root = Engine::Instantiate(Engine::Blueprints::Get(MemoInventory::kTemplate));
    auto* inventory = root->GetComponent<MemoInventory>();
    EXPECT_NE(inventory, nullptr);
    engine.Frames(1);
    EXPECT_TRUE(Quiet());
    return inventory;
  }
  // Sorting makes the comparison independent of the order in which cards were made, so an expected
  // list must itself be written in byte order.
  static std::vector<std::string> Senders(const std::vector<PersonalMemoCell*>& cards) {
    std::vector<std::string> names;
    for (const PersonalMemoCell* card : cards) names.push_back(card->_senderName->text());
    std::sort(names.begin(), names.end());
    return names;
  }
  Engine::Canvas* MainCanvas() { return Plimora::Client::Instance()->MainCanvas()->GetComponent<Engine::Canvas>(); }
};

TEST_F(MemoInventoryTest, EveryPostItIsACardOnItsTabAndAnEmojiCardIsDrawnByItsStudio) {
  PLIMORA_REQUIRE_GRAPHICS();
  GlimmetData emoji;
  emoji.animationData = GlimmetAnimationData{"Happy_03", std::nullopt};
  Engine::TestTempFolder served;
  backend.ServeFiles("files/", served.path());
  // A nickname with markup characters shows that the card escapes it instead of letting it style
  // the label.
  PostItFrom(SignUp("<b>엄마</b>"), "숙제 했니?");
  EmojiPostItFrom(Dad(), "", GlimmetFile::Write(emoji), served.path());
  PostItTo(Mom(), "다 했어요");
  SpaceMemoManager::Instance()->UpdateMemoList();
  ASSERT_TRUE(Quiet());
  // A distance chosen by the test, so the check for 42 after the panel is disabled proves that the
  // earlier value was put back.
  MainCanvas()->SetPlaneDistance(42);

  MemoInventory* inventory = Open();
  // The cards may take several ticks to appear. Two post-its were received and one was sent, so
  // the received tab is complete at two.
  ASSERT_TRUE(TickUntil([&] { return inventory->Cards(true).size() == 2; }));
  EXPECT_EQ(Senders(inventory->Cards(true)),
            (std::vector<std::string>{Engine::RichTextMarkup::Escape("<b>엄마</b>"), "아빠"}));
  EXPECT_EQ(Senders(inventory->Cards(false)), std::vector<std::string>{Client().UserNickname()})
      << "the user's own nickname";
  EXPECT_TRUE(inventory->_receiveMemoView->activeSelf());
  EXPECT_FALSE(inventory->_sendMemoView->activeSelf());

  PersonalMemoCell* emojiCard = nullptr;
  for (PersonalMemoCell* card : inventory->Cards(true))
    if (card->_glimmetMemoObj->activeSelf()) emojiCard = card;
  ASSERT_NE(emojiCard, nullptr);
  EXPECT_FALSE(emojiCard->_textMemoObj->activeSelf());
  ASSERT_NE(emojiCard->Studio(), nullptr);
  EXPECT_EQ(emojiCard->_picture->texture(), emojiCard->Studio()->Picture());
  // Gives the studio frames to draw in before its picture is read back.
  engine.Frames(2);
  const Engine::Texture2D shot = Engine::ReadBack(*emojiCard->Studio()->Picture());
  std::set<std::uint32_t> colours;
  // Packs a pixel into one number, so that r 1, g 2, b 3 becomes 66051. Alpha is left out, so
  // pixels that differ only in transparency count as one colour.
  for (const Engine::Color32& c : shot.GetPixels32()) colours.insert(std::uint32_t(c.r) << 16 | c.g << 8 | c.b);
  EXPECT_GT(colours.size(), 1u) << "the emoji is drawn, not one flat colour";

  // The main canvas is drawn through the emoji camera exactly while the panel is enabled.
  EXPECT_EQ(MainCanvas()->renderMode(), Engine::RenderMode::ScreenSpaceCamera);
  EXPECT_EQ(MainCanvas()->worldCamera(), inventory->_glimmetCamera.get());
  EXPECT_EQ(MainCanvas()->planeDistance(), MemoInventory::kGlimmetPlaneDistance);
  // Moves to the sent tab first; otherwise the later check for the received tab would also pass if
  // enabling left the tab as it was.
  inventory->ShowSendMemos();
  EXPECT_TRUE(inventory->_sendMemoView->activeSelf());
  inventory->gameObject()->SetActive(false);
  EXPECT_EQ(MainCanvas()->renderMode(), Engine::RenderMode::ScreenSpaceOverlay);
  EXPECT_EQ(MainCanvas()->worldCamera(), nullptr);
  EXPECT_EQ(MainCanvas()->planeDistance(), 42);
  inventory->gameObject()->SetActive(true);
  EXPECT_TRUE(inventory->_receiveMemoView->activeSelf()) << "enabled again on the received tab";
  EXPECT_EQ(inventory->Cards(true).size(), 2u) << "the cards it already has";
}

// The lists must come back empty for a user who neither sent nor received a post-it.
TEST_F(MemoInventoryTest, AUserWithoutPostItsGetsTwoEmptyTabs) {
  MemoInventory* inventory = Open();
  EXPECT_TRUE(inventory->Cards(true).empty());
  EXPECT_TRUE(inventory->Cards(false).empty());
}

}  // namespace
}  // namespace Plimora
