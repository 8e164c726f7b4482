/*
 * Drives BundleDownload against a real HTTP server on loopback and checks both what the caller
 * gets and what the server saw. Each test puts bundle files into the served folder, sends requests
 * and ticks the engine until they finish. The cache on disk carries over from one request to the
 * next within a test, so address and version decide whether a request reaches the server at all.
 * The tests cover caching, loading assets, where the token goes, refusals, recovery from a damaged
 * cached file, and cancelling.
 */
#include "engine/assets/BundleDownload.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "apps/devbackend/DevBackend.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/assets/AssetBundleTesting.h"
#include "engine/assets/BundleBuilder.h"
#include "engine/assets/BundleCache.h"
#include "engine/base/Crc32.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/TestEngine.h"
#include "engine/render/RenderTexture.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;
using Plimora::Dev::Reply;

// A dev backend on loopback serving bundle files, and a cache in a temporary folder. Replies come
// on the wall clock, so the waits tick frames against a budget of real time.
class BundleDownloadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(backend.Start());
    backend.ServeFiles("files/bundles/", served.path());
    // Points the cache into the temporary folder before any request runs, so the tests neither
    // read nor fill the default one.
    BundleCache::SetFolder(cache.path() / "BundleCache");
    base = Bundle("base", "first");
    Serve("base", base);
  }
  static Bytes Bundle(const std::string& name, const std::string& text) {
    BundleFile::Contents contents{name, {{"readme.txt", AssetKind::Text, Bytes(text.begin(), text.end())}}, {}, {}};
    return BundleFile::Write(contents);
  }
  void Serve(const std::string& name, const Bytes& bytes) {
    TestTempFolder::Write(served.path() / name, std::string(bytes.begin(), bytes.end()));
  }
  std::string Url(const std::string& name) const { return backend.BaseUrl() + "files/bundles/" + name; }
  // Counts the requests that reached the server, which is how a cache hit is told from a download.
  std::size_t Fetches(const std::string& name) const { return backend.Requests("files/bundles/" + name).size(); }

  template <class Pred>
  bool TickUntil(Pred&& condition, std::chrono::milliseconds budget = 5s) {
    const auto end = std::chrono::steady_clock::now() + budget;
    // The condition is tested before the clock, so one that already holds succeeds without a tick.
    // The sleep gives the server's reply real time to arrive between frames; a false return means
    // the budget ran out.
    while (!condition()) {
      if (std::chrono::steady_clock::now() > end) return false;
      engine.Frames(1);
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }
  void Run(BundleDownload& d) {
    d.Send();
    // A fatal assertion here returns from Run alone, not from the test that called it, so callers
    // go on to check result() themselves. After a timeout it is still InProgress.
    ASSERT_TRUE(TickUntil([&] { return d.isDone(); })) << d.url();
  }

  // Declared first, so it is built before the backend and the folders and destroyed after them.
  TestEngine engine;
  Plimora::Dev::DevBackend backend;
  TestTempFolder served, cache;
  Bytes base;
};

TEST_F(BundleDownloadTest, DownloadsOnceAndThenServesTheCachedVersion) {
  {
    BundleDownload first(Url("base"), 1, Crc32::Of(base));
    EXPECT_EQ(first.downloadProgress(), 0);
    Run(first);
    ASSERT_EQ(first.result(), WebRequestResult::Success) << first.error();
    EXPECT_FALSE(first.fromCache());
    EXPECT_EQ(first.downloadProgress(), 1);
    EXPECT_EQ(first.downloadedBytes(), base.size());
    EXPECT_EQ(first.bundle()->LoadAsset<TextAsset>("readme")->text(), "first");
    EXPECT_FALSE(backend.LastRequest("files/bundles/base")->Header("Authorization").has_value());
    // Made while first still holds its bundle: the same address and version must then give the
    // very same object, not a second copy.
    BundleDownload retry(Url("base"), 1, Crc32::Of(base));
    retry.Send();
    EXPECT_EQ(retry.bundle(), first.bundle()) << "a retry while it is loaded gives the loaded bundle";
  }
  {
    // The block above has ended, so first and retry no longer hold the bundle, and this request
    // has to succeed from the cached file. The count of 1 below shows that three requests cost one
    // download.
    BundleDownload again(Url("base"), 1, Crc32::Of(base));
    again.Send();
    EXPECT_TRUE(again.isDone()) << "a cached bundle is there at once";
    EXPECT_TRUE(again.fromCache());
    ASSERT_EQ(again.result(), WebRequestResult::Success);
    EXPECT_EQ(Fetches("base"), 1u);
  }
  const Bytes second = Bundle("base", "second");
  Serve("base", second);
  // Same address, new version: the cache has only 1.bundle, so this one downloads, and storing
  // 2.bundle drops the older file.
  BundleDownload newer(Url("base"), 2, 0);
  Run(newer);
  ASSERT_EQ(newer.result(), WebRequestResult::Success) << newer.error();
  EXPECT_EQ(newer.bundle()->LoadAsset<TextAsset>("readme")->text(), "second");
  EXPECT_EQ(Fetches("base"), 2u);
  EXPECT_TRUE(BundleCache::IsCached(Url("base"), 2));
  EXPECT_FALSE(BundleCache::IsCached(Url("base"), 1)) << "one version of an address is kept";
}

// The pieces of an animation bundle, built from a source folder as bundletool builds it, served by
// the dev backend and loaded by path and type.
TEST_F(BundleDownloadTest, AnimationAssetsAndRenderTexturesComeBackByPathAndTypeAndAreShared) {
  TestTempFolder source;
  // The files keep their mixed-case names here, while the lookups further down use the prefix with
  // the path in lower case: Anim/Idle.anim is asked for as anim/idle.anim.
  WriteFile(source.path() / "bundle.json", R"({"bundle": "motion", "prefix": "assets/plimoraresources/default/bundle/",
    "assets": [{"file": "Anim/Idle.anim"}, {"file": "Anim/Wave.anim"}, {"file": "Anim/Body.controller"},
               {"file": "Anim/Emote.overrideController"}, {"file": "Sprites/RenderTexture/NPCAnimationCapture.renderTexture"}]})");
  WriteFile(source.path() / "Anim/Idle.anim", R"({"wrapMode": "Loop", "curves": [{"path": "", "property": "localPosition.y", "keys": [[0, 0], [2, 1]]}]})");
  WriteFile(source.path() / "Anim/Wave.anim", R"({"curves": [{"path": "Arm", "property": "localRotation.x", "keys": [[0, 0], [0.5, 1]]}]})");
  WriteFile(source.path() / "Anim/Body.controller",
            R"({"layers": [{"name": "Base Layer", "states": [{"name": "Idle", "motion": "idle", "loop": true}]}]})");
  // Refers to the controller by its full path in the bundle but to the clips by bare name, so both
  // ways of naming an asset have to resolve.
  WriteFile(source.path() / "Anim/Emote.overrideController",
            R"({"controller": "assets/plimoraresources/default/bundle/anim/body.controller", "overrides": [{"original": "idle", "clip": "wave"}]})");
  WriteFile(source.path() / "Sprites/RenderTexture/NPCAnimationCapture.renderTexture",
            R"({"width": 512, "height": 256, "depth": 24, "format": "ARGB32", "wrapMode": "Clamp"})");
  auto built = BundleBuilder::BuildFromFolder(source.path());
  ASSERT_TRUE(built) << built.status().ToString();
  Serve("motion", *built);
  BundleDownload d(Url("motion"), 1, Crc32::Of(*built));
  Run(d);
  ASSERT_EQ(d.result(), WebRequestResult::Success) << d.error();
  AssetBundle& bundle = *d.bundle();

  const std::string prefix = "assets/plimoraresources/default/bundle/";
  auto idle = bundle.LoadAsset<AnimationClip>(prefix + "anim/idle.anim");
  // Found by its bare name, without folder, extension or matching case.
  auto wave = bundle.LoadAsset<AnimationClip>("Wave");
  auto body = bundle.LoadAsset<RuntimeAnimatorController>(prefix + "anim/body.controller");
  auto emote = bundle.LoadAsset<AnimatorOverrideController>(prefix + "anim/emote.overridecontroller");
  auto capture = bundle.LoadAsset<RenderTexture>(prefix + "sprites/rendertexture/npcanimationcapture.rendertexture");
  ASSERT_TRUE(idle && wave && body && emote && capture);
  // The last key of the idle curve lies at time 2, which sets the length.
  EXPECT_FLOAT_EQ(idle->length(), 2);
  // Compares pointers: the controller's state must use the same clip object that LoadAsset
  // returned, not a clip of its own with equal content.
  EXPECT_EQ(body->animationClips(), std::vector<std::shared_ptr<AnimationClip>>{idle}) << "the bundle's own clip";
  EXPECT_EQ(emote->runtimeAnimatorController(), body);
  EXPECT_EQ(emote->GetClip("idle"), wave);
  // The base controller's state plays idle; the override maps idle to wave, so the state seen
  // through the override plays wave.
  EXPECT_EQ(emote->layers()[0].states[0].motion, wave);
  EXPECT_EQ(bundle.LoadAsset<RuntimeAnimatorController>("emote"), emote) << "an override is a controller";
  EXPECT_EQ((std::vector<int>{capture->width(), capture->height(), capture->depth()}), (std::vector<int>{512, 256, 24}));
  EXPECT_EQ(capture->format(), RenderTextureFormat::ARGB32);
  EXPECT_EQ(capture->wrapMode(), TextureWrapMode::Clamp);
  EXPECT_EQ(bundle.LoadAsset<RenderTexture>("NPCAnimationCapture"), capture) << "shared, like the other assets";
  // The asset exists, but asking for it as a type it does not have gives null.
  EXPECT_EQ(bundle.LoadAsset<AnimationClip>(prefix + "anim/body.controller"), nullptr) << "another type";
  EXPECT_EQ(bundle.LoadAllAssets<AnimationClip>().size(), 2u);
}

TEST_F(BundleDownloadTest, TheTokenGoesOnlyToTheBackendsOwnBase) {
  Plimora::Dev::DevBackend elsewhere;  // another origin: same loopback host, another port
  ASSERT_TRUE(elsewhere.Start());
  elsewhere.ServeFiles("files/bundles/", served.path());
  const struct {
    const char* name;
    std::string url;
    const Plimora::Dev::DevBackend& server;
    std::vector<std::string> ownBases;
    bool tokenSent;
  } cases[] = {
      {"on the own base", Url("base"), backend, {backend.BaseUrl()}, true},
      {"on another origin", elsewhere.BaseUrl() + "files/bundles/base", elsewhere, {backend.BaseUrl()}, false},
      {"no own base given", Url("base"), backend, {}, false},
  };
  // Raised for each case so that the cache never answers. The first and last case share an
  // address: with one version for both, the last would be served from disk, send nothing, and
  // LastRequest would still show the first case's request with its token.
  int version = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BundleDownload d(c.url, ++version, 0);
    d.SetRequestHeader("Authorization", "Bearer first");
    // The same header in another case must replace the first value, so the server may see only
    // tok-123. Where the token is withheld, both entries have to be left out.
    d.SetRequestHeader("authorization", "Bearer tok-123");
    d.SetRequestHeader("X-Client", "plimora");
    d.SetOwnBases(c.ownBases);
    Run(d);
    ASSERT_EQ(d.result(), WebRequestResult::Success) << d.error();
    auto request = c.server.LastRequest("files/bundles/base");
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->Header("X-Client"), std::optional<std::string>("plimora")) << "other headers go everywhere";
    if (c.tokenSent) {
      EXPECT_EQ(request->Header("Authorization"), std::optional<std::string>("Bearer tok-123"));
    } else {
      EXPECT_FALSE(request->Header("Authorization").has_value());
    }
  }
}

TEST_F(BundleDownloadTest, RefusesWhatIsDamagedMissingOrUnreachable) {
  // The payload is the 5 bytes of "first". With 3 cut off, 2 are left while the header still
  // announces 5, so the file is refused even though this case passes 0 as its CRC.
  Serve("cut", Bytes(base.begin(), base.end() - 3));
  // Flipping one bit of the right CRC gives a value that is sure to differ. Both damaged cases
  // expect code 200, because the transfer itself worked and only the content was refused.
  const struct {
    const char* name;
    std::string file;
    std::uint32_t crc;
    WebRequestResult result;
    long code;
  } cases[] = {
      {"checksum of another file", "base", Crc32::Of(base) ^ 1, WebRequestResult::DataProcessingError, 200},
      {"cut short", "cut", 0, WebRequestResult::DataProcessingError, 200},
      {"not there", "gone", 0, WebRequestResult::ProtocolError, 404},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new capture for each case, so the error looked for below comes from this request.
    LogCapture log;
    BundleDownload d(Url(c.file), 7, c.crc);
    Run(d);
    EXPECT_EQ(d.result(), c.result) << d.error();
    EXPECT_EQ(d.responseCode(), c.code);
    EXPECT_EQ(d.bundle(), nullptr);
    EXPECT_FALSE(BundleCache::IsCached(Url(c.file), 7));
    EXPECT_TRUE(log.Contains(LogType::Error, c.file));
  }
  // Taken before the server stops, since the address is built from the backend's BaseUrl.
  const std::string url = Url("base");
  backend.Stop();
  // None of the cases above left anything in the cache, so this request has to go to the network
  // and meet the stopped server.
  BundleDownload offline(url, 1, 0);
  Run(offline);
  EXPECT_EQ(offline.result(), WebRequestResult::ConnectionError);
}

TEST_F(BundleDownloadTest, ADamagedCachedFileIsFetchedAgain) {
  // Three bytes are shorter than a bundle header, so the cached file is found but cannot load.
  ASSERT_TRUE(BundleCache::Store(Url("base"), 1, Bytes{1, 2, 3}).ok());
  LogCapture log;
  BundleDownload d(Url("base"), 1, 0);
  Run(d);
  ASSERT_EQ(d.result(), WebRequestResult::Success) << d.error();
  EXPECT_FALSE(d.fromCache());
  EXPECT_TRUE(log.Contains(LogType::Warning, "fetching it again"));
  // The good download has taken the place of the damaged file under the same version.
  EXPECT_EQ(*BundleCache::Read(Url("base"), 1), base);
}

TEST_F(BundleDownloadTest, AwaitsTheBundleAndCancels) {
  BundleDownload d(Url("base"), 1, 0);
  Task<Result<std::shared_ptr<AssetBundle>>> task = d.SendAsync();
  ASSERT_TRUE(TickUntil([&] { return task.IsCompleted(); }));
  auto bundle = task.Result();
  ASSERT_TRUE(bundle.ok()) << bundle.status().ToString();
  EXPECT_EQ((*bundle)->name(), "base");

  // The reply takes 3 s and the wait for the task below allows 2 s, so the task can complete in
  // time only through the cancel.
  backend.Script("files/bundles/slow", Reply::Raw("late").WithDelay(3s));
  CancellationTokenSource cts;
  BundleDownload slow(Url("slow"), 1, 0);
  Task<Result<std::shared_ptr<AssetBundle>>> waiting = slow.SendAsync(cts.Token());
  engine.Frames(2);
  cts.Cancel();
  ASSERT_TRUE(TickUntil([&] { return waiting.IsCompleted(); }, 2s));
  EXPECT_TRUE(waiting.IsCanceled());
  // The task and the transfer end separately: cancelling completes the task, while done_ is set
  // only once the aborted request reports its result, so it gets its own wait.
  ASSERT_TRUE(TickUntil([&] { return slow.isDone(); }, 2s));
  EXPECT_EQ(slow.result(), WebRequestResult::ConnectionError);
}

}  // namespace
}  // namespace Engine
