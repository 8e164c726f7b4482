/*
 * Runs the room and the door layer through the same checks: the structure is found, the outline is
 * set up, and it switches on and off. Each case supplies how to build its object and how to read
 * its structure, as the base class has no access to it.
 */
#include "plimora/editing/EditableHighlight.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/TestEngine.h"
#include "plimora/core/ColorDefine.h"
#include "plimora/editing/EditableCellSpace.h"
#include "plimora/editing/EditableDoor.h"
#include "plimora/space/CellSpaceStructure.h"
#include "plimora/space/SpaceLayerStructure.h"

namespace Plimora {
namespace {

TEST(EditableHighlightTest, ARoomAndADoorLayerTakeTheirStructureAndAnOutlineSwitchedAtOnce) {
  Engine::TestEngine engine;
  struct Case {
    const char* what;
    std::function<EditableHighlight*(Engine::GameObject*)> add;
    std::function<bool(EditableHighlight*)> hasStructure;
  };
  const Case cases[] = {
      {"room",
       [](Engine::GameObject* go) {
         // The structure goes on first, because the editable looks for it in Awake, as it is
         // added.
         go->AddComponent<ZARARezaz::CellSpaceStructure>();
         return go->AddComponent<EditableCellSpace>();
       },
       [](EditableHighlight* h) { return static_cast<EditableCellSpace*>(h)->CellSpace() != nullptr; }},
      {"door layer",
       [](Engine::GameObject* go) {
         go->AddComponent<ZARARezaz::SpaceLayerStructure>();
         return go->AddComponent<EditableDoor>();
       },
       [](EditableHighlight* h) { return static_cast<EditableDoor*>(h)->SpaceLayerStructure() != nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EditableHighlight* editable = c.add(Engine::GameObject::Create(c.what));
    EXPECT_TRUE(c.hasStructure(editable));
    auto* outline = editable->gameObject()->GetComponent<Engine::Highlighter>();
    ASSERT_NE(outline, nullptr);
    EXPECT_TRUE(outline->overlay());
    EXPECT_EQ(outline->constantColor(), ColorDefine::Moveablecolor);
    // No frame runs between the switch and the check, so an outline that fades in would not have
    // reached 1 yet.
    editable->ShowHightlight();
    EXPECT_EQ(outline->constantIntensity(), 1.0f) << "on at once";
    editable->HideHightlight();
    EXPECT_EQ(outline->constantIntensity(), 0.0f);
  }
}

}  // namespace
}  // namespace Plimora
