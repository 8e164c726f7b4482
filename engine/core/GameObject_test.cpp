/*
 * Pins down when lifecycle hooks run as game objects are created, switched, destroyed and cloned
 * into by components added mid-frame, and how refs and searches behave around that. Recorder
 * components append strings such as "r.Awake" to the shared calls list; a test steps the engine by
 * whole frames and compares the list with the exact expected sequence. Take empties the list as it
 * reads it, so a comparison covers just the hooks run since the previous Take.
 */
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/TestEngine.h"

namespace Engine {
namespace {

std::vector<std::string> calls;

class Recorder : public Behaviour {
 public:
  explicit Recorder(std::string id = "r") : id_(std::move(id)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* hook) { calls.push_back(id_ + "." + hook); }
  std::string id_;
};

class GameObjectTest : public ::testing::Test {
 protected:
  void SetUp() override { calls.clear(); }
  // The exchange leaves calls empty; a bare Take() discards the hooks that the setup caused.
  std::vector<std::string> Take() { return std::exchange(calls, {}); }
  TestEngine engine;
};

using Calls = std::vector<std::string>;

TEST_F(GameObjectTest, LifecycleOnActiveObject) {
  GameObject* go = GameObject::Create("A");
  go->AddComponent<Recorder>();
  EXPECT_EQ(Take(), (Calls{"r.Awake", "r.OnEnable"}));  // at once inside AddComponent
  engine.Frames(2);
  // Start comes once, just before the first Update; the second frame adds only Update and
  // LateUpdate.
  EXPECT_EQ(Take(), (Calls{"r.Start", "r.Update", "r.LateUpdate", "r.Update", "r.LateUpdate"}));
  go->SetActive(false);
  go->SetActive(true);
  // Both switches act at once, without a frame, and neither Awake nor Start runs a second time.
  EXPECT_EQ(Take(), (Calls{"r.OnDisable", "r.OnEnable"}));
  Destroy(go);
  EXPECT_TRUE(Take().empty());  // nothing until the end of the frame
  engine.Frames(1);
  // The object still gets a full Update and LateUpdate in the frame that ends it.
  EXPECT_EQ(Take(), (Calls{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(GameObjectTest, InactiveObjectWakesOnFirstActivation) {
  GameObject* parent = GameObject::Create("P");
  // Switched off before the child exists, so the child is never active in the hierarchy although
  // its own flag stays true, and AddComponent runs no Awake.
  parent->SetActive(false);
  GameObject* child = GameObject::Create("C", parent->transform());
  auto* r = child->AddComponent<Recorder>();
  r->SetEnabled(false);
  engine.Frames(1);
  EXPECT_TRUE(Take().empty());
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());

  parent->SetActive(true);
  EXPECT_EQ(Take(), (Calls{"r.Awake"}));  // Awake even though the behaviour is disabled
  r->SetEnabled(true);
  EXPECT_EQ(Take(), (Calls{"r.OnEnable"}));
  engine.Frames(1);
  EXPECT_EQ(Take(), (Calls{"r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(GameObjectTest, DisabledBehaviourStartsWhenFirstEnabled) {
  GameObject* go = GameObject::Create("A");
  auto* r = go->AddComponent<Recorder>();
  // Awake and OnEnable have already run inside AddComponent, but no frame has passed, so Start is
  // still owed and waits through the three disabled frames.
  r->SetEnabled(false);
  engine.Frames(3);
  EXPECT_EQ(Take(), (Calls{"r.Awake", "r.OnEnable", "r.OnDisable"}));
  r->SetEnabled(true);
  engine.Frames(1);
  EXPECT_EQ(Take(), (Calls{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(GameObjectTest, DestroyedObjectReadsNullThroughEveryRef) {
  GameObject* go = GameObject::Create("A");
  GameObject* child = GameObject::Create("B", go->transform());
  Ref<GameObject> ref(go);
  // Component and transform belong to the child, so these refs show that destroying the parent
  // takes its whole subtree.
  Ref<Recorder> comp(child->AddComponent<Recorder>());
  Ref<Transform> t(child->transform());
  Destroy(go);
  Destroy(go);  // a second destroy of a pending object is harmless
  // Pending objects still resolve; refs turn null only when the frame ends.
  EXPECT_TRUE(ref && comp && t);
  engine.Frames(1);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(comp);
  EXPECT_FALSE(t);
  EXPECT_TRUE(ref == nullptr);
  // A new object may reuse the slot, never the identity.
  GameObject* other = GameObject::Create("C");
  // Unregister raises the slot's generation: if the object was {5, 1}, a newcomer in slot 5 gets
  // {5, 2} and the old id no longer matches.
  EXPECT_FALSE(ref);
  EXPECT_NE(ref.get(), other);
}

TEST_F(GameObjectTest, DelayedDestroyCompletesAfterTheDelay) {
  Ref<GameObject> go(GameObject::Create("A"));
  Destroy(go.get(), 0.5f);  // 30 frames at 1/60 s
  // 29 frames make about 0.483 s and 31 make about 0.517 s, so the checks stay clear of frame 30,
  // where rounding could tip the result either way.
  engine.Frames(29);
  EXPECT_TRUE(go);
  engine.Frames(2);
  EXPECT_FALSE(go);
}

TEST_F(GameObjectTest, DestroyComponentKeepsObject) {
  GameObject* go = GameObject::Create("A");
  auto* r = go->AddComponent<Recorder>();
  Take();
  Destroy(r);
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);  // pending components are not found
  engine.Frames(1);
  EXPECT_EQ(Take(), (Calls{"r.Start", "r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
  // The component that remains is the object's Transform.
  EXPECT_EQ(go->components().size(), 1u);
  // The capture must exist before the call, since it receives only what is logged during its
  // lifetime.
  LogCapture log;
  Destroy(go->transform());
  EXPECT_TRUE(log.Contains(LogType::Error, "Transform"));
}

TEST_F(GameObjectTest, ChildrenDisableBeforeAnyDestroyRuns) {
  GameObject* a = GameObject::Create("A");
  a->AddComponent<Recorder>("a");
  GameObject* b = GameObject::Create("B", a->transform());
  b->AddComponent<Recorder>("b");
  Take();
  // Everything happens inside the call, with no frame stepped. The whole tree is disabled first,
  // parent before child, so no OnDestroy meets a sibling or child that is still enabled.
  DestroyImmediate(a);
  EXPECT_EQ(Take(), (Calls{"a.OnDisable", "b.OnDisable", "a.OnDestroy", "b.OnDestroy"}));
}

TEST_F(GameObjectTest, BehaviourAddedDuringUpdateStartsNextFrame) {
  struct Spawner : Behaviour {
    void Update() override {
      // The null check limits this to one spawn; without it each later Update would add another
      // recorder.
      if (!spawned) spawned = gameObject()->AddComponent<Recorder>("late");
    }
    Recorder* spawned = nullptr;
  };
  GameObject::Create("A")->AddComponent<Spawner>();
  engine.Frames(1);
  // Awake and OnEnable run at once even in the middle of Update, but the newcomer gets no
  // LateUpdate in this frame either.
  EXPECT_EQ(Take(), (Calls{"late.Awake", "late.OnEnable"}));
  engine.Frames(1);
  EXPECT_EQ(Take(), (Calls{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(GameObjectTest, FindingObjectsAndComponents) {
  GameObject* root = GameObject::Create("Root");
  GameObject* panel = GameObject::Create("Panel", root->transform());
  GameObject* ok = GameObject::Create("Ok", panel->transform());
  ok->SetTag("Player");
  auto* inOk = ok->AddComponent<Recorder>("ok");
  GameObject* hidden = GameObject::Create("Hidden", root->transform());
  auto* inHidden = hidden->AddComponent<Recorder>("hidden");
  hidden->SetActive(false);

  EXPECT_EQ(GameObject::Find("Ok"), ok);
  // A path names the steps from parent to child, while the bare name above matches at any depth.
  EXPECT_EQ(GameObject::Find("Root/Panel/Ok"), ok);
  EXPECT_EQ(GameObject::Find("/Panel/Ok"), nullptr);  // Panel is not a root
  EXPECT_EQ(GameObject::Find("Hidden"), nullptr);     // inactive objects are not found
  EXPECT_EQ(GameObject::FindWithTag("Player"), ok);
  EXPECT_EQ(root->transform()->Find("Panel/Ok"), ok->transform());

  EXPECT_EQ(root->GetComponentInChildren<Recorder>(), inOk);
  EXPECT_EQ(root->GetComponentsInChildren<Recorder>().size(), 1u);
  // Passing true includes inactive objects. Ok lies deeper than Hidden yet comes first, so Panel's
  // subtree is finished before the search moves on to Hidden.
  EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true), (std::vector<Recorder*>{inOk, inHidden}));
  // The search starts at the object itself, so it returns Ok's own Transform and not Panel's.
  EXPECT_EQ(ok->GetComponentInParent<Transform>(), ok->transform());
  EXPECT_EQ(FindObjectOfType<Recorder>(), inOk);
  EXPECT_EQ(FindObjectsOfType<Recorder>(true).size(), 2u);
}

}  // namespace
}  // namespace Engine
