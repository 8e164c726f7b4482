/*
 * Keeps builders and the templates they make in one function-local state, keyed by folded path.
 * Register stores a builder without running it; the first Get creates the root under the shared
 * inactive holder, runs the builder on it, and later calls hand out the same object. An engine
 * reset replaces the whole state.
 */
#include "engine/assets/Blueprints.h"

#include <map>

#include "engine/assets/AssetPath.h"
#include "engine/core/Engine.h"
#include "engine/core/Objects.h"

namespace Engine {
namespace {

struct Entry {
  BlueprintBuilder builder;
  Ref<GameObject> built;
};

struct BlueprintState {
  std::map<std::string, Entry, std::less<>> entries;  // by lower-case path
  Ref<GameObject> holder;
};

BlueprintState& BlueprintsData() {
  static BlueprintState state;
  static bool hooked = [] {
    AddResetHook([] { state = BlueprintState{}; });
    return true;
  }();
  (void)hooked;
  return state;
}

}  // namespace

void Blueprints::Register(std::string path, BlueprintBuilder builder) {
  Entry& e = BlueprintsData().entries[AssetPath::Key(path)];
  // The old template is destroyed at once, so a Ref to it turns null before the new builder is
  // stored.
  if (e.built) DestroyImmediate(e.built.get());
  e = Entry{std::move(builder), nullptr};
}

bool Blueprints::IsRegistered(std::string_view path) { return BlueprintsData().entries.contains(AssetPath::Key(path)); }

Transform* Blueprints::holder() {
  BlueprintState& s = BlueprintsData();
  if (!s.holder) {
    GameObject* holder = GameObject::Create("[Blueprints]");
    holder->SetActive(false);
    holder->SetHoldsTemplates(true);
    DontDestroyOnLoad(holder);
    s.holder = holder;
  }
  return s.holder->transform();
}

GameObject* Blueprints::Get(std::string_view path) {
  const auto found = BlueprintsData().entries.find(AssetPath::Key(path));
  if (found == BlueprintsData().entries.end()) return nullptr;
  Entry& e = found->second;
  if (!e.built) {
    GameObject* root = GameObject::Create(std::string(AssetPath::LastPart(path)), holder());
    // Set before the builder runs, so a nested Get of the same path returns this unfinished root
    // instead of recursing.
    e.built = root;
    // The builder may register or load other blueprints: hold the entry by its key, not by reference.
    BlueprintBuilder builder = e.builder;
    builder(*root);
  }
  return e.built.get();
}

}  // namespace Engine
