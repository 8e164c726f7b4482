/*
 * Checks the two listener lists of UIEvent: their order, what happens when a listener changes them
 * during Invoke, and what a copy of a component keeps. The listeners write to locals captured by
 * reference, which the checks then read.
 */
#include "engine/ui/UIEvent.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Objects.h"
#include "engine/core/TestEngine.h"
#include "engine/ui/Button.h"

namespace Engine {
namespace {

TEST(UIEvent, PersistentListenersRunFirstAndSurviveRemoveAll) {
  UIEvent<int> e;
  std::string log;
  // Added before the persistent listener on purpose: "p1r1" then shows that the kind decides the
  // order, not the time of adding.
  e.AddListener([&](int v) { log += 'r', log += std::to_string(v); });
  e.AddPersistentListener([&](int v) { log += 'p', log += std::to_string(v); });
  e.Invoke(1);
  EXPECT_EQ(log, "p1r1");
  e.RemoveAllListeners();
  log.clear();
  e.Invoke(2);
  EXPECT_EQ(log, "p2");
  EXPECT_EQ(e.GetPersistentEventCount(), 1);
  EXPECT_EQ(e.GetRuntimeListenerCount(), 0);
}

TEST(UIEvent, ChangesDuringInvokeApplyFromTheNextInvoke) {
  UIEvent<> e;
  int runtime = 0;
  e.AddPersistentListener([&] { e.RemoveAllListeners(); });
  e.AddListener([&] { ++runtime; });
  // The persistent listener clears the runtime list first, yet Invoke runs the copy it took at the
  // start, so the count reaches 1; the second Invoke finds that list empty.
  e.Invoke();
  EXPECT_EQ(runtime, 1) << "the runtime listener was in the list when Invoke began";
  e.Invoke();
  EXPECT_EQ(runtime, 1);
}

TEST(UIEvent, InstanceOfATemplateKeepsOnlyPersistentListeners) {
  TestEngine engine;
  GameObject* tmpl = GameObject::Create("Popup");
  GameObject* hidden = GameObject::Create("Root", tmpl->transform());
  auto* button = tmpl->AddComponent<Button>();
  int templateCalls = 0, codeCalls = 0;
  // The template's listener points at an object of the template: the copy's must point at its own.
  button->onClick.AddPersistentListener([root = Ref<GameObject>(hidden)] { root->SetActive(false); });
  button->onClick.AddPersistentListener([&] { ++templateCalls; });
  button->onClick.AddListener([&] { ++codeCalls; });

  GameObject* copy = Instantiate(tmpl);
  copy->GetComponent<Button>()->onClick.Invoke();
  EXPECT_EQ(templateCalls, 1);
  // Both counters are shared by template and copy; this one stays 0 because copying a UIEvent
  // leaves the runtime list behind.
  EXPECT_EQ(codeCalls, 0);
  // The copy's listener hid the copy's own child, and the template's child stays active.
  EXPECT_FALSE(copy->transform()->GetChild(0)->gameObject()->activeSelf());
  EXPECT_TRUE(hidden->activeSelf());
}

}  // namespace
}  // namespace Engine
