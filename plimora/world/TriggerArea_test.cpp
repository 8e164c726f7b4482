/*
 * Checks the filter by itself with a table of cases, then the whole path with colliders moved into
 * and out of a trigger volume. The second test uses a subclass that logs its hook and both events
 * into one list, which proves their order.
 */
#include "plimora/world/TriggerArea.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TestEngine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

namespace Plimora {
namespace {

// One area and one object serve all the rows, so each row sets both flags, the layer and the tag
// again and inherits nothing from the row before.
TEST(TriggerAreaTest, LayersAndTagsEachLetAnObjectThroughAndNeitherLetsNothing) {
  Engine::TestEngine engine;
  const struct Case {
    const char* name;
    bool byLayers;
    bool byTags;
    int layer;
    const char* tag;
    bool counts;
  } cases[] = {
      {"no filter, a listed layer and tag", false, false, 8, "PlayerCollider", false},
      {"layers: listed layer", true, false, 8, "Untagged", true},
      {"layers: other layer", true, false, 9, "PlayerCollider", false},
      {"layers: layer 40 reads as 8", true, false, 40, "Untagged", true},
      {"tags: listed tag", false, true, 9, "PlayerCollider", true},
      {"tags: other tag", false, true, 8, "Untagged", false},
      {"both: layer only", true, true, 8, "Untagged", true},
      {"both: tag only", true, true, 9, "Pet", true},
      {"both: neither", true, true, 9, "Untagged", false},
  };
  auto* area = Engine::GameObject::Create("Area")->AddComponent<TriggerArea>();
  // Only bit 8 is set, so layer 9 is refused unless a tag lets the object through.
  area->_layersToDetect = 1 << 8;
  area->_tagsToDetect = {"PlayerCollider", "Pet"};
  Engine::GameObject* object = Engine::GameObject::Create("Object");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    area->_isDetectingWithLayers = c.byLayers;
    area->_isDetectingWithTags = c.byTags;
    object->SetLayer(c.layer);
    object->SetTag(c.tag);
    EXPECT_EQ(area->CanBeTriggered(*object), c.counts);
  }
}

// Records the order of its hook and its events.
class RecordingArea : public TriggerArea {
 public:
  RecordingArea() = default;
  RecordingArea(const RecordingArea& other) = default;
  std::vector<std::string> calls;

 protected:
  // Logs the target's name to prove that it is already set when the hook runs; "prepare:none"
  // would mean the hook came too early.
  void PrepareToTriggerEnterEventInvoke() override {
    calls.push_back(target() ? "prepare:" + target()->name() : "prepare:none");
  }
};

TEST(TriggerAreaTest, ACountingColliderSetsTheTargetBeforeTheHookAndTheEnterEventAndClearsItOnLeaving) {
  Engine::TestEngine engine;
  Engine::GameObject* volume = Engine::GameObject::Create("Volume");
  volume->AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);
  auto* area = volume->AddComponent<RecordingArea>();
  area->_isDetectingWithTags = true;
  area->_tagsToDetect = {"PlayerCollider"};
  area->OnTriggerEnterEvent.Add([area] { area->calls.push_back("enter"); });
  // Reads the target while the exit event is still running; "exit:set" is expected because the
  // area clears it only afterwards.
  area->OnTriggerExitEvent.Add([area] { area->calls.push_back(area->target() ? "exit:set" : "exit:cleared"); });

  // Each walker starts 20 units up, clear of the volume, and is kinematic so that it goes only
  // where MovePosition sends it.
  auto walker = [](const char* name, const char* tag) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    object->SetTag(tag);
    object->transform()->SetPosition({0, 20, 0});
    object->AddComponent<Engine::BoxCollider>();
    auto* body = object->AddComponent<Engine::Rigidbody>();
    body->SetIsKinematic(true);
    return body;
  };
  Engine::Rigidbody* stranger = walker("Stranger", "Untagged");
  Engine::Rigidbody* player = walker("Player", "PlayerCollider");
  stranger->MovePosition({0, 0, 0});
  // A refusal gives no signal to wait for, so a fixed number of frames passes before the list is
  // checked.
  engine.Frames(10);
  EXPECT_TRUE(area->calls.empty()) << "an object the filter refuses raises nothing";
  player->MovePosition({0, 0, 0});
  // Two entries are the hook and the enter event; the third, awaited below, is the exit.
  ASSERT_TRUE(engine.FramesUntil([&] { return area->calls.size() == 2; }, 100));
  EXPECT_EQ(area->target(), player->gameObject());
  player->MovePosition({0, 20, 0});
  ASSERT_TRUE(engine.FramesUntil([&] { return area->calls.size() == 3; }, 100));
  EXPECT_EQ(area->calls, (std::vector<std::string>{"prepare:Player", "enter", "exit:set"}));
  EXPECT_EQ(area->target(), nullptr);
}

}  // namespace
}  // namespace Plimora
