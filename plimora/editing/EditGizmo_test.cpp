/*
 * Drives one gizmo from the fixture through target lists, key taps and whole engine frames, and
 * checks what it then reports. The table tests reuse the same gizmo for each case, so they clear
 * its targets or set its modes again before a case starts. Where the gizmo does its work during a
 * frame, the test runs frames before it reads the result; calls such as AddTarget and SetTarget
 * are checked straight away.
 */
#include "plimora/editing/EditGizmo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Primitives.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "plimora/editing/EditGizmoTesting.h"
#include "plimora/editing/UndoRedoManager.h"

namespace Plimora {
namespace {

using Engine::GameObject;
using Engine::InputDriver;
using Engine::KeyCode;
using Engine::Transform;
using Engine::Vector3;
using Testing::EditGizmoTest;

// Counts redos in Execute and undos in UnExecute through pointers to the test's own ints, because
// the manager keeps the command itself. Insert alone must not execute it: the cases without a redo
// expect a count of 0.
struct CountingCommand : ICommand {
  int* done;
  int* undone;
  CountingCommand(int* d, int* u) : done(d), undone(u) {}
  void Execute() override { ++*done; }
  void UnExecute() override { ++*undone; }
};

// Keeps the order of the roots, so the comparisons check order as well as membership.
std::vector<std::string> Names(const std::vector<Engine::Ref<Transform>>& roots) {
  std::vector<std::string> names;
  for (const auto& root : roots) names.push_back(root->gameObject()->name());
  return names;
}

// Each case replays its steps on a fresh tree Parent, Child, Grandchild and two loose objects A
// and B. For Child, B, Parent the last step drops Child, since its parent now covers it, which
// leaves B, Parent; B is then the first one left and becomes the main root.
TEST_F(EditGizmoTest, RootsNeverHoldADescendantOfAnotherRootAndTheMainRootFollowsTheSetting) {
  struct Case {
    const char* what;
    bool firstIsMain;
    std::vector<const char*> added;  // "-X" removes X
    std::vector<std::string> roots;
    const char* main;
  };
  const Case cases[] = {
      {"first selected is main", true, {"A", "B"}, {"A", "B"}, "A"},
      {"last selected is main", false, {"A", "B"}, {"A", "B"}, "B"},
      {"a parent after its child takes its place", true, {"Child", "B", "Parent"}, {"B", "Parent"}, "B"},
      {"a child after its parent is ignored", true, {"Parent", "Child"}, {"Parent"}, "Parent"},
      {"a grandchild after its grandparent is ignored", true, {"Parent", "Grandchild"}, {"Parent"}, "Parent"},
      {"removing a descendant does nothing", true, {"Parent", "-Child"}, {"Parent"}, "Parent"},
      {"a removed parent frees its child", true, {"Parent", "-Parent", "Child"}, {"Child"}, "Child"},
      {"adding a root twice keeps one", true, {"A", "A"}, {"A"}, "A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent->transform());
    GameObject* grandchild = GameObject::Create("Grandchild", child->transform());
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    grandchild->SetActive(false);  // inactive descendants count too
    // Looks the object up by its exact name, so a removal step has its leading minus cut off
    // first: "-Child" finds Child.
    const auto find = [&](std::string name) {
      for (GameObject* go : {parent, child, grandchild, a, b})
        if (go->name() == name) return go->transform();
      return static_cast<Transform*>(nullptr);
    };
    gizmo->useFirstSelectedAsMain = c.firstIsMain;
    for (std::string step : c.added) {
      if (step[0] == '-')
        gizmo->RemoveTarget(find(step.substr(1)));
      else
        gizmo->AddTarget(find(step));
    }
    EXPECT_EQ(Names(gizmo->targetRootsOrdered()), c.roots);
    ASSERT_TRUE(gizmo->mainTargetRoot());
    EXPECT_EQ(gizmo->mainTargetRoot()->gameObject()->name(), c.main);
    // Whatever the steps were, each root left must have its info record and must not count as
    // lying below another root.
    for (const auto& root : gizmo->targetRootsOrdered()) {
      EXPECT_TRUE(gizmo->FindTargetInfo(root.get()));
      EXPECT_FALSE(gizmo->IsDescendantOfRoot(root.get()));
    }
    // Clearing must forget the descendants too, or Child would still count as covered by Parent.
    gizmo->ClearTargets();
    EXPECT_FALSE(gizmo->mainTargetRoot());
    EXPECT_FALSE(gizmo->IsDescendantOfRoot(child->transform()));
    // Child and Grandchild go with Parent, so only the three top objects are destroyed, at once,
    // before the next case makes the same names again.
    for (GameObject* go : {parent, a, b}) Engine::DestroyImmediate(go);
  }
}

// With All, the expected point lies halfway between the two roots' centres: (0, 0.75, 0) and (2,
// 0, 2) give (1, 0.375, 1). With the cube itself as the root, its centre (0, 1, 0) gives (1, 0.5,
// 1) instead. Solo looks at the main root without its children.
TEST_F(EditGizmoTest, ThePivotIsTheMainRootOrTheCentreOfTheRootsBounds) {
  // A cube of size 1 whose centre sits 1 above its root; a second root without a renderer.
  GameObject* first = GameObject::Create("First");
  GameObject* cube = Engine::Primitives::Create(Engine::PrimitiveType::Cube);
  // The cube keeps its local values under First and spans y 0.5 to 1.5; First's own position at 0
  // stretches the box down to 0.
  cube->transform()->SetParent(first->transform(), false);
  cube->transform()->SetLocalPosition({0, 1, 0});
  GameObject* second = GameObject::Create("Second");
  second->transform()->SetPosition({2, 0, 2});
  struct Case {
    TransformPivot pivot;
    CenterType center;
    bool useCubeAsRoot;
    Vector3 expected;
  };
  // Bounds of First with its cube: (-0.5, 0, -0.5) .. (0.5, 1.5, 0.5), centre (0, 0.75, 0).
  const Case cases[] = {
      {TransformPivot::Pivot, CenterType::All, false, {0, 0, 0}},
      {TransformPivot::Center, CenterType::All, false, {1, 0.375f, 1}},
      {TransformPivot::Center, CenterType::Solo, false, {0, 0, 0}},  // First has no renderer of its own
      {TransformPivot::Center, CenterType::Solo, true, {0, 1, 0}},   // the cube's own box
      {TransformPivot::Center, CenterType::All, true, {1, 0.5f, 1}},
  };
  for (const Case& c : cases) {
    // The trace number packs the case: tens for the pivot, ones for the centre type, 100 for the
    // cube, so Center, Solo with the cube reads 111.
    SCOPED_TRACE(static_cast<int>(c.pivot) * 10 + static_cast<int>(c.center) + (c.useCubeAsRoot ? 100 : 0));
    // The roots of the last case must go first, and the modes are set before the new roots come
    // in. No frame runs before the point is read, so it must be up to date without one.
    gizmo->ClearTargets();
    gizmo->pivot = c.pivot;
    gizmo->centerType = c.center;
    gizmo->AddTarget(c.useCubeAsRoot ? cube->transform() : first->transform());
    gizmo->AddTarget(second->transform());
    const Vector3 p = gizmo->pivotPoint();
    EXPECT_NEAR(p.x, c.expected.x, 1e-5f);
    EXPECT_NEAR(p.y, c.expected.y, 1e-5f);
    EXPECT_NEAR(p.z, c.expected.z, 1e-5f);
  }
}

// Each case starts from Move, Pivot, All, Global and FromPoint, and its row gives the full state
// expected afterwards, so a key that changes a second setting fails too. With shift as the action
// key, Z and Y undo and redo instead of switching, and W does nothing.
TEST_F(EditGizmoTest, KeysSwitchModesButNoneWhileTheActionKeyIsHeld) {
  struct Case {
    KeyCode key;
    bool shift;
    TransformType type;
    TransformPivot pivot;
    CenterType center;
    TransformSpace space;
    ScaleType scale;
    int undone, redone;
  };
  const auto P = TransformPivot::Pivot, C = TransformPivot::Center;
  const auto G = TransformSpace::Global, L = TransformSpace::Local;
  const auto Pt = ScaleType::FromPoint, Off = ScaleType::FromPointOffset;
  const Case cases[] = {
      {KeyCode::W, false, TransformType::Move, P, CenterType::All, G, Pt, 0, 0},
      {KeyCode::E, false, TransformType::Rotate, P, CenterType::All, G, Pt, 0, 0},
      {KeyCode::R, false, TransformType::Scale, P, CenterType::All, G, Pt, 0, 0},
      {KeyCode::Y, false, TransformType::All, P, CenterType::All, G, Pt, 0, 0},
      {KeyCode::X, false, TransformType::Move, P, CenterType::All, L, Pt, 0, 0},
      {KeyCode::Z, false, TransformType::Move, C, CenterType::All, G, Pt, 0, 0},
      {KeyCode::C, false, TransformType::Move, P, CenterType::Solo, G, Pt, 0, 0},
      {KeyCode::S, false, TransformType::Move, P, CenterType::All, G, Off, 0, 0},
      {KeyCode::Z, true, TransformType::Move, P, CenterType::All, G, Pt, 1, 0},
      {KeyCode::Y, true, TransformType::Move, P, CenterType::All, G, Pt, 0, 1},
      {KeyCode::W, true, TransformType::Move, P, CenterType::All, G, Pt, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.key)) + (c.shift ? " with shift" : ""));
    // The gizmo keeps what the last key set, so all five modes go back to the start.
    gizmo->transformType = TransformType::Move;
    gizmo->pivot = P;
    gizmo->centerType = CenterType::All;
    gizmo->space = G;
    gizmo->scaleType = Pt;
    int undone = 0, redone = 0;
    // The history is shared by the whole program, and the command left from the last case points
    // to counters that are gone.
    UndoRedoManager::Clear();
    UndoRedoManager::Insert(std::make_shared<CountingCommand>(&redone, &undone));
    // Y with shift needs an undone command to redo. This undo is the test's own, so its count is
    // wiped and only undos caused by the key remain.
    if (c.key == KeyCode::Y) UndoRedoManager::Undo(), undone = 0;  // something to redo
    // Shift goes down before the tap and stays down for both frames, so the tap is seen with it
    // held. The frame after its release keeps it out of the next case.
    if (c.shift) InputDriver::PressKey(KeyCode::LeftShift);
    InputDriver::TapKey(c.key);
    engine.Frames(2);
    if (c.shift) InputDriver::ReleaseKey(KeyCode::LeftShift);
    engine.Frames(1);
    EXPECT_EQ(gizmo->transformType, c.type);
    EXPECT_EQ(gizmo->pivot, c.pivot);
    EXPECT_EQ(gizmo->centerType, c.center);
    EXPECT_EQ(gizmo->space, c.space);
    EXPECT_EQ(gizmo->scaleType, c.scale);
    EXPECT_EQ(undone, c.undone);
    EXPECT_EQ(redone, c.redone);
  }
}

TEST_F(EditGizmoTest, ScaleModeAroundThePivotForcesScalingFromThePointEveryFrame) {
  gizmo->transformType = TransformType::Scale;
  gizmo->pivot = TransformPivot::Pivot;
  gizmo->scaleType = ScaleType::FromPointOffset;
  engine.Frames(1);
  EXPECT_EQ(gizmo->scaleType, ScaleType::FromPoint);
  // The frame before has overwritten the scale type, so it is set again; only the pivot mode
  // differs from the first half, and now the offset survives.
  gizmo->pivot = TransformPivot::Center;
  gizmo->scaleType = ScaleType::FromPointOffset;
  engine.Frames(1);
  EXPECT_EQ(gizmo->scaleType, ScaleType::FromPointOffset);
}

// The gizmo notices a move by comparing a root with its recorded position, where zero stands for
// not recorded yet. The steps go from that special case to a real move made within a frame, then
// to the same kind of move with the following switched off.
TEST_F(EditGizmoTest, ThePivotFollowsARootMovedByOthersAtTheEndOfThatFrame) {
  GameObject* moved = GameObject::Create("Moved");
  gizmo->AddTarget(moved->transform());
  engine.Frames(1);  // the position is recorded (zero here: the origin counts as never recorded)
  // The record is still zero, so this move is taken as the first recording: the pivot stays at
  // zero.
  moved->transform()->SetPosition({3, 0, 0});
  engine.Frames(1);
  EXPECT_EQ(gizmo->pivotPoint(), Vector3::zero()) << "a root recorded at zero does not trigger";
  moved->transform()->SetPosition({4, 0, 1});
  // Moves the root inside the frame, after the test has already put it at (4, 0, 1). A pivot of
  // (5, 0, 5) shows that the gizmo compares after this Update and not before it.
  struct Mover : Engine::Behaviour {
    Engine::Ref<Transform> target;
    void Update() override {
      if (target) target->SetPosition({5, 0, 5});
    }
  };
  auto* mover = GameObject::Create("Mover")->AddComponent<Mover>();
  mover->target = moved->transform();
  engine.Frames(1);
  EXPECT_EQ(gizmo->pivotPoint(), Vector3(5, 0, 5)) << "recomputed at the end of the frame it moved in";
  gizmo->forceUpdatePivotPointOnChange = false;
  // Without this the mover would put the root back to (5, 0, 5), and the check below would pass
  // even if the gizmo still followed.
  mover->target = nullptr;
  moved->transform()->SetPosition({7, 0, 7});
  engine.Frames(1);
  EXPECT_EQ(gizmo->pivotPoint(), Vector3(5, 0, 5));
}

// SetTarget takes out only the root it selected before: Chair gives way to Table, while Other,
// added by AddTarget, keeps its place. Selecting null empties the whole list, Other included.
TEST_F(EditGizmoTest, SelectingAnObjectReplacesThePreviousSelectionAmongTheRoots) {
  EditableObject* chair = Make("Chair", {});
  EditableObject* table = Make("Table", {.position = {2, 0, 0}});
  GameObject* other = GameObject::Create("Other");
  gizmo->AddTarget(other->transform());
  gizmo->SetTarget(chair->gameObject());
  gizmo->SetTarget(table->gameObject());
  EXPECT_EQ(Names(gizmo->targetRootsOrdered()), (std::vector<std::string>{"Other", "Table"}));
  EXPECT_EQ(gizmo->GetSelectedTarget(), table->gameObject());
  EXPECT_EQ(gizmo->selectedEditObject(), table);
  gizmo->SetSelectedTarget(nullptr);
  EXPECT_TRUE(gizmo->targetRootsOrdered().empty());
  EXPECT_FALSE(gizmo->GetSelectedTarget());
}

// Text and font size each go through enter, change and exit: enter loads the control from the
// sign, change writes back, exit resets the control. A changed text also needs a collider of the
// new size, which is told from the old one by its instance id.
TEST_F(EditGizmoTest, TheSelectedTextAndItsFontSizeFollowTheirControlsAndTheColliderIsMadeAgain) {
  GameObject* sign = GameObject::Create("Sign");
  auto* label = sign->AddComponent<Engine::TextMesh>();
  label->SetText("안녕");
  label->SetFontSize(24);
  // The id is taken now, because this collider is gone by the time of the comparison.
  const std::int32_t before = sign->AddComponent<Engine::BoxCollider>()->GetInstanceID();
  gizmo->SetTarget(sign);
  auto* field = GameObject::Create("Field")->AddComponent<Engine::InputField>();
  auto* slider = GameObject::Create("Size")->AddComponent<Engine::Slider>();
  // The range must hold 24 and 40, the sizes that pass through the slider below.
  slider->SetMaxValue(100);

  gizmo->EnterSelectedText(field);
  EXPECT_EQ(field->text(), "안녕");
  field->SetText("새 글");
  gizmo->ChangeSelectedText(field);
  EXPECT_EQ(label->text(), "안녕") << "only a field that takes input changes the text";
  // The field is given a frame to start taking input, and the text is entered again after it.
  field->ActivateInputField();
  engine.Frames(1);
  field->SetText("새 글");
  gizmo->ChangeSelectedText(field);
  EXPECT_EQ(label->text(), "새 글");
  gizmo->ExitSelectedText();
  EXPECT_EQ(field->text(), "");
  // The colliders are looked at a frame later, when the old one has been removed and the new one
  // is in place.
  engine.Frames(1);
  Engine::BoxCollider* after = sign->GetComponent<Engine::BoxCollider>();
  ASSERT_TRUE(after);
  EXPECT_NE(after->GetInstanceID(), before);

  gizmo->EnterSelectedTextFontSize(slider);
  EXPECT_FLOAT_EQ(slider->value(), 24);
  slider->SetValue(40);
  gizmo->ChangeSelectedTextFontSize(slider);
  EXPECT_EQ(label->fontSize(), 40);
  gizmo->ExitSelectedTextFontSize(slider);
  EXPECT_FLOAT_EQ(slider->value(), 1);
  // The replaced colliders must not pile up on the sign.
  EXPECT_EQ(sign->GetComponents<Engine::BoxCollider>().size(), 1u);
}

}  // namespace
}  // namespace Plimora
