/*
 * Drives the builder through whole space loads: a space is written as JSON, loaded through UtilIO,
 * and its bundles are fetched from a local backend that records the requests. The fixture serves
 * two small bundles and counts progress and load reports, so the tests can compare clones, fetches
 * and reports with what the space file asked for. The last test leaves the load out and fills a
 * builder by hand.
 */
#include "plimora/space/AssetBundleStructureBuilder.h"

#include <gtest/gtest.h>

#include "apps/devbackend/DevBackend.h"
#include "engine/core/Log.h"
#include "plimora/space/AssetBundleManager.h"
#include "plimora/space/AssetBundleStructure.h"
#include "plimora/space/LoadContext.h"
#include "plimora/space/SceneFile.h"
#include "plimora/space/SpaceLayerStructure.h"
#include "plimora/space/SpaceTesting.h"
#include "plimora/space/UtilIO.h"

namespace ZARARezaz {
namespace {

// The tests fill this by position: {"Chair1", "a/b1", "chair", 23} is the name, the bundle, the
// asset and the version, so the field order matters.
struct Placed {
  std::string name, bundle, asset;
  std::int32_t version;
};

// Bundles served by the dev backend on loopback under "files/space/". The addresses "a/b1" with
// version 23 and "a/b12" with version 3 are the pair that a key of address and version run together
// would take for one bundle.
class AssetBundleStructureBuilderTest : public Testing::SpaceTest {
 protected:
  void SetUp() override {
    SpaceTest::SetUp();
    // The chair template already carries an AssetBundleStructure and the lamp does not, so the
    // clones go through both branches of CreateClone: the component reused and the component
    // added.
    Engine::Blueprints::Register("Blueprints/Test/Chair", [](Engine::GameObject& root) {
      root.AddComponent<AssetBundleStructure>();
      Engine::GameObject::Create("Seat", root.transform());
    });
    Engine::Blueprints::Register("Blueprints/Test/Lamp", [](Engine::GameObject& root) {
      Engine::GameObject::Create("Bulb", root.transform());
    });
    ServeBundle("a/b1", "b1", {{"chair", "Blueprints/Test/Chair"}});
    ServeBundle("a/b12", "b12", {{"lamp", "Blueprints/Test/Lamp"}});
    ASSERT_TRUE(backend.LoadProfile(Plimora::Dev::DevBackend::DefaultProfileFolder()));
    backend.ServeFiles("files/space/", served.path());
    ASSERT_TRUE(backend.Start());
    // The base that bundle names are appended to: "a/b1" is fetched from, and cached under,
    // assetDir + "/a/b1".
    assetDir = backend.BaseUrl() + "files/space";
    dir = Dir("Home");
  }

  void ServeBundle(const std::string& file, const std::string& name, std::vector<Engine::BundleBlueprint> blueprints) {
    const Engine::Bytes bytes = Engine::BundleFile::Write({name, {}, std::move(blueprints), {}});
    WriteFile(served.path() / file, std::string(bytes.begin(), bytes.end()));
  }

  // Leaves the record's path unset; the first test expects the load to fill it with assetDir.
  static std::shared_ptr<AssetBundleData> Data(const Placed& placed) {
    auto data = std::make_shared<AssetBundleData>();
    data->bundle = placed.bundle;
    data->asset = placed.asset;
    data->version = placed.version;
    return data;
  }

  // A layer holding the states and a group holding the geometries.
  void WriteSpace(const std::vector<Placed>& states, const std::vector<Placed>& geometries) {
    XRSpace space("Home");
    auto layer = std::make_shared<SpaceLayer>();
    layer->name = "Layer";
    for (const Placed& placed : states) {
      auto state = std::make_shared<AssetBundleState>(placed.name);
      state->data = Data(placed);
      // A position other than zero, so that a clone left unplaced would show. Geometries keep the
      // default placement.
      state->transform->localPosition = Engine::Vector3(1, 2, 3);
      layer->states.push_back(state);
    }
    auto group = std::make_shared<Group>();
    group->name = "Group";
    for (const Placed& placed : geometries) {
      auto geometry = std::make_shared<AssetBundleGeomery>(placed.name);
      geometry->data = Data(placed);
      group->geometries.push_back(geometry);
    }
    // The group is reached through a cell of the primal space and the layer through the
    // multi-layered space, so one file gives the builder both kinds of parent.
    auto cell = std::make_shared<CellSpace>();
    cell->groups = {group};
    space.primal = std::make_shared<PrimalSpace>();
    space.primal->cellSpaces = {cell};
    space.multi = std::make_shared<MultiLayeredSpace>();
    space.multi->active = true;
    space.multi->spaceLayers = {layer};
    WriteFile(dir / "XRSpace.json", SceneFile::ToJson(space));
  }

  // Loads the space and ticks until it reports loaded.
  Engine::GameObject* Load() {
    // Both counters start again with each load, so a test that loads twice sees the numbers of the
    // last load alone.
    progress = loads = 0;
    Engine::GameObject* parent = Engine::GameObject::Create("Parent");
    auto context = std::make_shared<LoadContext>(
        dir.string(), assetDir, "XRSpace.json", parent, LoadType::VR, std::nullopt, nullptr,
        [this](LoadContext&) { ++progress; }, [this](LoadContext&) { ++loads; });
    EXPECT_TRUE(UtilIO::Load(context));
    // UtilIO::Load must return before the load is reported; the builders begin from Start, which
    // runs in the frames below.
    EXPECT_EQ(loads, 0);
    engine.Frames(2);
    // Each queued request raises the load's count and each report lowers it, so anything but zero
    // means a request was left unreported or reported too often.
    EXPECT_EQ(context->progressCount, 0);
    return parent->transform()->GetChild(0)->gameObject();
  }

  // Counts what reached the server, so a bundle served from the cache adds nothing.
  std::size_t Fetches(const std::string& file) const { return backend.Requests("files/space/" + file).size(); }

  Engine::TestTempFolder served;
  Plimora::Dev::DevBackend backend;
  std::string assetDir;
  std::filesystem::path dir;
  int progress = 0;
  int loads = 0;
};

TEST_F(AssetBundleStructureBuilderTest, EachBundleIsFetchedOncePerAddressAndVersionAndClonedIntoPlace) {
  WriteSpace({{"Chair1", "a/b1", "chair", 23}, {"Lamp", "a/b12", "lamp", 3}, {"Chair2", "a/b1", "chair", 23}},
             {{"WallChair", "a/b1", "chair", 23}});
  Engine::GameObject* root = Load();
  // Three states and one geometry make four requests and four progress calls, while the load as a
  // whole reports once.
  EXPECT_EQ(progress, 4);
  EXPECT_EQ(loads, 1);
  // Three of the four requests use this bundle at version 23, yet it is fetched a single time.
  EXPECT_EQ(Fetches("a/b1"), 1u);
  EXPECT_EQ(Fetches("a/b12"), 1u);

  const auto& states = root->GetComponentInChildren<SpaceLayerStructure>()->States;
  ASSERT_EQ(states.size(), 3u);
  // The layer lists its clones in the order of the space file, because the builder's queue is
  // worked from the front.
  EXPECT_EQ(states[0]->name(), "Chair1");
  EXPECT_EQ(states[1]->name(), "Lamp");
  EXPECT_EQ(states[1]->transform()->GetChild(0)->gameObject()->name(), "Bulb");
  EXPECT_EQ(states[0]->transform()->localPosition(), Engine::Vector3(1, 2, 3));
  EXPECT_EQ(states[0]->GetComponent<AssetBundleStructure>()->data->path, assetDir);

  // A later load of the same bundles is served from the cache.
  Load();
  // The bundles outlive the first load, so the count is still 1 and not 2.
  EXPECT_EQ(Fetches("a/b1"), 1u);
  EXPECT_EQ(loads, 1);
}

TEST_F(AssetBundleStructureBuilderTest, ACloneIsWrittenBackWithItsBundleObject) {
  WriteSpace({{"Chair1", "a/b1", "chair", 23}}, {});
  Engine::GameObject* root = Load();
  // Saves from the live objects and not from the records first written, so the values checked
  // below have come through the clone.
  SaveContext save(Dir("Saved").string(), root, std::nullopt, nullptr);
  ASSERT_TRUE(UtilIO::Save(save, "XRSpace"));
  const XRSpace saved = *SceneFile::FromJson(ReadFile(Dir("Saved") / "XRSpace.json"));
  ASSERT_EQ(saved.multi->spaceLayers.at(0)->states.size(), 1u);
  const auto state = std::dynamic_pointer_cast<AssetBundleState>(saved.multi->spaceLayers[0]->states[0]);
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(state->name, "Chair1");
  EXPECT_EQ(state->data->bundle, "a/b1");
  EXPECT_EQ(state->data->asset, "chair");
  EXPECT_EQ(state->data->version, 23);
  EXPECT_EQ(state->transform->localPosition, Engine::Vector3(1, 2, 3));
}

TEST_F(AssetBundleStructureBuilderTest, AFailedRequestEndsTheBatchAndTheLoadStillReportsOnce) {
  // The requests fail for different reasons: a served bundle without the asset, a bundle that is
  // not served, and an address that climbs out of its base. The first case has good requests on
  // both sides of the bad one.
  struct Case {
    const char* name;
    std::vector<Placed> states;
  } cases[] = {
      {"a missing asset", {{"Chair", "a/b1", "chair", 23}, {"Ghost", "a/b1", "ghost", 23}, {"Lamp", "a/b12", "lamp", 3}}},
      {"a missing bundle", {{"Gone", "a/none", "chair", 1}, {"Chair", "a/b1", "chair", 23}}},
      {"a bundle address that leaves its base", {{"Out", "../b1", "chair", 23}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteSpace(c.states, {});
    Engine::LogCapture log;
    Load();
    // Requests before and behind the failed one are reported as well: Chair, Ghost and Lamp give
    // 3, although Ghost is the one that fails.
    EXPECT_EQ(progress, static_cast<int>(c.states.size()));
    EXPECT_EQ(loads, 1);
    EXPECT_GT(log.Count(Engine::LogType::Error), 0);
  }
}

TEST_F(AssetBundleStructureBuilderTest, ADamagedBundleIsRefusedAndNotCached) {
  // Replaces the good bundle written by SetUp before anything in this test has asked for it.
  WriteFile(served.path() / "a/b1", "not a bundle at all");
  WriteSpace({{"Chair", "a/b1", "chair", 23}}, {});
  Engine::LogCapture log;
  Load();
  EXPECT_EQ(loads, 1);
  // The load has ended, but Keep is reached only after a successful result, so the lookup under
  // the same address and version finds nothing.
  EXPECT_EQ(AssetBundleManager::getAssetBundle(assetDir + "/a/b1", 23), nullptr);
}

TEST_F(AssetBundleStructureBuilderTest, ABuilderWithoutALoadNeverLoads) {
  Engine::GameObject* parent = Engine::GameObject::Create("Parent");
  auto* idle = parent->AddComponent<AssetBundleStructureBuilder>();
  // Put straight into the queue and not through Enqueue, so loadContext stays null and
  // setAnchoredMethod returns before any loading. The request is therefore still queued after two
  // frames.
  idle->loadParams.emplace_back("Chair", Data({"Chair", "a/b1", "chair", 23}), parent, nullptr, true);
  engine.Frames(2);
  EXPECT_EQ(idle->loadParams.size(), 1u);
  EXPECT_EQ(Fetches("a/b1"), 0u);
}

}  // namespace
}  // namespace ZARARezaz
