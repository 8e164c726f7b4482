/*
 * Presses the town editor's road arrows and checks where the resulting piece lies, how it is
 * turned, which piece is selected and what the undo history holds. The fixture registers small
 * road templates, packs them into a bundle and installs that as the Town bundle. A test then
 * places a piece, makes it the editor's target and runs a press to completion. Results are read
 * back from the editor's target, so each press must have finished before its outcome is checked.
 * One test skips the press and asks CheckRotate directly how screen directions map to a turned
 * piece's sides.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleTesting.h"
#include "engine/assets/Blueprints.h"
#include "engine/assets/BundleBuilder.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "plimora/editing/MiboTownCatalogueTesting.h"

namespace Plimora::Testing {
namespace {

using Engine::Vector3;
using Town = TownItemCategoryCodes;

// Road templates of 2 x 2 units: the joints sit on the edges at z = -1 (Up) and z = +1 (Down), in the
// order listed; "Plain" has none.
struct RoadKind {
  // Short form below Blueprints/MiboTown/Props/. SetUp adds that prefix to register and bundle the
  // template, while Piece and Entry take the short form, which is also what
  // PropData().BlueprintPath returns.
  const char* path;
  std::vector<std::pair<const char*, float>> joints;  // name, z of its centre
};
// The first two kinds use the same joint names on opposite edges, so a result that depends on list
// order shows up as a different yaw. RoadB carries another letter in its joint names and finds no
// match among the A joints.
const RoadKind kRoads[] = {
    {"Test/RoadUpFirst", {{"ConnectCollider_A_1", -1}, {"ConnectCollider_A_2", 1}}},
    {"Test/RoadDownFirst", {{"ConnectCollider_A_1", 1}, {"ConnectCollider_A_2", -1}}},
    {"Test/RoadB", {{"ConnectCollider_B_1", 1}, {"ConnectCollider_B_2", -1}}},
    {"Test/RoadPlain", {}},
};

void BuildRoad(const RoadKind& kind, Engine::GameObject& root) {
  root.AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
  // The collider spans -1 to 1 in x and z and 0 to 0.2 in y, so it rests on the ground. The
  // expected positions in the tests build on its half-size of 1.
  auto* edit = Engine::GameObject::Create(EditableObject::kEditColliderName, root.transform())
                   ->AddComponent<Engine::BoxCollider>();
  edit->SetSize({2, 0.2f, 2});
  edit->SetCenter({0, 0.1f, 0});
  for (const auto& [name, z] : kind.joints) {
    auto* joint = Engine::GameObject::Create(name, root.transform())->AddComponent<Engine::BoxCollider>();
    joint->SetSize({1.8f, 0.2f, 0.1f});
    // Centred on the edge, a joint reaches 0.05 to either side of it, so two joined pieces have
    // their joint boxes at the same place.
    joint->SetCenter({0, 0.1f, z});
  }
  root.AddComponent<EditableObject>();
}

class MiboTownEditorRoadsTest : public MiboTownCatalogueTest {
 protected:
  void SetUp() override {
    MiboTownCatalogueTest::SetUp();
    // The list starts with the lamp, so the bundle installed below holds it beside the roads; the
    // test with a blocked side needs it.
    std::string builders = R"({"builder": "Blueprints/MiboTown/Props/Test/Lamp"})";
    for (const RoadKind& kind : kRoads) {
      const std::string path = std::string("Blueprints/MiboTown/Props/") + kind.path;
      // The builder keeps a reference to the kind. That works because kRoads has static storage
      // and outlives the fixture; a reference to a local copy would dangle by the time a piece is
      // made.
      Engine::Blueprints::Register(path, [&kind](Engine::GameObject& root) { BuildRoad(kind, root); });
      builders += std::string(builders.empty() ? "" : ",") + R"({"builder": ")" + path + "\"}";
    }
    const auto roads = folder.path() / "roads";
    Engine::WriteFile(roads / "bundle.json",
                      R"({"bundle": "resources_town_roads", "prefix": "assets/plimoraresources/town/bundle/",
                          "assets": [], "blueprints": [)" + builders + "]}");
    Engine::Result<Engine::Bytes> file = Engine::BundleBuilder::BuildFromFolder(roads);
    // A fatal failure in SetUp makes the framework skip the test body, so no test runs against a
    // half-built bundle.
    ASSERT_TRUE(file) << file.status().ToString();
    auto bundle = Engine::AssetBundle::LoadFromMemory(*file);
    ASSERT_TRUE(bundle) << bundle.status().ToString();
    ResourceManager::TEST_SetAssetBundle(BundleTypes::Town, *bundle);
  }

  EditableObject* Piece(const char* path, Vector3 at, float yaw = 0) {
    return Place(path, Town::Road, at, editor->GeneratePlacedID(), {0, yaw, 0});
  }
  // One press, run to its end.
  void Press(Direction side, std::optional<MiboTownPropData> entry = {}) {
    // An entry travels with index 7, which the replacement test reads back as PropIndex. A plain
    // arrow press passes neither.
    const std::optional<std::int32_t> index = entry ? std::optional(7) : std::nullopt;
    auto press = editor->OnClickRoadEditArrowButton(side, std::move(entry), index);
    ASSERT_TRUE(engine.FramesUntil([&] { return press.IsCompleted(); }));
  }
  static MiboTownPropData Entry(const char* path) {
    return MiboTownPropData(false, static_cast<std::int32_t>(Town::Road), path);
  }
  EditableObject* Target() const { return editor->TargetObject(); }
  static void ExpectAt(const EditableObject* o, Vector3 at) {
    const Vector3 p = o->transform()->position();
    EXPECT_NEAR(p.x, at.x, 1e-4f);
    EXPECT_NEAR(p.y, at.y, 1e-4f);
    EXPECT_NEAR(p.z, at.z, 1e-4f);
  }
  // Folds the angle into 0 up to 360, so a half turn reads as 180 whether the transform reports
  // 180 or -180.
  static float Yaw(const EditableObject* o) { return Engine::Mathf::Repeat(o->transform()->eulerAngles().y, 360); }
};

// The old piece's Up joint lies at z = -1 and the new piece's first listed joint must land there.
// RoadDownFirst has that joint at +1, so at yaw 0 its centre goes to -1 - 1 = -2. RoadUpFirst has
// it at -1, and a yaw of 180 brings it to +1, which gives -2 again.
TEST_F(MiboTownEditorRoadsTest, ANewPieceTurnsItsFirstMatchingJointOntoTheOldOne) {
  struct Case {
    const char* kind;
    float yaw;  // of the new piece
  } cases[] = {{"Test/RoadDownFirst", 0}, {"Test/RoadUpFirst", 180}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    EditableObject* old = Piece(c.kind, {0, 0, 0});
    editor->UpdateTargetProp(old);
    Press(Direction::Up);
    EditableObject* made = Target();
    ASSERT_NE(made, old);
    EXPECT_EQ(made->PropData().BlueprintPath, c.kind);
    EXPECT_NEAR(Yaw(made), c.yaw, 1e-3f);
    // Joint on joint: the old piece's Up edge at z = -1 is the new piece's far edge.
    ExpectAt(made, {0, 0, -2});
    EXPECT_EQ(made->roadEditData->prevTarget.get(), old);
    // The selection is dropped before its object is destroyed. Both pieces go, so the next case
    // finds the origin free.
    editor->ClearTargetProp();
    Engine::DestroyImmediate(made->gameObject());
    Engine::DestroyImmediate(old->gameObject());
  }
}

TEST_F(MiboTownEditorRoadsTest, TheSideFacingAScreenDirectionFollowsThePiecesYaw) {
  using D = Direction;
  struct Case {
    // Each row gives the answers for Up, Left, Down and Right in that order. A quarter turn shifts
    // them one place, so at yaw 90 Up becomes Left and Right becomes Up. At 45, halfway between
    // two rows, the answers are those of yaw 0.
    float yaw;
    D up, left, down, right;
  } cases[] = {
      {0, D::Up, D::Left, D::Down, D::Right},  {90, D::Left, D::Down, D::Right, D::Up},
      {180, D::Down, D::Right, D::Up, D::Left}, {270, D::Right, D::Up, D::Left, D::Down},
      {45, D::Up, D::Left, D::Down, D::Right},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("yaw " + std::to_string(c.yaw));
    EditableObject* piece = Make("Road", {.type = static_cast<std::int32_t>(Town::Road)});
    piece->transform()->SetLocalEulerAngles({0, c.yaw, 0});
    EXPECT_EQ(MiboTownEditor::CheckRotate(piece, D::Up), c.up);
    EXPECT_EQ(MiboTownEditor::CheckRotate(piece, D::Left), c.left);
    EXPECT_EQ(MiboTownEditor::CheckRotate(piece, D::Down), c.down);
    EXPECT_EQ(MiboTownEditor::CheckRotate(piece, D::Right), c.right);
    // Not a side: nothing to turn.
    EXPECT_EQ(MiboTownEditor::CheckRotate(piece, D::None), D::None);
    EXPECT_EQ(MiboTownEditor::CheckRotate(piece, D::Create), D::Create);
    Engine::DestroyImmediate(piece->gameObject());
  }
}

TEST_F(MiboTownEditorRoadsTest, PiecesWithoutJointsLieEdgeToEdgeWithTheGap) {
  struct Case {
    Direction side;
    // The step is 1 + 1 + 1 = 3 along one axis: Up goes from z = 4 to 1 and Down to 7. Left is
    // towards +x and Right towards -x, so they give x = 7 and x = 1.
    Vector3 at;  // two half-sizes of 1 and the gap of 1 from (4, 0, 4)
  } cases[] = {{Direction::Up, {4, 0, 1}},
               {Direction::Left, {7, 0, 4}},
               {Direction::Down, {4, 0, 7}},
               {Direction::Right, {1, 0, 4}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.side));
    EditableObject* old = Piece("Test/RoadPlain", {4, 0, 4});
    editor->UpdateTargetProp(old);
    Press(c.side);
    EditableObject* made = Target();
    ASSERT_NE(made, old);
    ExpectAt(made, c.at);
    EXPECT_NEAR(Yaw(made), 0, 1e-3f);
    editor->ClearTargetProp();
    Engine::DestroyImmediate(made->gameObject());
    Engine::DestroyImmediate(old->gameObject());
  }
}

TEST_F(MiboTownEditorRoadsTest, EachExtensionIsOneUndoStepThatSelectsThePieceBefore) {
  EditableObject* first = Piece("Test/RoadDownFirst", {0, 0, 0});
  editor->UpdateTargetProp(first);
  std::vector<EditableObject*> pieces{first};
  for (int i = 0; i < 3; ++i) {
    // The press leaves the new piece selected, so the next one grows from it and the centres run
    // -2, -4, -6.
    Press(Direction::Up);
    pieces.push_back(Target());
    ExpectAt(pieces.back(), {0, 0, -2.0f * static_cast<float>(i + 1)});
  }
  EXPECT_EQ(editor->EditorUndo().undoCnt(), 3);
  for (int i = 3; i >= 1; --i) {
    SCOPED_TRACE(i);
    editor->Undo();
    // An undone piece is hidden and marked for deletion rather than destroyed at once, so the
    // pointers gathered above can still be read here.
    EXPECT_TRUE(pieces[static_cast<std::size_t>(i)]->CanDelete());
    EXPECT_FALSE(pieces[static_cast<std::size_t>(i)]->gameObject()->activeSelf());
    EXPECT_EQ(Target(), pieces[static_cast<std::size_t>(i - 1)]);
    EXPECT_EQ(editor->EditorUndo().undoCnt(), i - 1);
  }
  // Back at the first piece the chain starts from it again.
  EXPECT_EQ(editor->PrevTarget(), first);
  EXPECT_EQ(editor->PrevDir(), Direction::None);
}

TEST_F(MiboTownEditorRoadsTest, AnotherKindReplacesTheSelectedPieceAndOneUndoBringsItBack) {
  struct Case {
    const char* kind;
    // The joined piece takes the place of the grown one at z = -2. RoadB shares no joint name, so
    // it lies 1 + 1 + 1 = 3 from the first piece, at z = -3.
    Vector3 at;  // joined to the first piece's Up joint, or edge to edge with the gap when no joint matches
  } cases[] = {{"Test/RoadUpFirst", {0, 0, -2}}, {"Test/RoadB", {0, 0, -3}}};
  float x = 0;  // each case on its own stretch of ground
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    x += 10;
    EditableObject* first = Piece("Test/RoadDownFirst", {x, 0, 0});
    editor->UpdateTargetProp(first);
    Press(Direction::Up);
    EditableObject* grown = Target();
    const std::int32_t steps = editor->EditorUndo().undoCnt();
    Press(Direction::Create, Entry(c.kind));
    EditableObject* replacement = Target();
    ASSERT_NE(replacement, grown);
    EXPECT_EQ(replacement->PropData().BlueprintPath, c.kind);
    EXPECT_EQ(replacement->PropIndex(), 7);
    ExpectAt(replacement, c.at + Vector3(x, 0, 0));
    EXPECT_FALSE(grown->gameObject()->activeSelf());
    // Hiding the old piece and making the new one count as a single step, so the one Undo below
    // must reverse both.
    EXPECT_EQ(editor->EditorUndo().undoCnt(), steps + 1);
    editor->Undo();
    EXPECT_TRUE(grown->gameObject()->activeSelf());
    EXPECT_FALSE(grown->CanDelete());
    EXPECT_EQ(Target(), grown);
    EXPECT_FALSE(replacement->gameObject()->activeSelf());
    // Also takes back the Up press that made the grown piece, which the single Undo above left in
    // place.
    editor->UndoAll();
    editor->ClearTargetProp();
  }
}

// This piece was selected directly and not grown from another, so there is no earlier piece to
// join. RoadB takes over the exact position although it has joints of its own.
TEST_F(MiboTownEditorRoadsTest, ATappedPieceIsReplacedWhereItStands) {
  EditableObject* old = Piece("Test/RoadPlain", {2, 0, 6});
  editor->UpdateTargetProp(old);
  Press(Direction::Create, Entry("Test/RoadB"));
  EditableObject* replacement = Target();
  ASSERT_NE(replacement, old);
  ExpectAt(replacement, {2, 0, 6});
  EXPECT_TRUE(old->CanDelete());
}

TEST_F(MiboTownEditorRoadsTest, AnythingButARoadPieceSelectedStaysAndTheRoadIsMadeFree) {
  building->CompleteFirstMove();
  // The building is put into the editor's list by hand, with its first move done, so it stands for
  // an object already placed.
  editor->EditableObjects().emplace_back(building);
  editor->UpdateTargetProp(building);
  Press(Direction::Create, Entry("Test/RoadB"));
  EXPECT_TRUE(building->gameObject()->activeSelf());
  EXPECT_FALSE(building->CanDelete());
  ASSERT_NE(Target(), nullptr);
  EXPECT_EQ(Target()->PropData().BlueprintPath, "Test/RoadB");
  EXPECT_EQ(editor->EditorUndo().undoCnt(), 1);
}

TEST_F(MiboTownEditorRoadsTest, ASideTakenByAnotherPropsEditColliderAddsNothing) {
  EditableObject* old = Piece("Test/RoadPlain", {0, 0, 20});
  Place(kLamp, Town::Prop, {0, 0, 21.5f}, editor->GeneratePlacedID());  // right beside its Down edge
  editor->UpdateTargetProp(old);
  // Counted after the lamp is placed, so growth could come only from the press. The road's Down
  // edge is at z = 21, and an unblocked press would put a piece at z = 23.
  const std::size_t listed = editor->EditableObjects().size();
  Press(Direction::Down);
  EXPECT_EQ(Target(), old);
  EXPECT_EQ(editor->EditableObjects().size(), listed);
  EXPECT_EQ(editor->EditorUndo().undoCnt(), 0);
  // The refused press left the old piece selected, so this one starts from it without selecting
  // again.
  Press(Direction::Up);  // the other side is free
  EXPECT_NE(Target(), old);
}

}  // namespace
}  // namespace Plimora::Testing
