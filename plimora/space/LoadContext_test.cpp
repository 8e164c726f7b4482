/*
 * Checks the order and number of a load's callbacks. One test writes small model and point files,
 * describes them in a scene file, runs UtilIO::Load and compares the recorded event names; the
 * other drives a bare LoadContext by hand, with no files or scene. In the first, WriteSpace has to
 * run before Load, which names the XRSpace.json written there.
 */
#include "plimora/space/LoadContext.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "plimora/space/SceneFile.h"
#include "plimora/space/SpaceTesting.h"
#include "plimora/space/UtilIO.h"

namespace ZARARezaz {
namespace {

// Models and point sets load while the space is built; OnLoad waits for the build and fires once,
// with or without a progress callback, whether the items load or fail.
class LoadContextTest : public Testing::SpaceTest {
 protected:
  void SetUp() override {
    SpaceTest::SetUp();
    dir = Dir("Home");
    WriteFile(dir / "res/chair.obj", "o Seat\nv 1 0 0\nv 3 0 0\nv 2 1 0\nf 1 2 3\n");
    // This file and bad.csv make items fail: one holds no OBJ data, the other has a word where a
    // number belongs.
    WriteFile(dir / "res/broken.obj", "no model here");
    WriteFile(dir / "res/points.csv", "A,1,2,3\nB,4,5,6\n");
    WriteFile(dir / "res/bad.csv", "A,one,2,3\n");
  }

  void WriteSpace(const std::vector<std::pair<std::string, std::string>>& items) {
    XRSpace space("Home");
    auto layer = std::make_shared<SpaceLayer>();
    for (const auto& [kind, file] : items) {
      if (kind == "model") {
        auto model = std::make_shared<Model>(file);
        model->data = std::make_shared<ResourceData>(true, file);
        model->modelData = std::make_shared<ModelData>(false, true);
        layer->states.push_back(model);
      } else {
        auto points = std::make_shared<NumPoint>(file);
        points->data = std::make_shared<ResourceData>(true, file);
        points->numPointData = std::make_shared<NumPointData>(false, true, 1, Engine::Color(), Engine::Color());
        layer->states.push_back(points);
      }
    }
    space.multi = std::make_shared<MultiLayeredSpace>();
    space.multi->active = true;
    space.multi->spaceLayers = {layer};
    WriteFile(dir / "XRSpace.json", SceneFile::ToJson(space));
  }

  std::vector<std::string> Load(bool withProgress) {
    std::vector<std::string> events;
    // The callbacks hold `events` by reference, so they must not run after Load returns; `what` is
    // copied because the factory's argument is gone by the time they fire.
    auto record = [&events](std::string what) { return [&events, what](LoadContext&) { events.push_back(what); }; };
    auto context = std::make_shared<LoadContext>(dir.string(), "", "XRSpace.json", Engine::GameObject::Create("Parent"),
                                                 LoadType::VR, std::nullopt, record("built"),
                                                 withProgress ? LoadContext::Callback(record("item")) : nullptr,
                                                 record("loaded"));
    EXPECT_TRUE(UtilIO::Load(context));
    engine.Frames(2);
    // Zero shows that the queued items were counted down, also when no progress callback was
    // given.
    EXPECT_EQ(context->progressCount, 0);
    return events;
  }

  std::filesystem::path dir;
};

TEST_F(LoadContextTest, OnLoadFiresOnceAfterTheBuildWhenEveryItemHasEnded) {
  using Items = std::vector<std::pair<std::string, std::string>>;
  using Events = std::vector<std::string>;
  // `events` is the exact expected order. A model and a point set both report during the build,
  // giving item, item, built, loaded; without a progress callback an item ends unseen, leaving
  // built, loaded.
  struct Case {
    const char* name;
    Items items;
    bool withProgress;
    Events events;
  } cases[] = {
      {"nothing queued", {}, false, {"built", "loaded"}},
      {"a model without a progress callback", {{"model", "chair.obj"}}, false, {"built", "loaded"}},
      {"a model and a point set", {{"model", "chair.obj"}, {"points", "points.csv"}}, true,
       {"item", "item", "built", "loaded"}},
      {"a model that fails", {{"model", "broken.obj"}}, true, {"item", "built", "loaded"}},
      {"a point set that fails", {{"points", "bad.csv"}, {"model", "chair.obj"}}, true,
       {"item", "item", "built", "loaded"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteSpace(c.items);
    Engine::LogCapture log;
    EXPECT_EQ(Load(c.withProgress), c.events);
    // Holds for broken.obj too: a failed import is logged through OnError, whose text does not
    // contain this name.
    EXPECT_EQ(log.Contains(Engine::LogType::Error, "ModelLoader"), false);
  }
}

TEST_F(LoadContextTest, ACheckerReportsOnlyThroughItsContext) {
  LoadContext context("", "", "", nullptr, LoadType::VR, std::nullopt, nullptr, nullptr, nullptr);
  int loads = 0;
  context.OnLoad = [&](LoadContext&) { ++loads; };
  context.AddPending();
  context.TryOnLoad(context);
  context.MarkBuilt();
  context.TryOnLoad(context);
  // Neither attempt fired: the first came before MarkBuilt, the second with one item still
  // pending.
  EXPECT_EQ(loads, 0);
  // This report brings the count from 1 to 0 and fires OnLoad; the next takes it to -1, and
  // loadFired_ keeps OnLoad from firing again.
  context.ReportFinished();
  context.ReportFinished();
  EXPECT_EQ(loads, 1);
  EXPECT_TRUE(context.loadFired());
}

}  // namespace
}  // namespace ZARARezaz
