/*
 * Checks talk data at both ends: the files shipped with the app load with complete lines and
 * matching buttons, and the reader accepts a well formed text while refusing fields of the wrong
 * kind. Each test starts its own engine and registers the dialog type before it reads anything,
 * since the reader finds the type by the name in the file.
 */
#include "plimora/world/DialogNPCTalkContents.h"

#include <gtest/gtest.h>

#include "engine/assets/DataAssetTypes.h"
#include "engine/core/TestEngine.h"
#include "plimora/core/BuiltinResources.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/world/DialogNPCTalkPlayer.h"

namespace Plimora {
namespace {

TEST(DialogNPCTalkContents, TheShippedEventTalksLoadWithTheirLinesAndButtons) {
  Engine::TestEngine engine;
  DialogNPCTalkContents::RegisterType();
  ASSERT_TRUE(BuiltinResources::Add(PLIMORA_BUILTIN_RESOURCES));
  // An empty action means that the dialog sets no text for its confirm button; of these talks only
  // the PetNPC one sets it.
  const struct {
    const char *npc, *id, *action;
  } talks[] = {{"Nimbi", "02001", ""}, {"Nimbi", "02002", ""}, {"Nimbi", "02005", ""}, {"Nimbi", "02006", ""},
               {"Nimbi", "02007", ""}, {"Nimbi", "02008", ""}, {"PetNPC", "01001", "좋아"}};
  for (const auto& t : talks) {
    SCOPED_TRACE(std::string(t.npc) + "_" + t.id);
    auto talk = ResourceManager::Load<DialogNPCTalkContents>(DialogNPCTalkPlayer::EventTalkPath(t.npc, t.id), ".asset");
    ASSERT_NE(talk, nullptr);
    EXPECT_EQ(talk->npcName, t.npc);
    ASSERT_FALSE(talk->talkContents.empty());
    // A variant is drawn at random, so each one must have lines; checking the first alone could
    // miss an empty one.
    for (const NPCTalkContents& variant : talk->talkContents) {
      ASSERT_GT(variant.Count(), 0u);
      for (const std::string& line : variant.contents) EXPECT_FALSE(line.empty());
    }
    EXPECT_EQ(talk->actionButtonText, t.action);
    // The two button texts come as a pair: cancel has a text exactly when confirm has one.
    EXPECT_EQ(talk->cancelButtonText.empty(), *t.action == '\0');
  }
  // The memo's read guide takes the sender's nickname.
  auto read = ResourceManager::Load<DialogNPCTalkContents>(DialogNPCTalkPlayer::EventTalkPath("Nimbi", "02001"), ".asset");
  ASSERT_NE(read, nullptr);
  // The nickname's slot is expected in the first line of the first variant.
  EXPECT_NE(read->talkContents[0].contents[0].find("{0}"), std::string::npos);
}

TEST(DialogNPCTalkContents, ATalkFileOfTheWrongShapeIsRefused) {
  Engine::TestEngine engine;
  DialogNPCTalkContents::RegisterType();
  // The first text gives a string where a list of variants belongs, the second a string where a
  // bool belongs. Both must fail as a whole and not load with defaults.
  for (const char* text : {R"({"type": "DialogNPCTalkContents", "value": {"talkContents": "hello"}})",
                           R"({"type": "DialogNPCTalkContents", "value": {"autoClose": "Y"}})"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(Engine::DataAssetTypes::Read(text, "bad").ok());
  }
  auto good = Engine::DataAssetTypes::Read(
      R"({"type": "DialogNPCTalkContents", "value": {"npcName": "Nimbi", "autoClose": true, "buttonStyle": 1,
          "talkContents": [{"contents": ["하나", "둘"]}]}})",
      "good");
  ASSERT_TRUE(good.ok()) << good.status().ToString();
  // The reader returns the asset through a general type, so the cast proves that the "type" name
  // led to the right one.
  auto* talk = dynamic_cast<DialogNPCTalkContents*>(good->get());
  ASSERT_NE(talk, nullptr);
  EXPECT_TRUE(talk->autoClose);
  // The style is stored by number, and 1 is RightButtonStyle.
  EXPECT_EQ(talk->buttonStyle, NPCDialogButtonStyles::RightButtonStyle);
  EXPECT_EQ(talk->talkContents[0].Count(), 2u);
}

}  // namespace
}  // namespace Plimora
