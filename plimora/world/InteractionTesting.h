// InteractionTesting: what the interaction tests share: an interaction that counts its starts and
// finishes (and can be told to raise), its fixed kind, and a scene with a picker standing at
// (0, 1, 0) facing +z and boxes to pick. Tests only; main thread.
#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "plimora/ui/UITesting.h"
#include "plimora/world/IInteraction.h"
#include "plimora/world/InteractionModule.h"

namespace Plimora::Testing {

class CountingInteraction : public Engine::Behaviour, public virtual IInteraction {
 public:
  void OnStartInteraction() override {
    ++starts;
    if (throwOnStart) throw std::runtime_error("start failed");
  }
  void OnFinshInteraction() override {
    ++finishes;
    if (throwOnFinish) throw std::runtime_error("finish failed");
  }
  int starts = 0;
  int finishes = 0;
  bool throwOnStart = false;
  bool throwOnFinish = false;
};

class FixedCountingInteraction : public CountingInteraction, public IFixedInteraction {};

class PickerTest : public UI::Testing::UISceneTest {
 protected:
  static constexpr int kWallLayer = 9;

  void SetUp() override {
    UISceneTest::SetUp();
    ASSERT_TRUE(Engine::LayerMask::SetLayerName(kWallLayer, InteractionModule::kWallLayerName));
  }
  // A fresh scene with the picker; build adds the rest.
  void LoadPicker(const std::function<void()>& build = {}) {
    Load("PickerTown", [this, build] {
      Engine::GameObject* player = Engine::GameObject::Create("Player");
      player->transform()->SetPosition({0, 1, 0});
      picker = player->AddComponent<InteractionModule>();
      if (build) build();
    });
  }
  static Engine::GameObject* Box(const char* name, Engine::Vector3 at, Engine::Vector3 size = {0.5f, 0.5f, 0.5f},
                                 int layer = 0) {
    Engine::GameObject* box = Engine::GameObject::Create(name);
    box->transform()->SetPosition(at);
    box->AddComponent<Engine::BoxCollider>()->SetSize(size);
    box->SetLayer(layer);
    return box;
  }
  template <class T = CountingInteraction>
  static T* Spot(const char* name, Engine::Vector3 at, int layer = 0) {
    return Box(name, at, {0.5f, 0.5f, 0.5f}, layer)->AddComponent<T>();
  }
  static void Wall(Engine::Vector3 at) { Box("Wall", at, {6, 3, 0.2f}, kWallLayer); }

  InteractionModule* picker = nullptr;
};

}  // namespace Plimora::Testing
