/*
 * Runs the Tandem scene as built from its shipped layout and checks its stage, its cast's assets
 * and the meeting of two clients. Enter connects this client through the session code and returns
 * the studio once its controller exists; Meet adds a second studio in the same process on a peer's
 * runner. Both write the team index to the one shared Client just before the join that uses it, so
 * their order matters. The costume test needs no room and reads the bundle alone.
 */
#include "plimora/world/TandemScene.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "plimora/avatar/AvatarCostumeSet.h"
#include "plimora/avatar/TandemCostumeSetCollection.h"
#include "plimora/core/Client.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/session/SessionTesting.h"
#include "plimora/ui/BundleTesting.h"
#include "plimora/world/SessionStudioMiboMIRTTandemController.h"
#include "plimora/world/SpawnSetting.h"
#include "plimora/world/StudioBlueprints.h"
#include "plimora/world/Tandem.h"
#include "plimora/world/TandemScrollHandler.h"

namespace Plimora {
namespace {

using namespace std::chrono_literals;

// The Tandem studio as the shipped client builds it, joined the way a room cell joins it.
class TandemSceneTest : public Testing::SessionTest {
 protected:
  static constexpr const char* kRoom = "MultiSessionRoom_31";

  void SetUp() override {
    SessionTest::SetUp();
    StudioBlueprints::Register();
    bundle = UI::Testing::LoadDefaultBundle();
    ASSERT_NE(bundle, nullptr);
    // The scene has to be known to the scene manager before Enter connects on it by name.
    TandemScene::Register();
  }
  void TearDown() override {
    // The second studio is marked to outlive scene loads, so it is removed by hand, with a frame
    // for the destruction to take effect while the bundle is still loaded.
    if (other) Engine::Destroy(other->gameObject());
    engine.Frames(1);
    if (bundle) bundle->Unload(true);
    SessionTest::TearDown();
  }
  // This client enters the room on the studio's own scene with the team picked in the lobby.
  Tandem* Enter(std::int32_t team) {
    Client::Instance()->SetMultiSessionTeamIndex(team);
    Sessions().ConnectToMinigameSession(Scene(TandemScene::kSceneName), kRoom, "MultiSessionLobby_8", 31, 6,
                                        "MiboTown");
    // Null stands for a failed connect, a scene without a studio, a studio without a runner or a
    // controller that did not come in time; tests stop on it with ASSERT_NE.
    if (!Connected(kRoom)) return nullptr;
    Tandem* studio = Engine::FindObjectOfType<Tandem>();
    return studio && studio->Runner() && TickUntil([&] { return studio->MyController() != nullptr; }) ? studio
                                                                                                        : nullptr;
  }
  // Another user's client joins the same room with its own studio.
  Tandem* Meet(std::int32_t user, std::int32_t team) {
    Engine::NetworkRunner* runner = Peer(user, kRoom);
    if (!runner) return nullptr;
    Engine::GameObject* place = Engine::GameObject::Create("Tandem" + std::to_string(user));
    Engine::DontDestroyOnLoad(place);
    other = place->AddComponent<Tandem>();
    other->TEST_UseRunner(runner);
    // Overwrites the team that Enter set, so the first player's controller must exist by now;
    // Enter waits for it.
    Client::Instance()->SetMultiSessionTeamIndex(team);
    other->OnSceneLoadDone(runner);
    return other;
  }

  std::shared_ptr<Engine::AssetBundle> bundle;
  Tandem* other = nullptr;
};

TEST_F(TandemSceneTest, TheStudioStandsWithItsSpawnAndItsScrollStageHidden) {
  Engine::LogCapture log;
  Tandem* studio = Enter(0);
  ASSERT_NE(studio, nullptr);
  EXPECT_EQ(Active(), TandemScene::kSceneName);
  EXPECT_FALSE(log.Contains(Engine::LogType::Error, "MiboTownScene")) << "the layout ships and parses";
  EXPECT_FALSE(log.Contains(Engine::LogType::Error, "PlaceLayout")) << "every blueprint of the layout exists";
  Engine::GameObject* spawn = Engine::GameObject::Find("SpawnSetting");
  ASSERT_NE(spawn, nullptr);
  EXPECT_NE(spawn->GetComponent<SpawnSetting>(), nullptr);
  TandemScrollHandler* scroll = studio->tandemScrollHandler.get();
  ASSERT_NE(scroll, nullptr);
  ASSERT_NE(scroll->scrollCamera, nullptr);
  ASSERT_NE(scroll->scrollTransform, nullptr);
  EXPECT_FALSE(scroll->IsShown());
  EXPECT_FALSE(scroll->scrollCamera->gameObject()->activeSelf()) << "the scroll camera draws only while it shows";
}

// Each character's card is read from its -z side: the scroll camera stands there and sees the whole
// card, not its back filling the view.
TEST_F(TandemSceneTest, TheScrollCameraSeesEachCardsFrontWhole) {
  Tandem* studio = Enter(0);
  ASSERT_NE(studio, nullptr);
  TandemScrollHandler* scroll = studio->tandemScrollHandler.get();
  ASSERT_NE(scroll, nullptr);
  auto cast = ResourceManager::Load<TandemCostumeSetCollection>(TandemCostumeSetCollection::kPath, ".asset");
  ASSERT_NE(cast, nullptr);
  for (const auto& character : cast->tandemCostumeSets) {
    SCOPED_TRACE(character.Name);
    scroll->Show(character.Scroll.get());
    engine.Frames(1);
    // Show clears the previous card first, and the frame before this lets that removal finish:
    // from the second character on, a leftover card would make the count 2.
    ASSERT_EQ(scroll->scrollTransform->childCount(), 1);
    auto* card = scroll->scrollTransform->GetChild(0)->GetComponent<Engine::RectTransform>();
    ASSERT_NE(card, nullptr);
    const Engine::Camera& camera = *scroll->scrollCamera;
    // For a camera at the origin looking along +z and a card at z 11 with forward (0, 0, 1),
    // toCamera is (0, 0, -11) and the product -11. A card turned round would give +11.
    const Engine::Vector3 toCamera = camera.transform()->position() - card->position();
    EXPECT_LT(Engine::Vector3::Dot(toCamera, card->forward()), 0) << "the camera stands on the card's front";
    std::array<Engine::Vector3, 4> corners;
    card->GetWorldCorners(corners);
    for (const Engine::Vector3& corner : corners) {
      const Engine::Vector3 seen = camera.WorldToViewportPoint(corner);
      // Depth is checked apart from x and y, since a point behind the camera can still project
      // inside the view.
      EXPECT_GT(seen.z, 0);
      EXPECT_TRUE(seen.x > 0.02f && seen.x < 0.98f && seen.y > 0.02f && seen.y < 0.98f)
          << "a corner at " << seen.x << ", " << seen.y << ": the card does not fit the view";
    }
  }
  scroll->Hide();
}

// The player wears its character's costume set on the stage: a set the bundle lacks left the body
// in its own clothes and the look-up failing every frame.
TEST_F(TandemSceneTest, EveryCharacterOfTheShippedCastHasItsCostumeSet) {
  auto cast = ResourceManager::Load<TandemCostumeSetCollection>(TandemCostumeSetCollection::kPath, ".asset");
  ASSERT_NE(cast, nullptr);
  // An empty cast would pass the loop below without checking a thing.
  ASSERT_FALSE(cast->tandemCostumeSets.empty());
  for (const auto& character : cast->tandemCostumeSets) {
    SCOPED_TRACE(character.CostumeSetPath);
    auto set = ResourceManager::Load<AvatarCostumeSet>(AvatarCostumeSet::kFolder + character.CostumeSetPath, ".asset");
    ASSERT_NE(set, nullptr);
    EXPECT_NE(set->Top(), nullptr);
  }
}

TEST_F(TandemSceneTest, TwoClientsMeetInOneRoomEachPlayingACharacterOfItsTeam) {
  Tandem* mine = Enter(0);
  ASSERT_NE(mine, nullptr);
  Tandem* theirs = Meet(1002, 1);
  ASSERT_NE(theirs, nullptr);
  const bool met = TickUntil(
      [&] {
        for (Tandem* studio : {mine, theirs}) {
          // The list is refreshed on every pass, as players and their characters arrive over the
          // network; -1 marks a controller whose character is not known yet.
          studio->RefreshPlayerControllers();
          if (studio->PlayerControllers().size() != 2) return false;
          for (const auto& controller : studio->PlayerControllers())
            if (!controller || controller->TandemCharacterIndex.Get() == -1) return false;
        }
        return true;
      },
      30s);
  ASSERT_TRUE(met) << "each sees both players, each with the character it was given";
  // Whole-number half: a cast of 6 gives 3, so red owns 0 to 2 and blue 3 to 5. With 7 the half is
  // still 3 and index 6 belongs to neither.
  const std::int32_t half = mine->CharacterCount() / 2;
  EXPECT_GE(mine->MyCharacterIndex(), 0);
  EXPECT_LT(mine->MyCharacterIndex(), half) << "the red team's half of the cast";
  EXPECT_GE(theirs->MyCharacterIndex(), half) << "the blue team's half";
  EXPECT_LT(theirs->MyCharacterIndex(), 2 * half);
  // The counts the lobby's room cell reads, as the master keeps them.
  ASSERT_TRUE(TickUntil([&] {
    // Read through the second client's runner, so the counts must have travelled there from the
    // master.
    const Engine::SessionInfo info = theirs->Runner()->SessionInfo();
    return info.Property(Tandem::kTeamRed) == 1 && info.Property(Tandem::kTeamBlue) == 1;
  }));
}

}  // namespace
}  // namespace Plimora
