/*
 * Plays talks against their real line timers on an engine with a fixed step, and reads the
 * bubble's text between line changes. One test runs a table of two cases, staying to the end and
 * leaving partway; the other leaves and returns while the first line's timer is still running.
 */
#include "plimora/world/NPCTalkInteraction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/core/TestEngine.h"
#include "engine/ui/Text.h"

namespace Plimora {
namespace {

class NPCTalkInteractionTest : public ::testing::Test {
 protected:
  static constexpr int kFramesPerSecond = 30;

  // A line's timer still running goes off before the engine goes, so no task outlives the test.
  void TearDown() override { engine.Frames(static_cast<int>(NPCTalkInteraction::kLineSeconds + 1) * kFramesPerSecond); }

  // An NPC with its bubble placed by the scene: idle look, talking look and its text.
  NPCTalkInteraction* PlaceNpc(std::vector<std::string> lines) {
    Engine::GameObject* npc = Engine::GameObject::Create("Villager");
    // Inactive until the bubble and the lines are set, because Awake makes a bubble from the
    // template when it finds none.
    npc->SetActive(false);
    Engine::GameObject* bubbleObject = Engine::GameObject::Create("Bubble", npc->transform());
    bubble = bubbleObject->AddComponent<NPCTalkSimpleUI>();
    bubble->_normalObject = Engine::GameObject::Create("Normal", bubbleObject->transform());
    bubble->_talkingObject = Engine::GameObject::Create("Talking", bubbleObject->transform());
    bubble->_talkText = bubble->_talkingObject->AddComponent<Engine::Text>();
    bubble->Hide();
    auto* talk = npc->AddComponent<NPCTalkInteraction>();
    talk->_npcTalkSceneObject = bubbleObject;
    talk->_talkContents.push_back({std::move(lines)});
    npc->SetActive(true);
    return talk;
  }
  // The bubble's line, or "-" while it is idle.
  std::string Line() const { return bubble->IsTalking() ? bubble->TalkText() : "-"; }

  // Each frame is 1/30 s, so Frames(kFramesPerSecond) advances one second.
  Engine::TestEngine engine{1.0 / kFramesPerSecond};
  NPCTalkSimpleUI* bubble = nullptr;
};

TEST_F(NPCTalkInteractionTest, EachLineFollowsThreeSecondsAfterTheOneBeforeAndLeavingEndsTheTalk) {
  const struct Case {
    const char* name;
    int leaveAfterSeconds;  // -1: stays
    std::vector<std::string> atEachSecond;
  } cases[] = {
      {"stays for the whole talk", -1, {"Hi", "Hi", "Hi", "Nice\nday", "Nice\nday", "Nice\nday", "Bye", "Bye"}},
      {"leaves during the second line", 4, {"Hi", "Hi", "Hi", "Nice\nday", "-", "-", "-", "-"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The content holds a backslash and an n as two characters; the table expects the real line
    // break that Item makes of them.
    NPCTalkInteraction* talk = PlaceNpc({"Hi", "Nice\\nday", "Bye"});
    EXPECT_EQ(talk->talkUI(), bubble);
    EXPECT_EQ(Line(), "-");
    talk->OnStartInteraction();
    // Samples fall at 0.5, 1.5, 2.5 s and so on, so the change at 3 s lies midway between the
    // third and fourth and a frame more or less does not matter.
    engine.Frames(kFramesPerSecond / 2);  // samples between the line changes
    std::vector<std::string> seen;
    for (int second = 0; second < static_cast<int>(c.atEachSecond.size()); ++second) {
      // With 4, the player leaves at 4.5 s, just before the fifth sample: three times "Hi", once
      // the second line, then "-". With -1 this never matches.
      if (second == c.leaveAfterSeconds) talk->OnFinshInteraction();
      seen.push_back(Line());
      engine.Frames(kFramesPerSecond);
    }
    EXPECT_EQ(seen, c.atEachSecond);
    Engine::Destroy(talk->gameObject());
    engine.Frames(1);
  }
}

TEST_F(NPCTalkInteractionTest, ComingBackStartsTheTalkAfreshAndTheOldOneDoesNotCutIn) {
  NPCTalkInteraction* talk = PlaceNpc({"Hi", "Bye"});
  talk->OnStartInteraction();
  // Leaving at 2 s leaves the old timer one second to run. The next check comes 2 s into the new
  // talk, after the old timer has gone off, so a timer that still had a hold on the talk would
  // already show "Bye".
  engine.Frames(2 * kFramesPerSecond);
  talk->OnFinshInteraction();
  talk->OnStartInteraction();
  EXPECT_EQ(Line(), "Hi");
  engine.Frames(2 * kFramesPerSecond);
  EXPECT_EQ(Line(), "Hi") << "the first talk's timer is gone with it";
  // Brings the new talk just past its own 3 s; the two extra frames are a margin for the line
  // change.
  engine.Frames(kFramesPerSecond + 2);
  EXPECT_EQ(Line(), "Bye");
}

}  // namespace
}  // namespace Plimora
