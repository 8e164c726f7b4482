// Small physics fixtures for the editable-object tests: the engine under a test clock with the
// "Floor" and "Wall" layers named, and editable objects made the way templates carry them (a root
// with a kinematic body and an "EditCollider" child with a box). Tests only; main thread.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/TestEngine.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "plimora/editing/EditableObject.h"

namespace Plimora::Testing {

class EditableObjectTest : public ::testing::Test {
 protected:
  static constexpr int kFloor = 8;
  static constexpr int kWall = 9;

  void SetUp() override {
    ASSERT_TRUE(Engine::LayerMask::SetLayerName(kFloor, EditableObject::kFloorLayer));
    ASSERT_TRUE(Engine::LayerMask::SetLayerName(kWall, EditableObject::kWallLayer));
  }

  struct Def {
    Engine::Vector3 position = Engine::Vector3::zero();
    Engine::Vector3 size = Engine::Vector3::one();
    Engine::Vector3 center = Engine::Vector3::zero();
    bool solid = true;
    std::int32_t type = 0;
    Engine::Transform* parent = nullptr;
  };
  static EditableObject* Make(const char* name, const Def& def) {
    Engine::GameObject* root = Engine::GameObject::Create(name, def.parent);
    root->transform()->SetPosition(def.position);
    root->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
    auto* box = Engine::GameObject::Create(EditableObject::kEditColliderName, root->transform())
                    ->AddComponent<Engine::BoxCollider>();
    box->SetSize(def.size);
    box->SetCenter(def.center);
    auto* object = root->AddComponent<EditableObject>();
    object->_data = std::make_shared<FurnitureItem>();
    object->_data->IsSolid = def.solid;
    object->_propClientData.Type = def.type;
    return object;
  }
  static Engine::BoxCollider* Box(const char* name, Engine::Vector3 position, Engine::Vector3 size, int layer = 0,
                                  bool trigger = false) {
    Engine::GameObject* go = Engine::GameObject::Create(name);
    go->SetLayer(layer);
    go->transform()->SetPosition(position);
    auto* box = go->AddComponent<Engine::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return box;
  }

  Engine::TestEngine engine;
};

}  // namespace Plimora::Testing
