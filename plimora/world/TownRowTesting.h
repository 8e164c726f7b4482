// TownRowTest: the overlay with its action strip (icons on every action button) and the town's row
// built as the town's overlay carries it, for the interaction tests. Tests only; main thread.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Texture2D.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "plimora/ui/ScreenUITesting.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/world/TownInteractionBtnGroup.h"

namespace Plimora::Testing {

class TownRowTest : public UI::Testing::ScreenUITest {
 protected:
  void SetUp() override {
    ScreenUITest::SetUp();
    for (auto& info : buttonsData->buttons) {
      info.icon = Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(4, 4), {0, 0, 4, 4}, {0.5f, 0.5f});
      info.icon->SetName(info.name + "Icon");
    }
  }
  // The town row on the overlay: a layout with its one main button.
  template <class Row = TownInteractionBtnGroup>
  Row* MakeRow() {
    Engine::GameObject* root = Engine::GameObject::Create("InteractionBtnGroup", overlay->transform());
    UI::UIBuild::Place(*root, {800, 150});
    auto* layout = root->AddComponent<Engine::HorizontalLayoutGroup>();
    Engine::Button* main = UI::UIBuild::MakeButton("InteractionBtn", root->transform(), "", {130, 130}, {0, 0});
    auto* item = main->gameObject()->AddComponent<UI::ActionUIButton>();
    item->button = main;
    item->buttonImage = main->gameObject()->GetComponent<Engine::Image>();
    main->gameObject()->SetActive(false);
    Row* row = root->AddComponent<Row>();
    row->_interactionBtn = item;
    row->_interactionBtnRoot = layout;
    return row;
  }
};

}  // namespace Plimora::Testing
