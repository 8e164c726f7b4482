// TownSignTesting: what the tests of the town's sign and name props share: the signed-in owner in
// their own town (the dev backend takes its uploads), the shipped default bundle with the title tag,
// the sign popups registered as the client does, and props placed the way the editor places them: a
// root with the placed prop and its interaction on a child. Tests only; main thread.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/UIDriver.h"
#include "plimora/editing/EditableObject.h"
#include "plimora/ui/BundleTesting.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/world/MiboTownTesting.h"
#include "plimora/world/TownSignBlueprints.h"

namespace Plimora::Testing {

// A placed prop with the interaction T below it; `set` runs before it wakes.
template <class T>
T* PlaceProp(const std::string& blueprintPath, const std::string& customName, const std::function<void(T&)>& set = {}) {
  Engine::GameObject* prop = Engine::GameObject::Create("Prop");
  prop->SetActive(false);
  Engine::GameObject::Create(EditableObject::kEditColliderName, prop->transform())->AddComponent<Engine::BoxCollider>();
  auto* placed = prop->AddComponent<EditableObject>();
  placed->PropData().BlueprintPath = blueprintPath;
  placed->SetCustomName(customName);
  T* interaction = Engine::GameObject::Create("Interaction", prop->transform())->AddComponent<T>();
  if (set) set(*interaction);
  prop->SetActive(true);
  return interaction;
}

// The newest open popup of type T, or null.
template <class T>
T* OpenPopup() {
  const auto& popups = UI::PlimoraUIManager::Instance().ActivePopups();
  for (auto it = popups.rbegin(); it != popups.rend(); ++it)
    if (auto* popup = dynamic_cast<T*>(it->get()); popup && !popup->IsClosed()) return popup;
  return nullptr;
}

inline bool Click(Engine::Button* button) { return button && Engine::UIDriver::Click(button->gameObject()); }

class TownSignTest : public MiboTownTest {
 protected:
  void SetUp() override {
    TownSignBlueprints::Register();
    MiboTownTest::SetUp();
    bundle = UI::Testing::LoadDefaultBundle();
    ASSERT_NE(bundle, nullptr);
    ASSERT_NO_FATAL_FAILURE(SignIn());
    ServeTown({"Y", "N", "N", "N"});
    backend.Script("Space/SetTown", Dev::Reply::Envelope(200, "ok"));
    ASSERT_NO_FATAL_FAILURE(LoadTown());
    ASSERT_TRUE(FramesUntilReply([&] { return editor->LoadedTownData().has_value(); }));
  }
  void TearDown() override {
    bundle->Unload(true);
    MiboTownTest::TearDown();
  }
  // Waits until the backend got that many town uploads and every reply has been handled, so one too
  // many would have gone out.
  bool UploadsSettleAt(std::size_t count) {
    if (!FramesUntilReply([&] { return backend.Requests("Space/SetTown").size() >= count; })) return false;
    if (!FramesUntilRepliesSettle()) return false;
    return backend.Requests("Space/SetTown").size() == count;
  }

  std::shared_ptr<Engine::AssetBundle> bundle;
};

}  // namespace Plimora::Testing
