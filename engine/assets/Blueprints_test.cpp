/*
 * Exercises the blueprint store through a small Door component that counts its Awake calls. The
 * fixture registers one door builder and counts its runs; the tests then follow a template from
 * its single build, through copies and scene loads, to its replacement and to nesting inside
 * another template. The recurring question is which object wakes: a live copy does, the template
 * does not.
 */
#include "engine/assets/Blueprints.h"

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TestEngine.h"

namespace Engine {
namespace {

class Door : public Behaviour {
 public:
  Door() = default;
  // A copy starts from the template's fields; woken is still 0 there, so a copy that woke once
  // reads 1.
  Door(const Door& other) = default;
  void Awake() override { ++woken; }
  int woken = 0;
  int width = 1;
  Ref<Transform> handle;
};

class BlueprintsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Blueprints::Register("Blueprints/Doorways/Door_1M", [this](GameObject& root) {
      ++built;
      auto* door = root.AddComponent<Door>();
      // Differs from the default 1, so a copy showing 2 must have taken it from the template.
      door->width = 2;
      door->handle = GameObject::Create("Handle", root.transform())->transform();
    });
    SceneManager::Register("A", [](Scene) {});
    SceneManager::Register("B", [](Scene) {});
  }
  TestEngine engine;
  int built = 0;
};

TEST_F(BlueprintsTest, TheTemplateIsBuiltOnceAndNeverWakes) {
  GameObject* first = Blueprints::Get("Blueprints/Doorways/Door_1M");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Blueprints::Get("blueprints/doorways/DOOR_1M"), first) << "paths compare without case";
  EXPECT_EQ(built, 1);
  EXPECT_EQ(first->name(), "Door_1M");
  // The template itself is switched on; it is the inactive holder above it that keeps it from
  // waking, which lets copies placed elsewhere wake.
  EXPECT_TRUE(first->activeSelf());
  EXPECT_FALSE(first->activeInHierarchy());
  EXPECT_EQ(first->GetComponent<Door>()->woken, 0);
  EXPECT_EQ(GameObject::Find("Door_1M"), nullptr);
  EXPECT_EQ(Blueprints::Get("Blueprints/Doorways/Window_1M"), nullptr);
  EXPECT_FALSE(Blueprints::IsRegistered("Blueprints/Doorways/Window_1M"));
}

TEST_F(BlueprintsTest, CopiesAreLiveAndPointIntoThemselves) {
  GameObject* blueprint = Blueprints::Get("Blueprints/Doorways/Door_1M");
  GameObject* copy = Instantiate(blueprint);
  EXPECT_TRUE(copy->activeInHierarchy());
  auto* door = copy->GetComponent<Door>();
  EXPECT_EQ(door->woken, 1);
  EXPECT_EQ(door->width, 2);
  // Fails if the copied Ref still pointed at the template's handle, whose parent is the template's
  // own transform.
  EXPECT_EQ(door->handle->parent(), copy->transform());
  EXPECT_EQ(copy->name(), "Door_1M(Clone)");
  EXPECT_EQ(GameObject::Find("Door_1M(Clone)"), copy);
  EXPECT_EQ(blueprint->GetComponent<Door>()->woken, 0);
}

TEST_F(BlueprintsTest, SearchesOfTheScenesFindCopiesButNeverTheTemplate) {
  GameObject* blueprint = Blueprints::Get("Blueprints/Doorways/Door_1M");
  // A scene's clean-up destroys what it finds, inactive objects included.
  EXPECT_TRUE(FindObjectsOfType<Door>(true).empty());
  EXPECT_EQ(FindObjectOfType<Door>(true), nullptr);
  GameObject* copy = Instantiate(blueprint);
  DontDestroyOnLoad(copy);
  // Although inactive and kept across loads, the copy is still found, so the empty result above
  // comes from leaving out the template, not from its being inactive.
  copy->SetActive(false);
  const std::vector<Door*> found = FindObjectsOfType<Door>(true);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0]->gameObject(), copy);
  EXPECT_EQ(FindObjectOfType<Door>(true)->gameObject(), copy);
}

TEST_F(BlueprintsTest, TemplatesOutliveSceneLoadsAndRegisteringAgainReplaces) {
  SceneManager::LoadScene("A");
  engine.Frames(1);
  GameObject* blueprint = Blueprints::Get("Blueprints/Doorways/Door_1M");
  // A Ref, not a raw pointer, so that it can be tested after the scene has destroyed the copy.
  Ref<GameObject> copy = Instantiate(blueprint);
  SceneManager::LoadScene("B");
  engine.Frames(1);
  EXPECT_FALSE(copy) << "the copy belonged to the scene";
  EXPECT_EQ(Blueprints::Get("Blueprints/Doorways/Door_1M"), blueprint);
  EXPECT_EQ(built, 1);

  Ref<GameObject> old = blueprint;
  Blueprints::Register("Blueprints/Doorways/Door_1M", [](GameObject& root) { root.AddComponent<Door>()->width = 5; });
  EXPECT_FALSE(old);
  EXPECT_EQ(Blueprints::Get("Blueprints/Doorways/Door_1M")->GetComponent<Door>()->width, 5);
}

TEST_F(BlueprintsTest, ABuilderMayNestOtherBlueprints) {
  Blueprints::Register("Blueprints/Room", [](GameObject& root) {
    Instantiate(Blueprints::Get("Blueprints/Doorways/Door_1M"), root.transform());
  });
  GameObject* room = Blueprints::Get("Blueprints/Room");
  ASSERT_EQ(room->transform()->childCount(), 1);
  EXPECT_EQ(room->transform()->GetChild(0)->GetComponent<Door>()->woken, 0) << "still under the hidden holder";
  GameObject* copy = Instantiate(room);
  EXPECT_EQ(copy->transform()->GetChild(0)->GetComponent<Door>()->woken, 1);
}

}  // namespace
}  // namespace Engine
