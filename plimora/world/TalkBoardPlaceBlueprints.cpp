/*
 * Registers two talk boards that share one build function and differ in board type, the state
 * their button opens and the frame colour. The function sets up posts and panel, fills the text
 * manager with a headline and its reply lines, and adds the interaction with its range. The text
 * lines are handed over as pointers to labels made under the same root.
 */
#include "plimora/world/TalkBoardPlaceBlueprints.h"

#include <string>

#include "engine/assets/Blueprints.h"
#include "engine/math/Color.h"
#include "engine/render/TextMesh.h"
#include "plimora/social/BoardTextUpdateManager.h"
#include "plimora/world/BoardInteraction.h"
#include "plimora/world/TownPlaceBlueprints.h"

namespace Plimora {
namespace {

using Engine::Color;
using Engine::Vector3;

// Height of the posts and also where the panel ends: it starts at 1.0 and is 2.4 high, so a change
// here needs the panel changed too.
constexpr float kBoardTop = 3.4f;

// A line on the board's face, the side it is read from; a point is a tenth of a unit, so a line of a
// dozen letters fits the board's width.
Engine::TextMesh* BoardLine(Engine::GameObject& root, const std::string& name, float height, int points) {
  Engine::TextMesh* line = TownPlaceBlueprints::Label(root.transform(), height);
  line->gameObject()->SetName(name);
  // Sets the whole position, bringing the text to z -0.06, just before the panel's face at -0.05,
  // so that the panel does not cover it.
  line->transform()->SetLocalPosition({0, height, -0.06f});
  line->SetFontSize(points);
  return line;
}

void BuildTalkBoard(Engine::GameObject& root, Network::BoardType type, BoardState opens, Color frame) {
  TownPlaceBlueprints::Box("LeftPost", root.transform(), {0.15f, kBoardTop, 0.15f}, {-1.6f, 0, 0}, frame);
  TownPlaceBlueprints::Box("RightPost", root.transform(), {0.15f, kBoardTop, 0.15f}, {1.6f, 0, 0}, frame);
  TownPlaceBlueprints::Box(TownPlaceBlueprints::kBoardName, root.transform(), {3.2f, 2.4f, 0.1f}, {0, 1.0f, 0},
                           Color(0.95f, 0.93f, 0.88f));
  auto* board = root.AddComponent<BoardTextUpdateManager>();
  board->boardType = type;
  board->topBoardText = BoardLine(root, "Headline", 3.0f, 3);
  // Slots go in from the top down, so index 0 is "Slot1" at 2.6 and index 4 is "Slot5" at 1.4. A
  // sixth would land at 1.1, almost on the panel's lower edge at 1.0.
  for (int i = 0; i < TalkBoardPlaceBlueprints::kSlots; ++i)
    board->boardTextList.emplace_back(BoardLine(root, "Slot" + std::to_string(i + 1), 2.6f - 0.3f * i, 2));
  TownPlaceBlueprints::Collider(root, {3.5f, 2.5f, 3}, {0, 1.25f, -1.5f}, true);
  auto* interaction = root.AddComponent<BoardInteraction>();
  // Both boards open the same screen state; boardState tells which talk board it shows.
  interaction->screenUIState = BoardUIState::Board;
  interaction->boardState = opens;
}

}  // namespace

void TalkBoardPlaceBlueprints::Register() {
  Engine::Blueprints::Register(kTivraTalkBoard, [](Engine::GameObject& root) {
    BuildTalkBoard(root, Network::BoardType::Tivra, BoardState::DramaTalk, Color(0.75f, 0.3f, 0.45f));
  });
  Engine::Blueprints::Register(kTandemTalkBoard, [](Engine::GameObject& root) {
    BuildTalkBoard(root, Network::BoardType::Pairquest, BoardState::Pairquest, Color(0.3f, 0.45f, 0.8f));
  });
}

}  // namespace Plimora
