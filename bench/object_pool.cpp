// The object pool: Get and Release of a copy of a 10-object template from a pool of 256, against
// Instantiate and Destroy of the same template, which the pool saves; each iteration runs one frame.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/TestEngine.h"
#include "plimora/core/ObjectPool.h"
#include "plimora/core/Poolable.h"

namespace {

Engine::GameObject* Template() {
  Engine::GameObject* src = Engine::GameObject::Create("Coin");
  for (int i = 0; i < 9; ++i) Engine::GameObject::Create("Part", src->transform());
  return src;
}

void BM_PoolGetRelease(benchmark::State& state) {
  Engine::TestEngine engine;
  auto* pool = Engine::GameObject::Create("Pool")->AddComponent<Plimora::ObjectPool>();
  pool->Init(Template(), 256);
  for (auto _ : state) {
    Engine::GameObject* coin = pool->Get();
    coin->GetComponent<Plimora::Poolable>()->Return();
    Engine::Tick();  // as the other loop needs, so both pay one frame
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PoolGetRelease);

void BM_InstantiateDestroy(benchmark::State& state) {
  Engine::TestEngine engine;
  Engine::GameObject* src = Template();
  for (auto _ : state) {
    Engine::Destroy(Engine::Instantiate(src));
    Engine::Tick();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_InstantiateDestroy);

}  // namespace
