/*
 * Checks the mapping from player id to spawn point directly, then through the local player's id
 * outside and inside a session.
 */
#include "plimora/games/MinigameSpawnSetting.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Objects.h"
#include "plimora/games/MinigameTesting.h"

namespace Plimora {
namespace {

using MinigameSpawnSettingTest = Testing::MinigameTest;

TEST_F(MinigameSpawnSettingTest, APlayerSpawnsAtThePointOfItsIdOrTheLastOne) {
  Engine::GameObject* object = Engine::GameObject::Create("MinigameSpawnSetting");
  Engine::DontDestroyOnLoad(object);  // the session below changes scene
  auto* spawn = object->AddComponent<MinigameSpawnSetting>();
  for (int i = 0; i < 4; ++i)
    spawn->_spawnPoints.emplace_back(Engine::GameObject::Create("Point" + std::to_string(i), object->transform())->transform());
  struct Case {
    int id, point;
  };
  // With four points, 3 is the last id with a point of its own; 7 lies past the end and -1 below
  // the start, so both fall back to Point3.
  for (const Case c : {Case{0, 0}, Case{2, 2}, Case{3, 3}, Case{7, 3}, Case{-1, 3}}) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(spawn->SpawnPointFor(c.id), spawn->_spawnPoints[static_cast<std::size_t>(c.point)].get());
  }
  EXPECT_EQ(spawn->PlayerSettingTransform(), spawn->_spawnPoints[3].get()) << "outside a session";
  Connect("Bumpyrace_MiboTown_0", "BumpyraceIngame");
  ASSERT_TRUE(TickUntil([&] { return Sessions().IsNetworkRunning(); }));
  // The expected point is worked out from the id the session gave, so the check holds whichever id
  // that is.
  const int id = Sessions().SRunner()->Runner()->LocalPlayer().PlayerId();
  EXPECT_EQ(spawn->PlayerSettingTransform(), spawn->SpawnPointFor(id));
}

}  // namespace
}  // namespace Plimora
