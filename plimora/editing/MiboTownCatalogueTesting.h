// MiboTownCatalogueTesting: a town editor on the headless engine with a catalogue bundle of two town
// templates ("Test/Lamp", a plain prop, and "Test/Plot", a ground plot), and two default objects
// of the scene: "Building01" and the road piece "Road004". Tests only; main thread.
#pragma once

#include <gtest/gtest.h>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleTesting.h"
#include "engine/assets/Blueprints.h"
#include "engine/assets/BundleBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/TestTempFolder.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/editing/EditableObjectTesting.h"
#include "plimora/editing/MiboTownEditor.h"

namespace Plimora::Testing {

inline constexpr const char* kLamp = "Test/Lamp";
inline constexpr const char* kPlot = "Test/Plot";

// The catalogue the backend's town bundle would bring, made in the folder and held as the town bundle.
inline void ServeTestCatalogue(const std::filesystem::path& folder) {
  for (const char* path : {kLamp, kPlot})
    Engine::Blueprints::Register(std::string("Blueprints/MiboTown/Props/") + path, [path](Engine::GameObject& root) {
      root.AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
      Engine::GameObject::Create(EditableObject::kEditColliderName, root.transform())
          ->AddComponent<Engine::BoxCollider>();
      root.AddComponent<EditableObject>();
      if (std::string_view(path) == kPlot) root.AddComponent<MiboGround>();
    });
  Engine::WriteFile(folder / "town/bundle.json",
                    R"({"bundle": "resources_town", "prefix": "assets/plimoraresources/town/bundle/",
                        "assets": [], "blueprints": [{"builder": "Blueprints/MiboTown/Props/Test/Lamp"},
                                                     {"builder": "Blueprints/MiboTown/Props/Test/Plot"}]})");
  Engine::Result<Engine::Bytes> file = Engine::BundleBuilder::BuildFromFolder(folder / "town");
  ASSERT_TRUE(file) << file.status().ToString();
  auto bundle = Engine::AssetBundle::LoadFromMemory(*file);
  ASSERT_TRUE(bundle) << bundle.status().ToString();
  ResourceManager::TEST_SetAssetBundle(BundleTypes::Town, *bundle);
}

class MiboTownCatalogueTest : public EditableObjectTest {
 protected:

  void SetUp() override {
    EditableObjectTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(ServeTestCatalogue(folder.path()));
    editor = Engine::GameObject::Create("MiboTownEditor")->AddComponent<MiboTownEditor>();
    building = Make("Building01", {.position = Engine::Vector3(10, 0, 0), .size = Engine::Vector3(4, 4, 4)});
    building->_data->BlueprintPath = "Basic/2802_Buildings/Building01";
    road = Make("Road004", {.position = Engine::Vector3(-6, 0, 0), .size = Engine::Vector3(2, 0.2f, 2)});
    editor->_defaultObjects = {building, road};
  }

  static MiboTownPropClientData Catalogue(const char* path, TownItemCategoryCodes type) {
    MiboTownPropClientData data;
    data.BlueprintPath = path;
    data.Type = static_cast<std::int32_t>(type);
    return data;
  }
  EditableObject* Place(const char* path, TownItemCategoryCodes type, Engine::Vector3 at, std::int32_t id,
                        Engine::Vector3 rot = Engine::Vector3::zero()) {
    return editor->InstantiatePropObject(Catalogue(path, type), at, rot, Engine::Vector3::one(), id, "");
  }
  // The scene as the town scene leaves it before and after fetching its file.
  bool Reload(const Network::MiboTownServerData& data) {
    editor->ClearObjectsWithoutDefaultObjects();
    engine.Frames(1);
    return editor->LoadPlacedObjects(data);
  }
  bool Listed(const EditableObject* o) const {
    for (const auto& e : editor->EditableObjects())
      if (e.get() == o) return true;
    return false;
  }

  Engine::TestTempFolder folder;
  MiboTownEditor* editor = nullptr;
  EditableObject* building = nullptr;
  EditableObject* road = nullptr;
};

}  // namespace Plimora::Testing
