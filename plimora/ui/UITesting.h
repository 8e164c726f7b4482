// UITesting: what the UI framework's tests share: a fixed-step engine on a 1920 x 1080 screen, and
// scenes loaded through the scene manager (optionally with a scene canvas of a given sorting
// order) so that the UI manager makes its dynamic and popup canvases as in the app. Tests only.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/assets/Blueprints.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UITestScene.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PlimoraUIPanelManagerBase.h"
#include "plimora/ui/UIBlueprints.h"

namespace Plimora::UI::Testing {

// A panel that counts its hooks.
class CountingPanel : public PlimoraUIPanelBase {
 public:
  CountingPanel() = default;
  CountingPanel(const CountingPanel& other) = default;
  void OnOpenUI() override { ++opened; }
  void OnCloseUI() override { ++closed; }
  int opened = 0;
  int closed = 0;
};

class UISceneTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 0.02;

  void SetUp() override {
    Engine::Screen::SetResolution(1920, 1080);
    UIBlueprints::Register();
    // As the start scene does: the manager must listen before the first scene loads.
    PlimoraUIManager::Instance().Forget();
  }

  // Objects of type T in the loaded scenes, inactive ones included, the templates left out.
  template <class T>
  static std::vector<T*> LiveObjectsOfType() {
    std::vector<T*> out;
    for (T* found : Engine::FindObjectsOfType<T>(true))
      if (!found->transform()->IsChildOf(Engine::Blueprints::holder())) out.push_back(found);
    return out;
  }

  // Loads a scene built by `build` (run inside the scene) and runs the frame that applies it.
  void Load(const std::string& name, std::function<void()> build = {}) {
    Engine::SceneManager::Register(name, [build](Engine::Scene) {
      if (build) build();
    });
    Engine::SceneManager::LoadScene(name);
    engine.Frames(1);
  }

  // A scene canvas with a panel manager; what `fill` places below it is found in place.
  static PlimoraUIPanelManager* SceneCanvas(const std::string& name, int sortingOrder,
                                            const std::function<void(Engine::Transform*)>& fill = {}) {
    Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(1920, 1080, name, sortingOrder);
    if (fill) fill(canvas->transform());
    return canvas->gameObject()->AddComponent<PlimoraUIPanelManager>();
  }
  // A panel object of type T under `parent`, named `name`.
  template <class T = CountingPanel>
  static T* PanelUnder(Engine::Transform* parent, const std::string& name, bool active = true) {
    Engine::GameObject* go = Engine::GameObject::Create(name, parent);
    go->AddComponent<Engine::RectTransform>();
    go->SetActive(active);
    return go->AddComponent<T>();
  }

  static PlimoraUIManager& ui() { return PlimoraUIManager::Instance(); }

  Engine::TestEngine engine{kFrame};
};

}  // namespace Plimora::UI::Testing
