/*
 * Drives toggles alone and in a group, through the setters and through real taps, and checks their
 * values, the events raised and the order the group lists them in. MakeToggle records each toggle
 * and logs its changes as signed numbers; Take hands over that log and empties it, so each check
 * sees only what happened since the last one.
 */
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/TestEngine.h"
#include "engine/ui/Image.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UITestScene.h"

namespace Engine {
namespace {

class ToggleTest : public ::testing::Test {
 protected:
  Toggle* MakeToggle(Vector2 pos) {
    std::string name = "Toggle";
    name += std::to_string(toggles.size());
    RectTransform* rt = UITestScene::MakeRect(name, canvas->transform(), {50, 50}, pos);
    rt->gameObject()->AddComponent<Image>();
    auto* t = rt->gameObject()->AddComponent<Toggle>();
    const int index = static_cast<int>(toggles.size());
    // Counting from 1 gives the first toggle a sign too: toggle 0 logs 1 or -1, toggle 2 logs 3 or
    // -3. The index is captured by value, as the list grows later.
    t->onValueChanged.AddListener([this, index](bool on) { changes.push_back(on ? index + 1 : -(index + 1)); });
    toggles.push_back(t);
    return t;
  }
  std::vector<int> Take() { return std::exchange(changes, {}); }

  TestEngine engine;
  Canvas* canvas = UITestScene::MakeCanvas(1000, 800);
  std::vector<Toggle*> toggles;
  std::vector<int> changes;  // +n: toggle n-1 went on, -n: went off
};

TEST_F(ToggleTest, ChangeEventOnlyOnARealChange) {
  Toggle* t = MakeToggle({});
  t->SetIsOn(true);
  t->SetIsOn(true);
  t->SetIsOnWithoutNotify(false);
  t->SetIsOnWithoutNotify(true);
  // The second SetIsOn(true) changes nothing and the silent pair logs nothing, which leaves one
  // entry.
  EXPECT_EQ(Take(), std::vector<int>{1});
  UIDriver::Click(t->gameObject());
  EXPECT_FALSE(t->isOn());
  EXPECT_EQ(Take(), std::vector<int>{-1});
}

TEST_F(ToggleTest, GroupKeepsOneOn) {
  auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
  // The toggles are 50 wide and 100 apart, so a click at one's centre misses its neighbours.
  for (int i = 0; i < 3; ++i) MakeToggle({i * 100.0f, 0})->SetGroup(group);
  // Joining alone switches nothing on, so the test asks for the valid state itself.
  group->EnsureValidState();
  EXPECT_TRUE(toggles[0]->isOn()) << "a group that may not be empty starts with its first";
  Take();

  UIDriver::Click(toggles[2]->gameObject());
  // The old toggle's event comes first: Set has the group switch the others off before it raises
  // its own.
  EXPECT_EQ(Take(), (std::vector<int>{-1, 3}));
  UIDriver::Click(toggles[2]->gameObject());
  EXPECT_TRUE(toggles[2]->isOn()) << "the last one on stays on";
  EXPECT_TRUE(Take().empty());

  group->SetAllowSwitchOff(true);
  UIDriver::Click(toggles[2]->gameObject());
  // With switching off allowed, the same click now goes through and logs its event.
  EXPECT_EQ(Take(), std::vector<int>{-3});
  EXPECT_FALSE(group->AnyTogglesOn());

  toggles[1]->SetIsOnWithoutNotify(true);
  // The silent setter passes notify as false to the group, which switches toggle 1 off without an
  // event.
  toggles[0]->SetIsOnWithoutNotify(true);
  EXPECT_FALSE(toggles[1]->isOn()) << "others go off silently too";
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(group->GetFirstActiveToggle(), toggles[0]);
}

TEST_F(ToggleTest, DisabledTogglesLeaveTheGroup) {
  auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
  for (int i = 0; i < 2; ++i) MakeToggle({i * 100.0f, 0})->SetGroup(group);
  toggles[1]->SetIsOn(true);
  toggles[1]->gameObject()->SetActive(false);
  EXPECT_EQ(group->toggles(), std::vector<Toggle*>{toggles[0]});
  // The group notifies registered toggles only, so toggle 1 keeps the value it had when it left.
  toggles[0]->SetIsOn(true);
  EXPECT_TRUE(toggles[1]->isOn()) << "out of the group while inactive";
}

TEST_F(ToggleTest, TheGroupKeepsItsTogglesInJoiningOrderAsTheyLeaveAndComeBack) {
  auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
  group->SetAllowSwitchOff(true);
  for (int i = 0; i < 4; ++i) MakeToggle({i * 100.0f, 0})->SetGroup(group);
  group->RegisterToggle(toggles[0]);
  EXPECT_EQ(group->toggles(), toggles) << "joining twice is joining once";
  toggles[1]->gameObject()->SetActive(false);
  toggles[1]->gameObject()->SetActive(true);
  // A toggle that comes back is appended, so toggle 1 is now last.
  EXPECT_EQ(group->toggles(), (std::vector<Toggle*>{toggles[0], toggles[2], toggles[3], toggles[1]}));
  // Most leave at once, as a list's cells do when it is cleared.
  for (int i : {0, 2, 3}) toggles[i]->gameObject()->SetActive(false);
  // The list had five places, one of them a hole from toggle 1. Toggle 0 makes two holes, toggle 2
  // makes three, and 3 * 2 > 5 sweeps the list before toggle 3 leaves.
  EXPECT_EQ(group->toggles(), std::vector<Toggle*>{toggles[1]});
  toggles[3]->gameObject()->SetActive(true);
  toggles[1]->SetIsOn(true);
  // Joining and notifying still find the right toggles after the sweep rebuilt the indices.
  toggles[3]->SetIsOn(true);
  EXPECT_FALSE(toggles[1]->isOn()) << "the swept group still keeps one on";
  EXPECT_EQ(group->toggles(), (std::vector<Toggle*>{toggles[1], toggles[3]}));
}

}  // namespace
}  // namespace Engine
