/*
 * Checks the room cell built from its registered blueprint, at both sides of the limit: 7 of 8
 * players leave the join button on, 8 turn it off.
 */
#include "plimora/world/TivraRoomCellUI.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Blueprints.h"
#include "engine/core/Objects.h"
#include "engine/ui/UITestScene.h"
#include "plimora/ui/UITesting.h"
#include "plimora/world/StudioBlueprints.h"

namespace Plimora {
namespace {

class TivraRoomCellUITest : public UI::Testing::UISceneTest {};

TEST_F(TivraRoomCellUITest, ARoomShowsHowFullItIsAndTakesPlayersUntilItIsFull) {
  // The blueprint has to be registered before it can be fetched by its path below.
  StudioBlueprints::Register();
  Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(1920, 1080, "CellCanvas", 0);
  Engine::GameObject* made =
      Engine::Instantiate(Engine::Blueprints::Get(TivraRoomCellUI::TivraRoomCell), canvas->transform());
  made->SetActive(true);
  auto* cell = made->GetComponent<TivraRoomCellUI>();
  struct Case {
    const char* name;
    std::optional<std::int32_t> players;  // none: nobody is in the room
    const char* shown;
    bool open;
  };
  const Case cases[] = {{"empty", std::nullopt, "0/8", true}, {"one short", 7, "7/8", true}, {"full", 8, "8/8", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto room = std::make_shared<TivraRoomModel>();
    room->maxPlayerCount = 8;
    // Without a session the model counts 0 players, which gives "0/8".
    if (c.players)
      room->sessionInfo = Engine::SessionInfo("Tivra_A", "MultiSessionLobby_8", *c.players, 8, true, true, {});
    // One cell serves all cases in turn, so each assignment must also replace the text and button
    // state left by the one before.
    cell->AssignModel(room);
    EXPECT_EQ(cell->label->text(), c.shown);
    EXPECT_EQ(cell->Button()->IsInteractable(), c.open);
  }
}

}  // namespace
}  // namespace Plimora
