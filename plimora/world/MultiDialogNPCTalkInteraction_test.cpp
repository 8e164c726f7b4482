/*
 * Talks to an NPC without dialogs, then sixty times to the same NPC with three, collecting the
 * lines heard.
 */
#include "plimora/world/MultiDialogNPCTalkInteraction.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/core/TestEngine.h"
#include "plimora/companions/NPCDialogUI.h"

namespace Plimora {
namespace {

// Holds a single line, so the text on screen tells which dialog was drawn.
std::shared_ptr<DialogNPCTalkContents> Dialog(const char* line) {
  auto dialog = std::make_shared<DialogNPCTalkContents>();
  dialog->talkContents.push_back({{line}});
  return dialog;
}

TEST(MultiDialogNPCTalkInteractionTest, EachTalkPlaysOneOfTheDialogsAndEveryOneComesUp) {
  Engine::TestEngine engine;
  auto* npc = Engine::GameObject::Create("Seller")->AddComponent<MultiDialogNPCTalkInteraction>();
  npc->OnInteractionButtonClicked();
  EXPECT_EQ(NPCDialogUI::Current(), nullptr) << "no dialogs, no talk";

  npc->_talkContents = {Dialog("apples"), Dialog("pears"), Dialog("plums")};
  std::set<std::string> heard;
  // With even draws, the chance that one of the three dialogs never comes up in 60 talks is about
  // 3 * (2/3)^60, less than one in a billion.
  for (int i = 0; i < 60; ++i) {
    npc->OnInteractionButtonClicked();
    ASSERT_NE(NPCDialogUI::Current(), nullptr);
    heard.insert(NPCDialogUI::Current()->Content());
    NPCDialogUI::Current()->CloseDialog();
    engine.Frames(20);
  }
  EXPECT_EQ(heard, (std::set<std::string>{"apples", "pears", "plums"}));
}

}  // namespace
}  // namespace Plimora
