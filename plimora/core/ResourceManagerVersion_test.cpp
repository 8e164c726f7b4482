#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "plimora/backend/BackendTesting.h"
#include "plimora/core/ResourceManager.h"

namespace Plimora {
namespace {

using Network::BackendTest;
using Plimora::Dev::Reply;

Engine::Routine AwaitVersionThen(Engine::Routine routine, bool* done) {
  co_await routine;
  *done = true;
}

// The version service of the dev backend's default profile (newest version 1.0.0).
class ResourceManagerVersionTest : public BackendTest {
 protected:
  void TearDown() override {
    Engine::Application::SetVersion("1.0.0");
    BackendTest::TearDown();
  }
  ResourceManager& Resources() { return *ResourceManager::Instance(); }
  static nlohmann::ordered_json ListWithCrcs(const std::vector<std::uint32_t>& crcs) {
    nlohmann::ordered_json list = {{"totalResourceAssetFileSize", "123456789012"}};
    for (std::uint32_t crc : crcs)
      list["assetList"].push_back({{"resourceAssetFilePath", "files/bundles/x"},
                                   {"resourceAssetVersionNo", 1},
                                   {"resourceAssetHashContent", crc},
                                   {"resourceAssetFileSize", "1"}});
    return list;
  }
};

TEST_F(ResourceManagerVersionTest, TheNewestVersionComesFromTheVersionService) {
  bool done = false;
  Resources().StartCoroutine(AwaitVersionThen(Resources().AssignNewestResourceVersionRoutine(), &done));
  ASSERT_TRUE(TickUntil([&] { return done; }));
  EXPECT_EQ(Resources().NewestVersion(), "1.0.0");
  const auto sent = backend.LastRequest("Version/GetNewestVersionResource");
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->form, (Plimora::Dev::NameValues{{"appTypeCode", "1501"}}));
  EXPECT_FALSE(Resources().Assets().is_null());

  // A failed request leaves what was known and tells the download screen.
  int failed = 0;
  Resources().OnFailLoadAssetBundles.Add([&] { ++failed; });
  backend.Script("Version/GetNewestVersionResource", Reply::HttpError(500, 500, "down"));
  done = false;
  Resources().StartCoroutine(AwaitVersionThen(Resources().AssignNewestResourceVersionRoutine(), &done));
  ASSERT_TRUE(TickUntil([&] { return done; }));
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(Resources().NewestVersion(), "1.0.0");
}

TEST_F(ResourceManagerVersionTest, TheRunningVersionPicksTheListRequest) {
  using Plimora::Dev::NameValues;
  struct Case {
    const char* running;
    const char* path;
    NameValues form;
  };
  const Case cases[] = {
      {"1.2.3", "Version/GetVersionResource",
       {{"releaseVersionNo", "1"}, {"majorVersionNo", "2"}, {"minorVersionNo", "3"}, {"appTypeCode", "1501"}}},
      {"1.2", "Version/GetNewestVersionResource", {{"appTypeCode", "1501"}}},
      {"1.2.3.4", "Version/GetVersionResource",
       {{"releaseVersionNo", "1"}, {"majorVersionNo", "2"}, {"minorVersionNo", "3.4"}, {"appTypeCode", "1501"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.running);
    Engine::Application::SetVersion(c.running);
    backend.ClearRecorded();
    std::optional<std::uint64_t> size;
    int failed = 0;
    auto handle = Resources().OnFailLoadAssetBundles.Add([&] { ++failed; });
    Resources().StartGetResouceSizeRoutine([&](std::uint64_t total) { size = total; });
    ASSERT_TRUE(TickUntil([&] { return size || failed; }));
    Resources().OnFailLoadAssetBundles.Remove(handle);
    const auto sent = backend.LastRequest(c.path);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->form, c.form);
  }
}

TEST_F(ResourceManagerVersionTest, TheHashTextJoinsTheListedCrcsAndTheSizeIsTheListedTotal) {
  backend.Script("Version/GetVersionResource", Reply::Envelope(200, "success", ListWithCrcs({5, 17, 300, 4, 62})));
  std::optional<std::string> hash;
  std::optional<std::uint64_t> size;
  Resources().StartGetResouceVersionRoutine([&](const std::string& text) { hash = text; });
  Resources().StartGetResouceSizeRoutine([&](std::uint64_t total) { size = total; });
  ASSERT_TRUE(TickUntil([&] { return hash && size; }));
  EXPECT_EQ(*hash, "517300462");
  EXPECT_EQ(*size, 123456789012u);
}

TEST_F(ResourceManagerVersionTest, NoListMeansNoCallbackButTheFailureEvent) {
  backend.Script("Version/GetVersionResource", Reply::HttpError(500, 500, "down"));
  int failed = 0, called = 0;
  Resources().OnFailLoadAssetBundles.Add([&] { ++failed; });
  Resources().StartGetResouceVersionRoutine([&](const std::string&) { ++called; });
  Resources().StartGetResouceSizeRoutine([&](std::uint64_t) { ++called; });
  ASSERT_TRUE(TickUntil([&] { return failed == 2; }));
  engine.Frames(3);
  EXPECT_EQ(called, 0);
  EXPECT_TRUE(Resources().Assets().is_null());
}

}  // namespace
}  // namespace Plimora
