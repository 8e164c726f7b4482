// The frame loop's cost: one Tick over 10,000 active objects with one updating behaviour each, against
// a plain loop making the same virtual calls over a vector; and Instantiate of a 100-object template.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/TestEngine.h"

namespace {

class Spinner : public Engine::Behaviour {
 public:
  void Update() override { angle += 1.0f; }
  float angle = 0;
};

class Plain {
 public:
  virtual ~Plain() = default;
  virtual void Update() { angle += 1.0f; }
  float angle = 0;
};

void BM_TickTenThousandObjects(benchmark::State& state) {
  Engine::TestEngine engine;
  for (int i = 0; i < 10000; ++i) Engine::GameObject::Create("O")->AddComponent<Spinner>();
  engine.Frames(1);  // Start runs once
  for (auto _ : state) Engine::Tick();
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_TickTenThousandObjects)->Unit(benchmark::kMicrosecond);

// The same virtual calls on the same behaviours, from a plain vector: what the frame loop adds.
void BM_PlainLoopSameBehaviours(benchmark::State& state) {
  Engine::TestEngine engine;
  std::vector<Engine::Behaviour*> objects;
  for (int i = 0; i < 10000; ++i) objects.push_back(Engine::GameObject::Create("O")->AddComponent<Spinner>());
  for (auto _ : state) {
    for (Engine::Behaviour* b : objects) b->Update();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_PlainLoopSameBehaviours)->Unit(benchmark::kMicrosecond);

// Small objects of their own, packed: a lower bound that no engine object reaches.
void BM_PlainVirtualLoopTenThousand(benchmark::State& state) {
  std::vector<std::unique_ptr<Plain>> objects;
  for (int i = 0; i < 10000; ++i) objects.push_back(std::make_unique<Plain>());
  for (auto _ : state) {
    for (auto& o : objects) o->Update();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_PlainVirtualLoopTenThousand)->Unit(benchmark::kMicrosecond);

class Part : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::GameObject> sibling;
  int value = 0;
};

void BM_InstantiateHundredObjectTemplate(benchmark::State& state) {
  Engine::TestEngine engine;
  Engine::GameObject* root = Engine::GameObject::Create("Template");
  Engine::Transform* parent = root->transform();
  for (int i = 0; i < 99; ++i) {
    Engine::GameObject* go = Engine::GameObject::Create("Part", i % 10 == 0 ? root->transform() : parent);
    parent = go->transform();
  }
  for (Engine::Transform* t : root->GetComponentsInChildren<Engine::Transform>(true)) {
    for (int c = 0; c < 3; ++c) t->gameObject()->AddComponent<Part>()->sibling = root;
  }
  root->SetActive(false);
  for (auto _ : state) {
    Engine::GameObject* copy = Engine::Instantiate(root);
    state.PauseTiming();
    Engine::DestroyImmediate(copy);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_InstantiateHundredObjectTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
