// The road-sign check of an edited town of 2,000 placed objects, 500 of them signs of every kind
// with their lines in their custom data: every sign's data parsed, laid out and verified. One
// thread.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TestEngine.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "plimora/editing/EditableObject.h"
#include "plimora/editing/MiboTownEditor.h"
#include "plimora/education/RoadNameAddressVerifier.h"
#include "plimora/education/RoadNameAddressVerifierHelper.h"

namespace {

// The fixture fills one town through the editor's object list, and both benchmarks share it, so
// their times cover the same objects. Control passes from Town(), which builds on its first call,
// to a timed loop that only reads. The verifier is called with no arguments, so the town must
// exist before it runs, while the anchor walks the editor's list itself.
constexpr int kPlaced = 2000;
constexpr int kSignEvery = 4;
constexpr int kSignTypes[] = {1, 2, 3, 4, 11, 12, 13, 21, 22, 23, 24};

std::string SignLines(int i) {
  // Three strings make a JSON array; i = 8 gives "새싹로", "8", "2".
  nlohmann::json lines = {i % 3 ? "새싹로" : "새싹 대로", std::to_string(i % 50), std::to_string(i % 7 + 1)};
  return nlohmann::json{{"RoadSign", lines}, {"ClassMission", nullptr}}.dump();
}

struct Fixture {
  Engine::TestEngine engine;
  Plimora::MiboTownEditor* editor = nullptr;

  Fixture() {
    Engine::Debug::SetConsoleEnabled(false);
    editor = Engine::GameObject::Create("MiboTownEditor")->AddComponent<Plimora::MiboTownEditor>();
    for (int i = 0; i < kPlaced; ++i) {
      Engine::GameObject* root = Engine::GameObject::Create("Prop");
      Engine::GameObject::Create(Plimora::EditableObject::kEditColliderName, root->transform())
          ->AddComponent<Engine::BoxCollider>();
      auto* prop = root->AddComponent<Plimora::EditableObject>();
      prop->SetPlacedId(i);
      if (i % kSignEvery == 0) {
        // Dividing first gives the sign's own number, which then cycles through the eleven types:
        // i = 48 is sign 12, index 1, type 2.
        const int type = kSignTypes[(i / kSignEvery) % std::size(kSignTypes)];
        prop->PropData().BlueprintPath =
            std::string(Plimora::RoadNameAddressVerifier::RNS_SignTypeEnumToBlueprintPath(type));
        prop->SetCustomName(SignLines(i));
      } else {
        prop->PropData().BlueprintPath = "Basic/2803_Props/Bench" + std::to_string(i % 12);
      }
      editor->EditableObjects().emplace_back(prop);
    }
    auto results = Plimora::RoadNameAddressVerifierHelper::VerifyRoadNameAddress();
    // One untimed pass must return 500 results, one per sign, or the process stops before anything
    // is measured.
    if (!results || results->size() != kPlaced / kSignEvery) std::abort();
  }
};

Fixture& Town() {
  // Built on the first call and kept until exit, so repeated benchmark runs don't rebuild it.
  static Fixture fixture;
  return fixture;
}

void BM_VerifyRoadNameAddress(benchmark::State& state) {
  // Called outside the loop to keep construction untimed.
  Town();
  for (auto _ : state) {
    auto results = Plimora::RoadNameAddressVerifierHelper::VerifyRoadNameAddress();
    benchmark::DoNotOptimize(results);
  }
}
BENCHMARK(BM_VerifyRoadNameAddress)->Unit(benchmark::kMicrosecond);

// The anchor: a plain parse of the same 500 custom-data texts into generic trees.
void BM_ParseSignDataAnchor(benchmark::State& state) {
  Fixture& town = Town();
  for (auto _ : state) {
    for (const auto& prop : town.editor->EditableObjects()) {
      // Props that aren't signs were given no custom name, and parsing an empty text would throw.
      if (prop->CustomName().empty()) continue;
      nlohmann::json tree = nlohmann::json::parse(prop->CustomName());
      benchmark::DoNotOptimize(tree);
    }
  }
}
BENCHMARK(BM_ParseSignDataAnchor)->Unit(benchmark::kMicrosecond);

}  // namespace
