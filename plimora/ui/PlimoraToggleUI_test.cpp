/*
 * Checks the requirement widgets for a single toggle and for a toggle group. Toggles are built
 * inactive and switched on by the test, which decides when a widget wakes and so which state it
 * remembers.
 */
#include "plimora/ui/PlimoraToggleUI.h"

#include <gtest/gtest.h>

#include "engine/core/TestEngine.h"
#include "plimora/ui/PlimoraToggleGroupUI.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora::UI {
namespace {

// Returned inactive, so the caller can still add a widget before anything wakes. The state is set
// without notifying and is in place when Awake reads it.
Engine::Toggle* MakeToggle(const std::string& name, Engine::Transform* parent, bool on) {
  Engine::GameObject* go = Engine::GameObject::Create(name, parent);
  go->SetActive(false);
  UIBuild::Place(*go, {100, 100});
  auto* toggle = go->AddComponent<Engine::Toggle>();
  toggle->SetIsOnWithoutNotify(on);
  return toggle;
}

TEST(PlimoraToggleUITest, PassesWhileOnAndActiveAndClearRestoresTheWakingState) {
  Engine::TestEngine engine;
  struct Case {
    bool wokeOn;
  };
  for (const Case c : {Case{false}, Case{true}}) {
    SCOPED_TRACE(c.wokeOn);
    Engine::Toggle* toggle = MakeToggle("Terms", nullptr, c.wokeOn);
    auto* required = toggle->gameObject()->AddComponent<PlimoraToggleUI>();
    toggle->gameObject()->SetActive(true);
    EXPECT_EQ(required->Toggle(), toggle);
    EXPECT_EQ(required->IsRequirePass(), c.wokeOn);
    toggle->SetIsOn(!c.wokeOn);
    EXPECT_EQ(required->IsRequirePass(), !c.wokeOn);
    // Switched on in both cases, so the two failures below come from the disabled component and
    // the inactive object. It also gives Clear work to do: a toggle that woke off must go from on
    // to off, and one that woke on must stay on.
    toggle->SetIsOn(true);
    toggle->SetEnabled(false);
    EXPECT_FALSE(required->IsRequirePass()) << "a disabled toggle does not pass";
    toggle->SetEnabled(true);
    toggle->gameObject()->SetActive(false);
    EXPECT_FALSE(required->IsRequirePass()) << "nor a hidden one";
    toggle->gameObject()->SetActive(true);
    required->Clear();
    EXPECT_EQ(toggle->isOn(), c.wokeOn);
  }
}

// The object is never activated, so Toggle has to look the component up itself.
TEST(PlimoraToggleUITest, ToggleIsFoundBeforeWaking) {
  Engine::TestEngine engine;
  Engine::Toggle* toggle = MakeToggle("Marketing", nullptr, false);
  auto* required = toggle->gameObject()->AddComponent<PlimoraToggleUI>();
  EXPECT_EQ(required->Toggle(), toggle);
}

TEST(PlimoraToggleGroupUITest, PassesWhileAnyToggleOfTheActiveGroupIsOn) {
  Engine::TestEngine engine;
  Engine::GameObject* go = Engine::GameObject::Create("Gender");
  go->SetActive(false);
  UIBuild::Place(*go, {400, 100});
  auto* group = go->AddComponent<Engine::ToggleGroup>();
  // Lets the group stand with no toggle on, the state the first check needs.
  group->SetAllowSwitchOff(true);
  auto* required = go->AddComponent<PlimoraToggleGroupUI>();
  Engine::Toggle* a = MakeToggle("A", go->transform(), false);
  Engine::Toggle* b = MakeToggle("B", go->transform(), false);
  go->SetActive(true);
  for (Engine::Toggle* t : {a, b}) {
    t->gameObject()->SetActive(true);
    t->SetGroup(group);
  }
  EXPECT_FALSE(required->IsRequirePass());
  b->SetIsOn(true);
  EXPECT_TRUE(required->IsRequirePass());
  // B is still on here, so only the disabled group explains the failure.
  group->SetEnabled(false);
  EXPECT_FALSE(required->IsRequirePass());
}

}  // namespace
}  // namespace Plimora::UI
