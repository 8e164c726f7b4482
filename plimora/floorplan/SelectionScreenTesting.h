// The fixture of the selection screens' tests: a UI scene with the screens' templates registered as
// the client registers them, and the screens made from them. Tests only.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Objects.h"
#include "engine/store/TestTempFolder.h"
#include "plimora/floorplan/SelectionScreenBlueprints.h"
#include "plimora/ui/UITesting.h"

namespace Plimora::Testing {

class SelectionScreenTest : public UI::Testing::UISceneTest {
 protected:
  void SetUp() override {
    UISceneTest::SetUp();
    Engine::Application::SetPersistentDataPath(folder.path());
    SelectionScreenBlueprints::Register();
    Load("Town");
  }
  template <class T>
  T* Make(const char* path) {
    Engine::GameObject* blueprint = Engine::Resources::Load<Engine::GameObject>(path);
    EXPECT_NE(blueprint, nullptr) << path;
    return blueprint ? Engine::Instantiate(blueprint)->GetComponent<T>() : nullptr;
  }
  template <class Cell>
  static int ActiveCells(const std::vector<Engine::Ref<Cell>>& pool) {
    int active = 0;
    for (const auto& cell : pool) active += cell && cell->gameObject()->activeSelf() ? 1 : 0;
    return active;
  }

  Engine::TestTempFolder folder;
};

}  // namespace Plimora::Testing
