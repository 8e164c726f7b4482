/*
 * Runs the child-component search, the add-if-missing helper for maps and the range check on small
 * inputs with known answers. The search test starts an engine and builds a small object tree
 * first, since components need objects to sit on. The other two tests work on plain values and
 * need no engine.
 */
#include "plimora/core/UtilityExtensions.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/TestEngine.h"
#include "engine/core/Transform.h"

namespace Plimora {
namespace {

class Marker : public Engine::Behaviour {
 public:
  // Declaring a copy constructor removes the implicit default one, so this line is what lets
  // AddComponent<Marker>() build a Marker without arguments.
  Marker() = default;
  Marker(const Marker& other) = default;
};

TEST(EngineExtensionsTest, ComponentsBelowTheParentOnly) {
  Engine::TestEngine engine;
  Engine::GameObject* parent = Engine::GameObject::Create("parent");
  Engine::GameObject* child = Engine::GameObject::Create("child", parent->transform());
  Engine::GameObject* grandChild = Engine::GameObject::Create("grandChild", child->transform());
  Engine::GameObject* hidden = Engine::GameObject::Create("hidden", parent->transform());
  parent->AddComponent<Marker>();
  Marker* a = child->AddComponent<Marker>();
  Marker* b = grandChild->AddComponent<Marker>();
  Marker* c = hidden->AddComponent<Marker>();
  hidden->SetActive(false);

  EXPECT_EQ(EngineExtensions::GetComponentsOnlyInChildren<Marker>(parent, false), (std::vector<Marker*>{a, b}));
  std::vector<Marker*> all = EngineExtensions::GetComponentsOnlyInChildren<Marker>(parent, true);
  // Sorting both lists by address keeps the check independent of the order in which siblings are
  // visited.
  std::sort(all.begin(), all.end());
  std::vector<Marker*> expected{a, b, c};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(all, expected);
  EXPECT_TRUE(EngineExtensions::GetComponentsOnlyInChildren<Marker>(grandChild, true).empty());
}

TEST(DictionaryExtenstionsTest, AnExistingValueIsKept) {
  std::map<std::string, int> counts{{"a", 1}};
  DictionaryExtenstions::AddIfHasNotKey(counts, "a", 5);
  DictionaryExtenstions::AddIfHasNotKey(counts, "b", 2);
  EXPECT_EQ(counts, (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
}

TEST(MathExtensionsTest, RangeIsHalfOpenInEitherOrder) {
  EXPECT_TRUE(MathExtensions::IsBetweenRange(1.0f, 1.0f, 2.0f));
  EXPECT_FALSE(MathExtensions::IsBetweenRange(2.0f, 1.0f, 2.0f));
  // The bounds are given as 2 and 1, yet 1.5 still counts as inside.
  EXPECT_TRUE(MathExtensions::IsBetweenRange(1.5f, 2.0f, 1.0f));
  EXPECT_FALSE(MathExtensions::IsBetweenRange(0.5f, 2.0f, 1.0f));
}

}  // namespace
}  // namespace Plimora
