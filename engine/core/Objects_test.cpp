/*
 * Checks Instantiate on live objects: what a copy takes from its original, which references it
 * redirects, when it wakes and where it is placed. Each test builds a small tree on the fixture's
 * engine, copies it and compares both sides. Door carries the references, the event and the wake
 * counter that make redirection and waking visible; Plain and Uncopyable are the component that is
 * copied and the one that is refused.
 */
#include "engine/core/Objects.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/TestEngine.h"

namespace Engine {
namespace {

class Door : public Behaviour {
 public:
  Ref<GameObject> handle;     // points into the tree: remapped on copy
  Ref<GameObject> outside;    // points elsewhere: kept
  // Copying the vector copy-constructs each Ref, and that constructor is where the remapping
  // happens; Ref's assignment keeps the id as it is.
  std::vector<Ref<Transform>> hinges;
  Event<> opened;
  int wakes = 0;
  void Awake() override { ++wakes; }
};

class Plain : public Component {
 public:
  int value = 0;
};

class Uncopyable : public Component {
 public:
  // Declaring the copy constructor, even as deleted, suppresses the implicit default constructor,
  // so it is asked for here.
  Uncopyable() = default;
  Uncopyable(const Uncopyable&) = delete;
};

class ObjectsTest : public ::testing::Test {
 protected:
  TestEngine engine;
};

TEST_F(ObjectsTest, InstantiateCopiesTreeAndRemapsInnerReferences) {
  GameObject* world = GameObject::Create("World");
  GameObject* original = GameObject::Create("Door");
  GameObject* handle = GameObject::Create("Handle", original->transform());
  GameObject* hinge = GameObject::Create("Hinge", original->transform());
  handle->transform()->SetLocalPosition({1, 2, 3});
  handle->AddComponent<Plain>()->value = 7;
  auto* door = original->AddComponent<Door>();
  door->handle = handle;
  door->outside = world;
  door->hinges = {hinge->transform()};
  int openedOnCopy = 0;
  Ref<GameObject> target(handle);
  // The Ref is captured by value, so copying the listener copies the Ref too. The sum grows by 1
  // only while the target is alive; a dead one ends the && before name() is reached.
  door->opened.Add([target, &openedOnCopy] { openedOnCopy += target && target->name() == "Handle"; });

  GameObject* copy = Instantiate(original);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Door(Clone)");
  ASSERT_EQ(copy->transform()->childCount(), 2);
  GameObject* copiedHandle = copy->transform()->GetChild(0)->gameObject();
  EXPECT_EQ(copiedHandle->name(), "Handle");
  EXPECT_NE(copiedHandle, handle);
  EXPECT_EQ(copiedHandle->transform()->localPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(copiedHandle->GetComponent<Plain>()->value, 7);

  auto* copiedDoor = copy->GetComponent<Door>();
  ASSERT_NE(copiedDoor, nullptr);
  EXPECT_EQ(copiedDoor->handle.get(), copiedHandle);
  EXPECT_EQ(copiedDoor->outside.get(), world);
  ASSERT_EQ(copiedDoor->hinges.size(), 1u);
  EXPECT_EQ(copiedDoor->hinges[0].get(), copy->transform()->GetChild(1));
  EXPECT_EQ(copiedDoor->wakes, door->wakes + 1);  // fields are copied, then the copy wakes

  // The listener captured a Ref into the original tree: the copy's listener sees the copy.
  DestroyImmediate(handle);
  door->opened.Invoke();
  EXPECT_EQ(openedOnCopy, 0);  // the original's target is gone
  copiedDoor->opened.Invoke();
  EXPECT_EQ(openedOnCopy, 1);
}

TEST_F(ObjectsTest, InactiveTemplateGivesSleepingCopy) {
  GameObject* original = GameObject::Create("Template");
  auto* door = original->AddComponent<Door>();
  original->SetActive(false);
  // A copy takes over field values, so the counter goes back to 0 first: a copy that woke by
  // mistake would then show 1.
  door->wakes = 0;
  GameObject* copy = Instantiate(original);
  auto* copied = copy->GetComponent<Door>();
  EXPECT_FALSE(copy->activeSelf());
  EXPECT_EQ(copied->wakes, 0);
  copy->SetActive(true);
  EXPECT_EQ(copied->wakes, 1);
}

// The scene's root list grows while a copy is placed; the original's place in it must stay its own.
TEST_F(ObjectsTest, CopiesOfARootLeaveTheOriginalAmongTheRoots) {
  GameObject* original = GameObject::Create("Cube");
  // Ref has a copy constructor and no move, so its entries are copied when the root list
  // reallocates, and copies made during cloning are remapped. Forty rounds force several
  // reallocations; a remapped entry would drop the original from the count below.
  for (int i = 0; i < 40; ++i) Instantiate(original);
  const std::vector<GameObject*> roots = SceneManager::GetActiveScene().GetRootGameObjects();
  EXPECT_EQ(std::count(roots.begin(), roots.end(), original), 1);
  EXPECT_EQ(roots.size(), 41u);
}

TEST_F(ObjectsTest, InstantiatePlacement) {
  GameObject* parent = GameObject::Create("Parent");
  parent->transform()->SetPosition({10, 0, 0});
  GameObject* original = GameObject::Create("Thing");
  original->transform()->SetPosition({1, 0, 0});

  GameObject* local = Instantiate(original, parent->transform(), false);
  EXPECT_EQ(local->transform()->parent(), parent->transform());
  // The local (1, 0, 0) is kept under a parent at x = 10, giving 1 + 10 = 11; the next case keeps
  // world x at 1, so its local x becomes -9.
  EXPECT_EQ(local->transform()->position(), Vector3(11, 0, 0));
  GameObject* world = Instantiate(original, parent->transform(), true);
  EXPECT_EQ(world->transform()->position(), Vector3(1, 0, 0));
  GameObject* posed = Instantiate(original, Vector3(0, 5, 0), Quaternion::identity());
  EXPECT_EQ(posed->transform()->position(), Vector3(0, 5, 0));
  EXPECT_EQ(posed->scene(), SceneManager::GetActiveScene());
}

TEST_F(ObjectsTest, InstantiateFromComponentReturnsTheCopysComponent) {
  GameObject* original = GameObject::Create("A");
  auto* plain = original->AddComponent<Plain>();
  plain->value = 3;
  Plain* copy = Instantiate(plain);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, plain);
  EXPECT_EQ(copy->value, 3);
  EXPECT_EQ(copy->gameObject()->name(), "A(Clone)");
}

TEST_F(ObjectsTest, UncopyableComponentIsLeftOutWithAnError) {
  GameObject* original = GameObject::Create("A");
  original->AddComponent<Uncopyable>();
  LogCapture log;
  GameObject* copy = Instantiate(original);
  // The object itself is still copied; just the component is missing.
  EXPECT_EQ(copy->GetComponent<Uncopyable>(), nullptr);
  EXPECT_TRUE(log.Contains(LogType::Error, "cannot be copied"));
}

}  // namespace
}  // namespace Engine
