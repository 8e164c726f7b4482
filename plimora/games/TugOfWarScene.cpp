/*
 * Builds the tug-of-war scene in two steps: the game root from its blueprint, then the field from
 * the layout. While the layout is built, a callback looks at each placed node and hands rope,
 * sign, slots and spawn points to the game by component or by node name. Register has to run
 * before the scene can be built by its name.
 */
#include "plimora/games/TugOfWarScene.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/assets/Blueprints.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "plimora/games/MinigameBlueprints.h"
#include "plimora/games/MinigamePlaceBlueprints.h"
#include "plimora/games/TugOfWarGame.h"
#include "plimora/games/TugOfWarSpawnSetting.h"
#include "plimora/world/MiboTownScene.h"

namespace Plimora {
namespace {

// The slot a node named prefix + number stands for, or -1.
int TugSlotOf(std::string_view name, std::string_view prefix) {
  // The whole rest of the name must be a number within the slot range: "Slot3" gives 3, while
  // "Slot", "Slot3a" and "Slot-1" give -1.
  if (!name.starts_with(prefix)) return -1;
  name.remove_prefix(prefix.size());
  int slot = -1;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), slot);
  if (error != std::errc() || end != name.data() + name.size()) return -1;
  return slot >= 0 && slot < TugOfWarGame::MAX_PLAYERS_COUNT ? slot : -1;
}

}  // namespace

void TugOfWarScene::Register() {
  MinigameBlueprints::Register();
  MinigamePlaceBlueprints::Register();
  Engine::SceneManager::Register(kSceneName, &BuildScene);
}

void TugOfWarScene::BuildScene(Engine::Scene) {
  // Made while the scene loads, so it hears the load's end and spawns this client's player.
  Engine::GameObject* root = Engine::Instantiate(Engine::Blueprints::Get(TugOfWarGame::kBlueprintPath));
  root->SetName("TugOfWarGame");
  if (auto* game = root->GetComponent<TugOfWarGame>())
    BuildField(*game, Engine::GameObject::Create("TugOfWarField")->transform());
}

void TugOfWarScene::BuildField(TugOfWarGame& game, Engine::Transform* parent) {
  std::optional<Engine::PlaceLayout> layout = MiboTownScene::LoadLayout(kLayout);
  if (!layout) return;
  const auto slots = static_cast<std::size_t>(TugOfWarGame::MAX_PLAYERS_COUNT);
  // Sized before the build because the callback writes by index; a slot the layout lacks stays
  // null.
  game.PlayerParentsTransform.assign(slots, nullptr);
  game._spawnPoints.assign(slots, nullptr);
  TugOfWarSpawnSetting* spawn = nullptr;
  layout->Build(parent, [&](Engine::GameObject& made, const Engine::PlaceNode& node) {
    if (auto* rope = made.GetComponent<Engine::Animator>()) game._ropeAnimator = rope;
    if (node.name == "Sign") game._signObject = &made;
    if (auto* setting = made.GetComponent<TugOfWarSpawnSetting>()) spawn = setting;
    if (const int slot = TugSlotOf(node.name, "Slot"); slot >= 0)
      game.PlayerParentsTransform[static_cast<std::size_t>(slot)] = made.transform();
    if (const int slot = TugSlotOf(node.name, "SpawnPoint"); slot >= 0)
      game._spawnPoints[static_cast<std::size_t>(slot)] = made.transform();
  });
  // Handed over only after the build, since points may be placed after the setting node itself.
  if (spawn) spawn->_spawnPoints = game._spawnPoints;
  game.ResetRope();
}

}  // namespace Plimora
