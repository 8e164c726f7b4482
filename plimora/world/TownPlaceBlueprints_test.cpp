/*
 * Builds a sign and an NPC from the registered templates and measures the objects instead of
 * comparing pictures. Both tests start an engine and call Register before they ask for a
 * blueprint. The sign test passes its text through ApplyFields as a layout node would, then
 * compares board width, label depth and font size. The NPC test places a camera and a clerk facing
 * each other and compares directions after a frame.
 */
#include "plimora/world/TownPlaceBlueprints.h"

#include <gtest/gtest.h>

#include "engine/assets/Blueprints.h"
#include "engine/core/Objects.h"
#include "engine/core/TestEngine.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"

namespace Plimora {
namespace {

// A sign's text is read on its board: a name longer than the board ran over its edges.
TEST(TownPlaceBlueprintsTest, ASignsTextFitsItsBoard) {
  Engine::TestEngine engine;
  TownPlaceBlueprints::Register();
  const struct {
    const char* text;
    bool widens;
    bool smaller;
  } cases[] = {
      {"Bar", false, false},
      {"Tandem", true, false},
      {"세라데세라관 로비", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Engine::PlaceNode node;
    node.name = "LobbySign";
    node.blueprint = TownPlaceBlueprints::kSign;
    node.fields["text"] = c.text;
    Engine::GameObject* sign = Engine::Instantiate(Engine::Blueprints::Get(TownPlaceBlueprints::kSign));
    // Width of the board as the template makes it, read before ApplyFields so that the widening
    // can be told from it afterwards.
    const float placed = sign->transform()->Find(TownPlaceBlueprints::kBoardName)->localScale().x;
    TownPlaceBlueprints::ApplyFields(*sign, node);
    auto* label = sign->transform()->Find(TownPlaceBlueprints::kLabelName)->GetComponent<Engine::TextMesh>();
    const float board = sign->transform()->Find(TownPlaceBlueprints::kBoardName)->localScale().x;
    EXPECT_EQ(label->text(), c.text);
    const Engine::Transform* boardBox = sign->transform()->Find(TownPlaceBlueprints::kBoardName);
    // The sign is read from its negative z side, so the label must lie beyond the board's near
    // face, which is half the board's depth from its centre.
    EXPECT_LT(label->transform()->localPosition().z, boardBox->localPosition().z - boardBox->localScale().z / 2)
        << "on the face it is read from, not inside the board";
    // The margin is taken off both edges: a board at the widest 5.0 leaves 5.0 - 2 * 0.15 = 4.7
    // units for the text.
    EXPECT_LE(TownPlaceBlueprints::TextWidth(c.text, static_cast<float>(label->fontSize())),
              board - 2 * TownPlaceBlueprints::kBoardMargin)
        << "the text stands inside the board's edges";
    EXPECT_EQ(board > placed, c.widens);
    EXPECT_LE(board, TownPlaceBlueprints::kMostBoardWidth) << "a board does not grow past its posts' reach";
    EXPECT_EQ(label->fontSize() < 8, c.smaller) << "only a text too long for the widest board is set smaller";
    Engine::DestroyImmediate(sign);
  }
}

// A clerk stands turned to the visitors: its name reads straight to them, not mirrored.
TEST(TownPlaceBlueprintsTest, AnNPCsNameReadsStraightToTheCamera) {
  Engine::TestEngine engine;
  TownPlaceBlueprints::Register();
  Engine::GameObject* eye = Engine::GameObject::Create("Eye");
  eye->SetTag("MainCamera");
  eye->AddComponent<Engine::Camera>();
  eye->transform()->SetPositionAndRotation({0, 3, -6}, Engine::Quaternion::Euler(15, 0, 0));
  Engine::GameObject* clerk = Engine::Instantiate(Engine::Blueprints::Get(TownPlaceBlueprints::kNPC));
  // Turned half round, the clerk faces the camera, so a label that kept the clerk's own rotation
  // would point against the view and read mirrored.
  clerk->transform()->SetPositionAndRotation({0, 0, 4}, Engine::Quaternion::Euler(0, 180, 0));
  engine.Frames(1);
  const Engine::Vector3 looking = eye->transform()->forward();
  const Engine::Transform* name = clerk->transform()->Find(TownPlaceBlueprints::kLabelName);
  ASSERT_NE(name, nullptr);
  // 0.999 allows about 2.6 degrees. The camera looks down by 15 degrees, so a label that only
  // stood upright would give cos 15 = 0.966 and fail: it has to follow the tilt too.
  EXPECT_GT(Engine::Vector3::Dot(name->forward(), looking), 0.999f);
}

}  // namespace
}  // namespace Plimora
