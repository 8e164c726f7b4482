#include "engine/realtime/NetworkPrefabTable.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TestEngine.h"
#include "engine/core/Transform.h"
#include "engine/realtime/NetworkObject.h"

namespace Engine {
namespace {

// A template at a scene's root, and one inside an object kept already (as the blueprints' holder
// is), both outlive a scene load, and registering them warns of nothing.
TEST(NetworkPrefabTableTest, TemplatesAtTheRootOrInsideAKeptObjectOutliveASceneLoadWithoutAWarning) {
  TestEngine engine;
  SceneManager::Register("Next", [](Scene) {});
  GameObject* holder = GameObject::Create("Holder");
  DontDestroyOnLoad(holder);
  Ref<GameObject> inner = GameObject::Create("Inner", holder->transform());
  inner->AddComponent<NetworkObject>();
  Ref<GameObject> root = GameObject::Create("Root");
  root->AddComponent<NetworkObject>();
  LogCapture log;
  ASSERT_TRUE(NetworkPrefabTable::Register("Test/Inner", inner.get()));
  ASSERT_TRUE(NetworkPrefabTable::Register("Test/Root", root.get()));
  EXPECT_EQ(log.Count(LogType::Warning), 0);

  SceneManager::LoadScene("Next");
  engine.Frames(2);
  ASSERT_EQ(SceneManager::GetActiveScene().name(), "Next");
  EXPECT_EQ(NetworkPrefabTable::Find("Test/Inner"), inner.get());
  EXPECT_EQ(NetworkPrefabTable::Find("Test/Root"), root.get());
  ASSERT_TRUE(inner);
  EXPECT_EQ(inner->transform()->parent(), holder->transform()) << "it stays inside its holder";
  // A clean-up of the scenes' objects (inactive ones too) must not take the root template.
  const std::vector<NetworkObject*> found = FindObjectsOfType<NetworkObject>(true);
  EXPECT_EQ(std::count(found.begin(), found.end(), root->GetComponent<NetworkObject>()), 0);
  EXPECT_FALSE(Instantiate(root.get())->holdsTemplates()) << "a copy is scene content";
}

}  // namespace
}  // namespace Engine
