/*
 * Checks the NPCs whose talk does more than play one fixed dialog: the market NPC that picks its
 * dialog by the market's state, two NPCs whose confirm opens a web page, and the photo zone NPC
 * that brings a board's button with it. Objects are built by hand, without a scene file. Dialogs
 * come from one helper and are told apart by name.
 */
#include "plimora/world/CreatorMarketNPCTalkInteraction.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/platform/NativePhone.h"
#include "plimora/core/AppSettings.h"
#include "plimora/world/ReadwellInOsgardNPCTalkInteraction.h"
#include "plimora/world/RoonaPhotozoneNPCTalkInteraction.h"
#include "plimora/world/TalkTesting.h"
#include "plimora/world/TivraCaldaneNPCTalkInteraction.h"

namespace Plimora {
namespace {

// The smallest usable dialog: one variant with a single line. The name serves as both asset name
// and line, so a test can tell which dialog it was given.
std::shared_ptr<DialogNPCTalkContents> Dialog(const char* name) {
  auto talk = std::make_shared<DialogNPCTalkContents>();
  talk->SetName(name);
  talk->npcName = "MarketNPC";
  talk->talkContents.push_back({{name}});
  return talk;
}

class CreatorMarketNPCTalkInteractionTest : public Testing::TalkTest {};

TEST_F(CreatorMarketNPCTalkInteractionTest, TheMarketNpcTalksByItsMarketsState) {
  auto* indoor = Engine::GameObject::Create("CreatorMarket")->AddComponent<CreatorMarketIndoor>();
  Engine::GameObject* market = Engine::GameObject::Create("ItemMarketNPC", indoor->transform());
  auto* status = market->AddComponent<CreatorMarketNPC>();
  status->creatorMarketType = CreatorMarketNPC::CreatorMarketTypes::Item;
  Engine::GameObject* npc = Engine::GameObject::Create("Talk", market->transform());
  // The object stays inactive until its dialogs are set, so that they are in place when it is
  // switched on.
  npc->SetActive(false);
  auto* talker = npc->AddComponent<CreatorMarketNPCTalkInteraction>();
  talker->_talkContents = {Dialog("Opened"), Dialog("Closed")};
  npc->SetActive(true);
  struct Case {
    ServerStatusCodes state;
    const char* dialog;
  };
  const Case cases[] = {{ServerStatusCodes::Normal, "Opened"},
                        {ServerStatusCodes::Inspect, "Closed"},
                        {ServerStatusCodes::Stop, "Closed"},
                        {ServerStatusCodes::None, "Closed"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(MemberName(c.state));
    // The state is set on the indoor, not on the talker. The talker asks the NPC above it anew on
    // each call, and the NPC asks the indoor, so a change shows at once.
    indoor->SetCreatorItemMarketServerState(c.state);
    ASSERT_NE(talker->GetTalkContent(), nullptr);
    EXPECT_EQ(talker->GetTalkContent()->name(), c.dialog);
  }
  // Only index 0, the opened dialog, is left. A stopped market picks index 1, which is now past
  // the end, so the result is null and not the opened dialog.
  talker->_talkContents.resize(1);
  indoor->SetCreatorItemMarketServerState(ServerStatusCodes::Stop);
  EXPECT_EQ(talker->GetTalkContent(), nullptr) << "no closed dialog: no talk";
}

TEST_F(CreatorMarketNPCTalkInteractionTest, EachSpecialNpcsConfirmDoesItsOwnThing) {
  // The pages are configuration, as a deployment sets them.
  ::setenv("PLIMORA_BRAND_PAGE_URL", "https://brand.test/caldane", 1);
  ::setenv("PLIMORA_EBOOK_SEARCH_URL", "https://search.test/?q=readwell", 1);
  // The settings take the variables in during the reload, so these can be unset right after it and
  // do not reach other tests.
  ASSERT_TRUE(AppSettings::Reload().ok());
  ::unsetenv("PLIMORA_BRAND_PAGE_URL");
  ::unsetenv("PLIMORA_EBOOK_SEARCH_URL");
  // The list of opened pages keeps growing through the process, so only those added after this
  // point are compared.
  const std::size_t before = Engine::NativePhone::OpenedUrls().size();
  auto opened = [before] {
    // A single copy is taken so that both iterators belong to the same vector.
    std::vector<std::string> all = Engine::NativePhone::OpenedUrls();
    return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
  };
  auto* book = Engine::GameObject::Create("ReadwellNPC")->AddComponent<ReadwellInOsgardNPCTalkInteraction>();
  book->ConfirmAction();
  EXPECT_EQ(opened(), (std::vector<std::string>{"https://search.test/?q=readwell"}));

  auto* brand = Engine::GameObject::Create("CaldaneNPC")->AddComponent<TivraCaldaneNPCTalkInteraction>();
  struct Case {
    const char* shown;
    std::size_t opened;
  };
  // Either dialog name leads to the brand page. The counts add up over the loop: one page after
  // the first confirm, two after the second.
  const Case cases[] = {{"Tivra_CALDANE_01", 1}, {"Tivra_CALDANE_02", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    brand->_talkContents = {Dialog(c.shown)};
    ASSERT_NE(brand->GetTalkContent(), nullptr);  // the dialog the player is shown
    brand->ConfirmAction();
    EXPECT_EQ(opened().size(), c.opened);
  }
  EXPECT_EQ(opened().back(), "https://brand.test/caldane");
  // Reloading with the variables gone takes the test pages out of the settings again.
  ASSERT_TRUE(AppSettings::Reload().ok());
}

TEST_F(CreatorMarketNPCTalkInteractionTest, ThePhotoZoneNpcBringsItsBoardAlong) {
  Engine::GameObject* boardObject = Engine::GameObject::Create("PhotoZoneBoard");
  auto* board = boardObject->AddComponent<BoardInteraction>();
  board->screenUIState = BoardUIState::Capture;
  board->boardState = BoardState::PhotoZone;
  Engine::GameObject* npc = Engine::GameObject::Create("Roona");
  npc->SetActive(false);
  auto* roona = npc->AddComponent<RoonaPhotozoneNPCTalkInteraction>();
  roona->_talkContent = Dialog("Roona");
  // The NPC gets the board by reference; the two objects are not parent and child.
  roona->boardInteraction = board;
  npc->SetActive(true);
  roona->OnStartInteraction();
  engine.Frames(1);
  EXPECT_TRUE(Shown(Strip()->Item("Talk"))) << "its own talk as before";
  EXPECT_TRUE(Shown(Strip()->Item("Capture"))) << "and the board's button";
  // Ending the NPC's interaction must end the board's too, or its "Capture" button would stay on
  // the strip.
  roona->OnFinshInteraction();
  EXPECT_FALSE(Shown(Strip()->Item("Capture")));
}

}  // namespace
}  // namespace Plimora
