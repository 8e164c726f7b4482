/*
 * Runs the whole bundle download against a local backend that serves five small bundle files. The
 * fixture builds the files, derives a matching resource list from them and drives LoadAssetBundles
 * frame by frame while counting its events. Each test then disturbs one part, such as an answer,
 * an address, a list field or the total, and checks what was stored, what was requested and which
 * event was raised. A readme inside each bundle shows which file really loaded.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/AssetBundleTesting.h"
#include "engine/assets/AssetPath.h"
#include "engine/assets/BundleCache.h"
#include "engine/assets/BundleFile.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Crc32.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "plimora/backend/BackendTesting.h"
#include "plimora/core/ResourceManager.h"

namespace Plimora {
namespace {

using Network::BackendTest;
using Plimora::Dev::Reply;

// Makes the end of a routine visible to the test: the flag is set only after the inner routine has
// finished, whether its download succeeded or not. The flag must outlive the wait.
Engine::Routine AwaitThen(Engine::Routine routine, bool* done) {
  co_await routine;
  *done = true;
}

// The dev backend with its default profile serves the resource list and, under "files/bundles/",
// five real bundle files made here; the list's sizes and CRCs follow the served files.
class ResourceManagerDownloadTest : public BackendTest {
 protected:
  // The base set-up runs first because the backend is used right after it. Files are made in the
  // order of the name list, so files[i] is the bundle of type i, which List and the tests rely on.
  void SetUp() override {
    BackendTest::SetUp();
    backend.ServeFiles("files/bundles/", served.path());
    for (std::size_t i = 0; i < 5; ++i) {
      const std::string name(BundleUtility::AllAssetBundleFileNames[i]);
      files.push_back(BundleFile(name, "the " + name + " bundle"));
      Engine::TestTempFolder::Write(served.path() / name, Text(files.back()));
    }
  }
  // Builds a bundle holding one text asset. Its key has to equal what GetKey makes of
  // FolderOf(type) + "Texts/Readme" and ".txt", or Readme() would not find it.
  static Engine::Bytes BundleFile(const std::string& name, const std::string& text) {
    const auto type = static_cast<BundleTypes>(Index(name));
    const std::string key = "assets/plimoraresources/" + std::string(BundleUtility::KeyFolder(type)) + "/bundle/" +
                            Engine::AssetPath::Key(FolderOf(type)) + "texts/readme.txt";
    Engine::BundleFile::Contents contents{name, {{key, Engine::AssetKind::Text, Engine::Bytes(text.begin(), text.end())}},
                                          {}, {}};
    return Engine::BundleFile::Write(contents);
  }
  // The path folder that selects a bundle: the readme of each bundle loads by that folder.
  static std::string FolderOf(BundleTypes type) {
    // Only Home and Town have a folder here. The empty folder for the rest makes the path
    // "Texts/Readme", which the tests read from the Default bundle.
    if (type == BundleTypes::Home) return "Blueprints/Furnitures/";
    if (type == BundleTypes::Town) return "Blueprints/MiboTown/";
    return "";
  }
  // The position in the name list doubles as the BundleTypes value, just as the download casts its
  // index. The name must be in the list; an unknown one would give 5, which is no bundle.
  static std::size_t Index(const std::string& name) {
    const auto& names = BundleUtility::AllAssetBundleFileNames;
    return std::size_t(std::find(names.begin(), names.end(), name) - names.begin());
  }
  static std::string Text(const Engine::Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }
  // Counts requests that reached the backend, so a bundle taken from the cache adds nothing.
  std::size_t Fetches(std::size_t i) const {
    return backend.Requests("files/bundles/" + std::string(BundleUtility::AllAssetBundleFileNames[i])).size();
  }

  // The list the version service would give, with paths, total and CRCs as the test wants them.
  nlohmann::ordered_json List(std::vector<std::string> paths, std::string total = {}) const {
    // Takes at most five paths, since paths[i] is paired with files[i]. An empty total stands for
    // the true sum of the sizes.
    nlohmann::ordered_json list = {{"releaseVersionNo", 1}, {"majorVersionNo", 0}, {"minorVersionNo", 0}};
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < paths.size(); ++i) {
      // The CRC goes out as a number and the size as decimal text, so both forms the reader
      // accepts are used.
      list["assetList"].push_back({{"resourceAssetFilePath", paths[i]},
                                   {"resourceAssetVersionNo", 1},
                                   {"resourceAssetHashContent", Engine::Crc32::Of(files[i])},
                                   {"resourceAssetFileSize", std::to_string(files[i].size())}});
      sum += files[i].size();
    }
    list["totalResourceAssetFileSize"] = total.empty() ? std::to_string(sum) : total;
    return list;
  }
  // Relative paths, which the service joins to the backend's base address.
  static std::vector<std::string> ServedPaths() {
    std::vector<std::string> paths;
    for (std::string_view name : BundleUtility::AllAssetBundleFileNames) paths.push_back("files/bundles/" + std::string(name));
    return paths;
  }
  void ScriptList(const nlohmann::ordered_json& list) {
    backend.Script("Version/GetVersionResource", Reply::Envelope(200, "success", list));
  }

  ResourceManager& Resources() { return *ResourceManager::Instance(); }

  // Runs LoadAssetBundles to its end, counting the events it raised.
  void Download() {
    // Counters restart with each call, so a test that downloads twice sees only the events of the
    // latest run.
    started = failedList = failedDownload = 0;
    Resources().OnStartFetchAssetBundles.Add([this] { ++started; });
    Resources().OnFailLoadAssetBundles.Add([this] { ++failedList; });
    Resources().OnFailDownloadBundles.Add([this] { ++failedDownload; });
    bool done = false;
    // The service itself runs the routine; TickUntil then advances the engine until the flag is
    // set.
    Resources().StartCoroutine(AwaitThen(Resources().LoadAssetBundles(), &done));
    ASSERT_TRUE(TickUntil([&] { return done; }));
    // Without clearing, a second Download() on the same service would count each event twice.
    Resources().OnStartFetchAssetBundles.Clear();
    Resources().OnFailLoadAssetBundles.Clear();
    Resources().OnFailDownloadBundles.Clear();
  }
  static std::string Readme(BundleTypes type) {
    // A missing bundle or asset becomes "(none)", so a failed load shows up as a plain text
    // mismatch.
    auto text = ResourceManager::Load<Engine::TextAsset>(FolderOf(type) + "Texts/Readme", ".txt");
    return text ? std::string(text->text()) : std::string("(none)");
  }

  Engine::TestTempFolder served;
  // The exact bytes served, kept so that List can compute sizes and CRCs from them.
  std::vector<Engine::Bytes> files;
  int started = 0, failedList = 0, failedDownload = 0;
};

TEST_F(ResourceManagerDownloadTest, DownloadsTheFiveBundlesAndAfterARestartTakesThemFromTheCache) {
  Download();
  EXPECT_EQ(started, 1);
  EXPECT_EQ(failedDownload + failedList, 0);
  EXPECT_EQ(Resources().FinishedDownLoadCnt(), 5);
  EXPECT_TRUE(Resources().HasAllBundles());
  EXPECT_EQ(Readme(BundleTypes::Default), "the resources_default bundle");
  EXPECT_EQ(Readme(BundleTypes::Home), "the resources_home bundle");
  EXPECT_EQ(Readme(BundleTypes::Town), "the resources_town bundle");
  const auto sent = backend.LastRequest("Version/GetVersionResource");
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->Field("appTypeCode"), "1501");
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(Fetches(i), 1u);
    EXPECT_FALSE(backend.LastRequest("files/bundles/" + std::string(BundleUtility::AllAssetBundleFileNames[i]))
                     ->Header("Authorization"))
        << "bundles go without the bearer header";
  }
  EXPECT_GT(Resources().DownloadProgress(), 0);
  EXPECT_LE(Resources().DownloadProgress(), 1);

  // HasAllBundles() is now true, so the routine ends before it requests the list, and the start
  // event stays unraised.
  Download();
  EXPECT_EQ(started, 0) << "all five are in: nothing to do";

  // A restart: the service and its bundles are gone, the cache in the data folder stays.
  ResourceManager::CleanUpInstance();
  engine.Frames(1);
  // Makes sure no bundle is still in memory; otherwise the second download would not prove that
  // the cache was used.
  ASSERT_TRUE(Engine::AssetBundle::GetAllLoadedAssetBundles().empty());
  Download();
  EXPECT_EQ(Resources().FinishedDownLoadCnt(), 5);
  EXPECT_EQ(Readme(BundleTypes::Default), "the resources_default bundle");
  // Still one request each, the one from the first download.
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(Fetches(i), 1u) << "from the cache";
}

TEST_F(ResourceManagerDownloadTest, ADownloadThatStoppedHalfWayIsTakenUpAgain) {
  // This bundle has index 2, so indexes 0 and 1 are stored before the failure and index 3 is never
  // reached.
  backend.Script("files/bundles/resources_default", Reply::HttpError(500, 500, "down"));
  Download();
  EXPECT_EQ(failedDownload, 1);
  EXPECT_EQ(Resources().FinishedDownLoadCnt(), 2) << "base and scenes stay stored";
  EXPECT_TRUE(Resources().IsLoaded());
  EXPECT_EQ(Fetches(3), 0u) << "one after another: the rest never started";

  backend.ClearScripts();
  Download();
  // Two stored bundles satisfy IsLoaded() but not HasAllBundles(), so the list is requested again
  // and the start event is raised.
  EXPECT_EQ(started, 1) << "the scenes bundle alone does not count as loaded";
  EXPECT_EQ(failedDownload, 0);
  // The count restarts at 0 with each fetch and rises again for bundles already stored, so it ends
  // at 5 and not at 7.
  EXPECT_EQ(Resources().FinishedDownLoadCnt(), 5);
  EXPECT_EQ(Readme(BundleTypes::Home), "the resources_home bundle");
  // The second run goes through all five entries, yet the first bundle comes from the cache. The
  // failed one was requested twice: once for the error, once for the good file.
  EXPECT_EQ(Fetches(0), 1u);
  EXPECT_EQ(Fetches(2), 2u);
}

TEST_F(ResourceManagerDownloadTest, ADamagedOrSwappedBundleIsRefusedAndNotCached) {
  Engine::Bytes damaged = files[2];
  // XOR with a non-zero value is certain to change the byte while the length stays the same, so
  // the size alone cannot give the damage away.
  damaged[damaged.size() / 2] ^= 0x5a;
  const struct {
    const char* name;
    Engine::Bytes served;
  } cases[] = {
      {"a byte changed on the way", damaged},
      // Well-formed in itself: only the listed CRC tells it from the file the list names.
      {"another valid file", BundleFile("resources_default", "not the listed one")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts with a new service, so a bundle stored by the case before cannot satisfy
    // this one.
    ResourceManager::CleanUpInstance();
    engine.Frames(1);
    backend.Script("files/bundles/resources_default", Reply::Raw(Text(c.served), "application/octet-stream"));
    Engine::LogCapture log;
    Download();
    EXPECT_EQ(failedDownload, 1);
    EXPECT_EQ(Resources().FinishedDownLoadCnt(), 2);
    EXPECT_EQ(Readme(BundleTypes::Default), "(none)");
    // Looked up by the full address and version 1. A cached bad file could otherwise be offered
    // again on the next attempt.
    EXPECT_FALSE(Engine::BundleCache::IsCached(backend.BaseUrl() + "files/bundles/resources_default", 1));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "resources_default"));
  }
}

TEST_F(ResourceManagerDownloadTest, AddressesThatLeaveTheBaseOrUsePlainHttpAreRefusedUnsent) {
  struct Case {
    const char* name;
    std::string path;
    const char* logged;
  };
  // The rows stop at different checks: the first at the path join, the second at the search for
  // "%", "?" and "#" before it. The last two begin with "http", count as absolute addresses and
  // are stopped by the transport check.
  const Case cases[] = {
      {"climbs out", "files/../../etc/base", "refused"},
      {"escaped climb", "files/%2e%2e/base", "odd characters"},
      {"plain http elsewhere", "http://203.0.113.9/bundles/base", "refused"},
      {"another scheme", "httpx://example.com/base", "refused"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> paths = ServedPaths();
    // Only the first entry is replaced. The loop ends at its refusal, so nothing is stored and the
    // valid second entry is not requested.
    paths[0] = c.path;
    ScriptList(List(paths));
    // Drops requests recorded for earlier rows, so the counts below belong to this row.
    backend.ClearRecorded();
    Engine::LogCapture log;
    Download();
    EXPECT_EQ(failedDownload, 1);
    EXPECT_EQ(Resources().FinishedDownLoadCnt(), 0);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, c.logged));
    EXPECT_TRUE(backend.Requests("etc/base").empty());
    EXPECT_EQ(Fetches(1), 0u);
  }
}

TEST_F(ResourceManagerDownloadTest, AListThatCannotBeCheckedIsRefused) {
  struct Case {
    const char* name;
    std::function<void(nlohmann::ordered_json&)> edit;
  };
  // Every row starts from a valid list and spoils one thing. The bad entry may be a late one, such
  // as index 3, and still no file is requested, because the whole list is read before the first
  // download.
  const Case cases[] = {
      {"four entries", [](auto& list) { list["assetList"].erase(4); }},
      {"no CRC", [](auto& list) { list["assetList"][3]["resourceAssetHashContent"] = 0; }},
      {"negative version", [](auto& list) { list["assetList"][1]["resourceAssetVersionNo"] = -1; }},
      {"size not a number", [](auto& list) { list["assetList"][0]["resourceAssetFileSize"] = "12kB"; }},
      {"no total", [](auto& list) { list.erase("totalResourceAssetFileSize"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    nlohmann::ordered_json list = List(ServedPaths());
    c.edit(list);
    ScriptList(list);
    Download();
    // The start event is raised once a list has arrived, before its entries are checked, so it
    // comes ahead of the failure.
    EXPECT_EQ(started, 1);
    EXPECT_EQ(failedDownload, 1);
    EXPECT_EQ(Resources().FinishedDownLoadCnt(), 0);
    EXPECT_EQ(Fetches(0), 0u);
  }
}

TEST_F(ResourceManagerDownloadTest, ProgressStaysWithinItsRangeWhateverTotalIsListed) {
  // Both totals are smaller than the files really are: a plain quotient would divide by zero for
  // the first and exceed 1 for the second.
  for (const char* total : {"0", "10"}) {
    SCOPED_TRACE(total);
    ResourceManager::CleanUpInstance();
    engine.Frames(1);
    // With the cache left full, the second total would be tried on bundles that need no transfer.
    ASSERT_TRUE(Engine::BundleCache::Clear().ok());
    ScriptList(List(ServedPaths(), total));
    Download();
    // The wrong total affects only the progress; each bundle is still checked by its own CRC, and
    // all five are stored.
    EXPECT_EQ(Resources().FinishedDownLoadCnt(), 5);
    EXPECT_TRUE(std::isfinite(Resources().DownloadProgress()));
    EXPECT_GT(Resources().DownloadProgress(), 0);
    EXPECT_LE(Resources().DownloadProgress(), 1);
  }
}

}  // namespace
}  // namespace Plimora
