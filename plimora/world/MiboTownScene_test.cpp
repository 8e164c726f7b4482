/*
 * Loads the town and downtown scenes through their registered builders and the shipped bundle,
 * checks what stands in them, then plays short sessions against the test backend. The fixture
 * prepares bundle and builders before a test enters a scene, and captures the log, where a layout
 * or blueprint that fails to load shows as an error. Tests that need a user sign in before they
 * enter. Those about saved state leave the town by way of the downtown and come back, so that the
 * town is built a second time from what the backend kept.
 */
#include "plimora/world/MiboTownScene.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UIDriver.h"
#include "plimora/avatar/CameraController.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/companions/Pet.h"
#include "plimora/companions/aichat/AIChatBlueprints.h"
#include "plimora/companions/PetManager.h"
#include "plimora/companions/aichat/AINPCButtonPanel.h"
#include "plimora/editing/EditableObject.h"
#include "plimora/editing/FurnitureItem.h"
#include "plimora/editing/MiboTownCatalogueTesting.h"
#include "plimora/editing/MiboTownData.h"
#include "plimora/editing/TownItemCategoryCodes.h"
#include "plimora/media/MediaScreen.h"
#include "plimora/session/SessionNetworkPrefabs.h"
#include "plimora/social/InterestUI.h"
#include "plimora/ui/BundleTesting.h"
#include "plimora/world/DownTown.h"
#include "plimora/world/DownTownScene.h"
#include "plimora/world/InterestObjectBlueprints.h"
#include "plimora/world/MiboTogetherInteraction.h"
#include "plimora/world/MiboTogetherUI.h"
#include "plimora/world/MiboTownIndoor.h"
#include "plimora/world/MiboTownStore.h"
#include "plimora/world/MiboTownTesting.h"
#include "plimora/world/SceneChangeArea.h"
#include "plimora/world/SpawnSetting.h"

namespace Plimora::Testing {
namespace {

// The places as the shipped client builds them: the registered builders and the shipped layouts.
class MiboTownSceneTest : public MiboTownTest {
 protected:
  // The base fixture comes first, since the engine, client and backend the tests use belong to it.
  // The bundle and both builders must be in place before Enter, because LoadScene is given just a
  // scene name.
  void SetUp() override {
    MiboTownTest::SetUp();
    UI::Testing::LoadDefaultBundle();
    MiboTownScene::Register();
    DownTownScene::Register();
  }
  // Two frames let the new scene's objects run before a test looks at them. Replies from the
  // backend may still be outstanding, so tests that depend on them wait further.
  void Enter(const char* scene) {
    Engine::SceneManager::LoadScene(scene);
    engine.Frames(2);
  }
  // Gives the names of the objects carrying the areas. A set folds equal names, so comparing it
  // whole catches a missing or an extra name, but not a second area of the same name.
  static std::set<std::string> TargetsOfSceneChangeAreas() {
    std::set<std::string> named;
    for (SceneChangeArea* area : LiveObjectsOfType<SceneChangeArea>()) named.insert(area->gameObject()->name());
    return named;
  }
  // Searches the editor's own list rather than the scene, so a default object that a removal
  // switched off is still found. An unknown name gives null.
  static EditableObject* DefaultObject(const MiboTownEditor& editor, const std::string& name) {
    for (const auto& object : editor.DefaultObjects())
      if (object && object->gameObject()->name() == name) return object.get();
    return nullptr;
  }
  Engine::LogCapture log;
};

TEST_F(MiboTownSceneTest, TheTownHoldsItsPiecesEachFromItsComponent) {
  Enter(MiboTownScene::kSceneName);
  // The log checks stand first: when a piece further down is missing, they tell whether the layout
  // or one of its blueprints failed to load.
  EXPECT_FALSE(log.Contains(Engine::LogType::Error, "MiboTownScene")) << "the layout ships and parses";
  EXPECT_FALSE(log.Contains(Engine::LogType::Error, "PlaceLayout")) << "every blueprint of the layout exists";
  MiboTown* town = MiboTown::Instance();
  ASSERT_NE(town, nullptr);
  ASSERT_NE(town->barrierGateManager, nullptr);
  ASSERT_EQ(town->barrierGateManager->MiboTownBarrierGates.size(), 4u);
  // Item(i) must be the gate numbered i, from 0 to 3. The trace label counts from 1, so a failure
  // at "gate 3" is about Item(2).
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE("gate " + std::to_string(i + 1));
    MiboTownBarrierGate* gate = town->barrierGateManager->Item(i);
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(static_cast<int>(gate->_barrierGateNo), i);
    EXPECT_NE(gate->_wallCollider, nullptr);
    EXPECT_GT(gate->rewardMCoin, 0);
  }
  ASSERT_NE(town->miboTownCanvas, nullptr);
  ASSERT_NE(town->townMyHouse, nullptr);
  EXPECT_NE(TownInteractionBtnGroup::Instance(), nullptr) << "the town's button row";

  // What the town save names: the default roads and buildings, each with its template.
  const MiboTownEditor* editor = MiboTownEditor::Instance();
  ASSERT_NE(editor, nullptr);
  // Keyed by object name, with the template path as value: Road003 must map to
  // Basic/2804_Roads/Road003. A road the layout lacks fails its own line and the loop goes on.
  std::map<std::string, std::string> defaults;
  for (const auto& object : editor->DefaultObjects()) defaults[object->gameObject()->name()] = object->_data->BlueprintPath;
  for (const char* road : {"Road001", "Road002", "Road003", "Road004", "Road005", "Road006"})
    EXPECT_EQ(defaults[road], std::string("Basic/2804_Roads/") + road) << road;
  EXPECT_EQ(defaults["Building01"], "Basic/2802_Buildings/Building01");

  Engine::GameObject* spawn = Engine::GameObject::Find("SpawnSetting");
  ASSERT_NE(spawn, nullptr);
  ASSERT_NE(spawn->GetComponent<SpawnSetting>(), nullptr);
  EXPECT_NE(spawn->GetComponent<SpawnSetting>()->PlayerSettingTransform(), nullptr);
  EXPECT_EQ(TargetsOfSceneChangeAreas(), (std::set<std::string>{"ToDownTown", "ToMyHome", "ZurIduzDoor"}))
      << "and the campus door";
  const std::vector<MediaScreen*> screens = LiveObjectsOfType<MediaScreen>();
  ASSERT_EQ(screens.size(), 1u) << "the town's media screen";
  EXPECT_EQ(screens[0]->GetSpaceState(), SpaceState::MiboTown);
  EXPECT_EQ(screens[0]->ScreenNo(), 1);
  EXPECT_NE(screens[0]->material(), nullptr) << "it draws on its panel";
  const std::vector<MiboTownStore*> stores = LiveObjectsOfType<MiboTownStore>();
  // An empty list would let the loop below pass without checking a single store.
  ASSERT_FALSE(stores.empty());
  for (MiboTownStore* store : stores) {
    SCOPED_TRACE(store->gameObject()->name());
    EXPECT_NE(store->_indoorBlueprint, nullptr);
    EXPECT_NE(store->_outdoorSpawnPoint, nullptr);
    EXPECT_NE(store->_townCanvas, nullptr);
  }
}

// The pet talk is the street's: it sinks while the player is in a store and rises again, with the
// same pet, once they are out.
TEST_F(MiboTownSceneTest, ThePetTalkSinksInsideAStoreAndComesBackOutsideWithItsOnePet) {
  ASSERT_NO_FATAL_FAILURE(SignIn());
  AIChatBlueprints::Register();
  SessionNetworkPrefabs::Register();  // the pets' templates, as the client registers them
  // Adopted before the town is entered, so that the preview has a pet to show. Completion and
  // result are asserted apart, since the task may finish and still carry no pet.
  Engine::Task<std::optional<PetData>> adopted = PetManager::Instance()->CreatePetData();
  ASSERT_TRUE(FramesUntilReply([&] { return adopted.IsCompleted(); }));
  ASSERT_TRUE(adopted.Result()) << "the user has a pet to show";
  Enter(MiboTownScene::kSceneName);
  const std::vector<AINPCButtonPanel*> panels = LiveObjectsOfType<AINPCButtonPanel>();
  ASSERT_EQ(panels.size(), 1u);
  const Engine::Ref<AINPCButtonPanel> talk(panels[0]);
  // The height is compared exactly, so a panel still sliding short of its end does not count as
  // resting.
  const auto restsAt = [&](float y) { return talk && talk->transform()->localPosition().y == y; };
  ASSERT_TRUE(FramesUntilReply([&] { return restsAt(0) && PetManager::Instance()->previewPet; }));
  const Engine::Ref<Pet> pet = PetManager::Instance()->previewPet;
  EXPECT_TRUE(pet->gameObject()->activeInHierarchy()) << "the pet it films stands shown";
  const std::vector<MiboTownStore*> stores = LiveObjectsOfType<MiboTownStore>();
  ASSERT_FALSE(stores.empty());
  // The first and last store stand for the rest; a lone store would go through twice. The events
  // are fired by hand, so the panel's reaction is tested without running a store's own routine.
  for (MiboTownStore* store : {stores.front(), stores.back()}) {
    SCOPED_TRACE(store->gameObject()->name());
    store->OnGoInsideStartEvent.Invoke();
    ASSERT_TRUE(engine.FramesUntil([&] { return restsAt(AINPCButtonPanel::HideY); }));
    store->OnGoOutsideDoneEvent.Invoke();
    ASSERT_TRUE(FramesUntilReply([&] { return restsAt(0); }));
    // The very same pet object must be back, not a new one with equal data. The count after it
    // catches a second preview left alive beside it.
    EXPECT_EQ(PetManager::Instance()->previewPet.get(), pet.get());
    size_t previews = 0;
    for (Pet* each : LiveObjectsOfType<Pet>()) previews += each->IsPreviewPet() ? 1 : 0;
    EXPECT_EQ(previews, 1u) << "one pet in the picture";
  }
}

TEST_F(MiboTownSceneTest, TheDownTownHasItsRootASpawnPointAndTheWayBack) {
  Enter(DownTownScene::kSceneName);
  EXPECT_FALSE(log.Contains(Engine::LogType::Error, "MiboTownScene"));
  EXPECT_FALSE(log.Contains(Engine::LogType::Error, "PlaceLayout"));
  EXPECT_NE(DownTown::Instance(), nullptr);
  Engine::GameObject* spawn = Engine::GameObject::Find("SpawnSetting");
  ASSERT_NE(spawn, nullptr);
  EXPECT_NE(spawn->GetComponent<SpawnSetting>(), nullptr);
  EXPECT_EQ(TargetsOfSceneChangeAreas(), (std::set<std::string>{"ToMiboTown"}));
  // The two template shops, each with its indoor at a slot of its own far below the downtown.
  std::set<float> slots;
  for (const char* shop : {"HomeInteriorShop", "TownTemplateShop"}) {
    SCOPED_TRACE(shop);
    MiboTownStore* store = nullptr;
    for (MiboTownStore* made : LiveObjectsOfType<MiboTownStore>())
      if (made->gameObject()->name() == shop) store = made;
    ASSERT_NE(store, nullptr);
    MiboTownIndoor* indoor = store->CreateIndoor();
    ASSERT_NE(indoor, nullptr);
    EXPECT_NE(indoor->SpawnPoint(), nullptr);
    EXPECT_LT(indoor->transform()->position().y, -100);
    // Folds x and z into one number to tell the slots apart: x 200, z 0 gives 200, while x 0, z
    // 200 gives 200000. Two shops at one slot would leave the set with size 1.
    slots.insert(indoor->transform()->position().x + 1000 * indoor->transform()->position().z);
  }
  EXPECT_EQ(slots.size(), 2u);
}

TEST_F(MiboTownSceneTest, TheDownTownsTogetherHostOpensTheTogetherRoomList) {
  ASSERT_NO_FATAL_FAILURE(SignIn());
  Enter(DownTownScene::kSceneName);
  const std::vector<MiboTogetherInteraction*> hosts = LiveObjectsOfType<MiboTogetherInteraction>();
  ASSERT_EQ(hosts.size(), 1u);
  EXPECT_EQ(hosts[0]->actionButtonName(), "Talk");
  // Calls the handler directly, so neither the player's position nor an on-screen button plays a
  // part. No frame runs before FindUI, so the panel must exist as soon as the call returns.
  hosts[0]->OnButtonClicked();
  auto* list = UI::PlimoraUIManager::Instance().FindUI<MiboTogetherUI>();
  ASSERT_NE(list, nullptr) << "the list panel ships";
  EXPECT_TRUE(list->gameObject()->activeInHierarchy());
  EXPECT_TRUE(FramesUntilRepliesSettle());
}

// The shipped town against the dev backend's own town store: what the editor saves is what the
// next entry loads.
TEST_F(MiboTownSceneTest, APropPlacedAndABuildingRemovedInTheEditorComeBackFromTheBackendsTownFile) {
  ASSERT_NO_FATAL_FAILURE(SignIn());
  ASSERT_NO_FATAL_FAILURE(ServeTestCatalogue(folder.path() / "catalogue"));
  // With no scripted replies left, the backend answers from its own store, which lets the second
  // entry read what the first one saved.
  backend.ClearScripts();
  client->SetIsFinishIntro(true);
  client->CameraController()->ChangeCameraState(CameraController::CameraState::Quarter);
  Enter(MiboTownScene::kSceneName);
  ASSERT_TRUE(FramesUntilRepliesSettle());
  MiboTownEditor* townEditor = MiboTownEditor::Instance();
  ASSERT_NE(townEditor, nullptr);

  const InteractionBtn* edit = TownInteractionBtnGroup::Instance()->TownEditBtn();
  ASSERT_TRUE(edit && edit->gameObject()->activeInHierarchy()) << "alone in the own town";
  Engine::UIDriver::Click(edit->Btn()->gameObject());
  ASSERT_TRUE(engine.FramesUntil([&] { return townEditor->IsEditing(); }, 10));
  MiboTownPropClientData lamp;
  lamp.BlueprintPath = kLamp;
  lamp.Type = static_cast<std::int32_t>(TownItemCategoryCodes::Prop);
  const Engine::Vector3 at(6, 0, -6);
  // 31 is the id by which the test finds the prop again after the reload.
  EditableObject* placed = townEditor->InstantiatePropObject(lamp, at, {}, Engine::Vector3::one(), 31, "");
  ASSERT_NE(placed, nullptr);
  EditableObject* building = DefaultObject(*townEditor, "Building01");
  ASSERT_NE(building, nullptr);
  // Delete is given no object: it works on the current target, so the building has to be made the
  // target first.
  townEditor->SetTargetProp(building);
  townEditor->Delete(true);
  townEditor->Save();
  // The save request must have gone out and its reply settled before the scene changes, or the
  // town could be left with the save unfinished.
  ASSERT_TRUE(FramesUntilReply([&] { return backend.LastRequest("Space/SetTown").has_value(); }));
  ASSERT_TRUE(FramesUntilRepliesSettle());

  // The detour makes the town be built anew. The first editor belongs to the old scene, so the
  // pointer is fetched again before use.
  Enter(DownTownScene::kSceneName);
  Enter(MiboTownScene::kSceneName);
  townEditor = MiboTownEditor::Instance();
  ASSERT_TRUE(FramesUntilReply([&] { return townEditor->LoadedTownData().has_value(); }));
  const EditableObject* back = townEditor->GetPlacedObject(31);
  ASSERT_NE(back, nullptr) << "the prop came back from the town file";
  EXPECT_EQ(back->PropData().BlueprintPath, kLamp);
  EXPECT_LT(Engine::Vector3::Distance(back->transform()->position(), at), 0.01f);
  // A removal does not take the building off the default list: it is still found by name, but
  // switched off. Building02 is the counter-check that the load switched off no more than was
  // removed.
  const EditableObject* removed = DefaultObject(*townEditor, "Building01");
  ASSERT_NE(removed, nullptr);
  EXPECT_FALSE(removed->gameObject()->activeSelf()) << "the removed building stays removed";
  const EditableObject* other = DefaultObject(*townEditor, "Building02");
  ASSERT_NE(other, nullptr);
  EXPECT_TRUE(other->gameObject()->activeSelf());
}

TEST_F(MiboTownSceneTest, ATownTheBackendHasNotGotIsCreatedWithItsDefaultObjectsStanding) {
  ASSERT_NO_FATAL_FAILURE(SignIn());
  backend.ClearScripts();
  // Scripted after ClearScripts, which would otherwise drop it. This refusal is what should make
  // the client send CreateTown.
  backend.Script("Space/GetTown", Reply::Envelope(10601, "no town"));
  Enter(MiboTownScene::kSceneName);
  ASSERT_TRUE(FramesUntilReply([&] { return backend.LastRequest("Space/CreateTown").has_value(); }));
  ASSERT_TRUE(FramesUntilRepliesSettle());
  // Parses what the editor would save now, not the request that was sent, so the check is on the
  // live state of the default buildings.
  Engine::Result<MiboTownData> saved = MiboTownData::Parse(*MiboTownEditor::Instance()->GetSaveData().SaveData);
  ASSERT_TRUE(saved) << saved.status().ToString();
  ASSERT_TRUE(saved->MovableBuildings && !saved->MovableBuildings->empty());
  for (const PlacedObjectData& building : *saved->MovableBuildings)
    EXPECT_EQ(building.IsExist, "Y") << building.CustomName.value_or("") << ": a first save keeps it";
}

// The owner alone in the own town, at the like object the town ships, against the dev backend's likes.
TEST_F(MiboTownSceneTest, AtTheLikeObjectTheOwnerSeesTheLikesAndPicksAKindTheNextEntryShows) {
  ASSERT_NO_FATAL_FAILURE(SignIn());
  backend.ClearScripts();
  client->SetIsFinishIntro(true);
  client->CameraController()->ChangeCameraState(CameraController::CameraState::Quarter);
  Enter(MiboTownScene::kSceneName);
  ASSERT_TRUE(FramesUntilReply([] { return MiboTown::Instance()->interestValue.has_value(); }));
  ASSERT_TRUE(FramesUntilRepliesSettle());
  // Looks the object up afresh at each call, because the town is rebuilt later in the test and old
  // pointers would not belong to the new one. Without the object the list is empty.
  const auto kinds = [] {
    Engine::GameObject* spot = Engine::GameObject::Find("InterestObject");
    return spot ? InterestObjectBlueprints::KindObjects(*spot) : std::vector<Engine::GameObject*>{};
  };
  // Gives the index of the one figure shown, -1 for none and -2 for several. With figures 0 and 3
  // both active, shown goes from -1 to 0 and then to -2, so an old figure left standing cannot
  // pass unnoticed.
  const auto shownKind = [&kinds] {
    int shown = -1;
    const auto objects = kinds();
    for (std::size_t i = 0; i < objects.size(); ++i)
      if (objects[i]->activeInHierarchy()) shown = shown == -1 ? static_cast<int>(i) : -2;
    return shown;
  };
  ASSERT_EQ(kinds().size(), 9u) << "the layout places the like object with a figure per kind";
  EXPECT_EQ(shownKind(), 0) << "a town that never chose shows the None kind";

  TownInteractionBtnGroup* row = TownInteractionBtnGroup::Instance();
  ASSERT_TRUE(row && row->_interestBtn);
  EXPECT_FALSE(row->_interestBtn->gameObject()->activeSelf()) << "away from the like object";
  const Engine::Vector3 spot = Engine::GameObject::Find("InterestObject")->transform()->position();
  // Puts the player 2 units short of the object along z. The button was checked as hidden just
  // before, so its showing now comes from the approach.
  client->Player()->playerController->MovePosition(spot - Engine::Vector3(0, 0, 2), Engine::Quaternion::identity(), false);
  ASSERT_TRUE(engine.FramesUntil([&] { return row->_interestBtn->gameObject()->activeInHierarchy(); }, 20));
  ASSERT_TRUE(Engine::UIDriver::Click(row->_interestBtn->Btn()->gameObject()));

  auto* likes = Engine::FindObjectOfType<InterestUI>();
  ASSERT_NE(likes, nullptr);
  ASSERT_TRUE(FramesUntilReply([&] { return backend.LastRequest("Space/GetInterestButtonCount").has_value(); }));
  ASSERT_TRUE(FramesUntilRepliesSettle());
  ASSERT_TRUE(likes->viewUI->gameObject()->activeInHierarchy()) << "the owner's view of the likes";
  EXPECT_TRUE(likes->viewUI->zeroUserText->activeSelf()) << "nobody has liked the town yet";
  EXPECT_EQ(likes->viewUI->countText->text(), "0");

  ASSERT_TRUE(Engine::UIDriver::Click(likes->viewUI->changeButton->gameObject()));
  engine.Frames(2);  // the picker's buttons are wired on its first frame
  InterestSelectUI& picker = *likes->selectUI;
  ASSERT_TRUE(picker.gameObject()->activeInHierarchy());
  auto toggles = picker.contentsArea->GetComponentsInChildren<Engine::Toggle>(true);
  ASSERT_EQ(toggles.size(), 9u);
  // Toggle 3 goes with figure 3. The figure is checked before the select button is clicked, which
  // pins down the preview, and again after the save.
  toggles[3]->SetIsOn(true);
  EXPECT_EQ(shownKind(), 3) << "the picked kind previews on the town's object";
  ASSERT_TRUE(Engine::UIDriver::Click(picker.selectButton->gameObject()));
  ASSERT_TRUE(FramesUntilReply([&] { return backend.LastRequest("Space/SetInterestButton").has_value(); }));
  ASSERT_TRUE(FramesUntilRepliesSettle());
  EXPECT_FALSE(picker.gameObject()->activeInHierarchy());
  EXPECT_EQ(shownKind(), 3);

  Enter(DownTownScene::kSceneName);
  Enter(MiboTownScene::kSceneName);
  // Until the new town has its stored value, interestValue is empty and must not be read. The kind
  // is then checked twice: as the code the backend kept and as the figure on the rebuilt object.
  ASSERT_TRUE(FramesUntilReply([] { return MiboTown::Instance()->interestValue.has_value(); }));
  ASSERT_TRUE(FramesUntilRepliesSettle());
  EXPECT_EQ(MiboTown::Instance()->interestValue->interestButtonTypeCode, "6504");
  EXPECT_EQ(shownKind(), 3) << "the backend kept the kind and the new town shows it";
}

}  // namespace
}  // namespace Plimora::Testing
