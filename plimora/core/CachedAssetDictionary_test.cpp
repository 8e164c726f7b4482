/*
 * Runs the caches against a test backend that serves files from a temporary folder. The tests
 * compare object identity to see whether a cache answered, and count the backend's requests to see
 * whether a fetch went out. Together they cover separate named caches, clearing, the file on disk,
 * sprites, failures and overlapping fetches.
 */
#include "plimora/core/CachedAssetDictionary.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetBundleTesting.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "plimora/backend/BackendTesting.h"

namespace Plimora {
namespace {

using Network::BackendTest;

class CachedAssetDictionaryTest : public BackendTest {
 protected:
  // The base class is set up first, and the files are written before a test asks for them. The
  // picture is 4 by 2, so width and height cannot be mixed up unnoticed.
  void SetUp() override {
    BackendTest::SetUp();
    backend.ServeFiles("files/", served.path());
    Engine::WriteFile(served.path() / "face.png", Engine::PngBytes(4, 2, Engine::Color::red()));
    Engine::WriteFile(served.path() / "hello.wav", Engine::WavBytes(800, 8000));
  }
  // The full address is also the key in the cache, which the overlap test uses to look up the
  // entry.
  std::string Url(const std::string& file) const { return backend.BaseUrl() + "files/" + file; }
  std::size_t Fetches(const std::string& file) const { return backend.Requests("files/" + file).size(); }

  // The backend publishes the first folder; the second receives downloaded files.
  Engine::TestTempFolder served, local;
};

TEST_F(CachedAssetDictionaryTest, AnAddressIsFetchedOncePerCache) {
  auto first = Await(CachedAssetDictionary::GetTexture2D(Url("face.png"), {}, "ItemPanelUI"));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->width(), 4);
  auto again = Await(CachedAssetDictionary::GetTexture2D(Url("face.png"), {}, "ItemPanelUI"));
  // Compares pointers: the same object must come back, not an equal picture.
  EXPECT_EQ(again, first);
  EXPECT_EQ(Fetches("face.png"), 1u);
  auto other = Await(CachedAssetDictionary::GetTexture2D(Url("face.png"), {}, "ProfileImages"));
  EXPECT_NE(other, first);
  // The count covers both caches: one fetch for each of the two names.
  EXPECT_EQ(Fetches("face.png"), 2u);

  auto clip = Await(CachedAssetDictionary::GetAudioClip(Url("hello.wav"), "MiboPhoto"));
  ASSERT_TRUE(clip);
  EXPECT_EQ(Await(CachedAssetDictionary::GetAudioClip(Url("hello.wav"), "MiboPhoto")), clip);
  EXPECT_EQ(Fetches("hello.wav"), 1u);
}

// The fetch count adds up as one for A, one for B and one more for A after the clearing, which
// makes 3.
TEST_F(CachedAssetDictionaryTest, ClearEmptiesOnlyItsOwnCacheAndMakesUnknownOnes) {
  ASSERT_TRUE(Await(CachedAssetDictionary::GetTexture2D(Url("face.png"), {}, "A")));
  ASSERT_TRUE(Await(CachedAssetDictionary::GetTexture2D(Url("face.png"), {}, "B")));
  ASSERT_TRUE(Await(CachedAssetDictionary::GetAudioClip(Url("hello.wav"), "A")));
  CachedAssetDictionary::Clear("A");
  EXPECT_TRUE(CachedAssetDictionary::GetInstance("A").imageDictionary.empty());
  EXPECT_TRUE(CachedAssetDictionary::GetInstance("A").audioDictionary.empty());
  EXPECT_EQ(CachedAssetDictionary::GetInstance("B").imageDictionary.size(), 1u);
  CachedAssetDictionary::Clear("NeverUsed");
  EXPECT_TRUE(CachedAssetDictionary::GetInstance("NeverUsed").imageDictionary.empty());
  ASSERT_TRUE(Await(CachedAssetDictionary::GetTexture2D(Url("face.png"), {}, "A")));
  EXPECT_EQ(Fetches("face.png"), 3u) << "a cleared cache fetches again";
}

TEST_F(CachedAssetDictionaryTest, ALocalFileIsDownloadedOnceIntoAFolderMadeForIt) {
  // The folders in between do not exist yet, so this also shows that they are created.
  const std::filesystem::path file = local.path() / "CreatorAssets" / "7" / "face.png";
  auto texture = Await(CachedAssetDictionary::GetTexture2D(Url("face.png"), file, "CreatorAssets"));
  ASSERT_TRUE(texture);
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(Fetches("face.png"), 1u);
  // Another cache, so nothing is held in memory: the stored file still answers.
  auto fromFile = Await(CachedAssetDictionary::GetTexture2D(Url("face.png"), file, "Elsewhere"));
  ASSERT_TRUE(fromFile);
  EXPECT_EQ(fromFile->height(), 2);
  EXPECT_EQ(Fetches("face.png"), 1u);

  // The file exists already, so its content is used and no request is made; it fails to decode,
  // and nothing may be cached.
  Engine::TestTempFolder::Write(local.path() / "junk.png", "not an image");
  EXPECT_FALSE(Await(CachedAssetDictionary::GetTexture2D(Url("face.png"), local.path() / "junk.png", "Junk")));
  EXPECT_TRUE(CachedAssetDictionary::GetInstance("Junk").imageDictionary.empty());
}

TEST_F(CachedAssetDictionaryTest, ASpriteCoversTheWholeTextureAndAFailureLeavesTheCacheAlone) {
  auto sprite = Await(CachedAssetDictionary::GetSprite(Url("face.png"), {}, "Default"));
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->rect().width, 4);
  EXPECT_EQ(sprite->rect().height, 2);
  EXPECT_EQ(sprite->pivot(), Engine::Vector2(2, 1)) << "the centre";
  // The texture behind both sprites is the cached one, hence still a single fetch below.
  EXPECT_NE(Await(CachedAssetDictionary::GetSprite(Url("face.png"), {}, "Default")), sprite) << "a new sprite each time";
  EXPECT_EQ(Fetches("face.png"), 1u);

  EXPECT_FALSE(Await(CachedAssetDictionary::GetSprite(Url("missing.png"), {}, "Default")));
  EXPECT_FALSE(Await(CachedAssetDictionary::GetSprite("", {}, "Default")));
  // The one entry is face.png; neither the missing file nor the empty address may add another.
  EXPECT_EQ(CachedAssetDictionary::GetInstance("Default").imageDictionary.size(), 1u);
}

TEST_F(CachedAssetDictionaryTest, OverlappingFetchesBothGoOutAndTheFirstToFinishIsKept) {
  // Both tasks are made before either is awaited, so both miss the cache. Were the second to start
  // only when awaited, it would find the first one's texture and the count would be 1.
  auto first = CachedAssetDictionary::GetTexture2D(Url("face.png"), {}, "Overlap");
  auto second = CachedAssetDictionary::GetTexture2D(Url("face.png"), {}, "Overlap");
  auto a = Await(first);
  auto b = Await(second);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(Fetches("face.png"), 2u);
  const auto& held = CachedAssetDictionary::GetInstance("Overlap").imageDictionary.at(Url("face.png"));
  // Either may be held, since the order in which the two replies arrive is not fixed.
  EXPECT_TRUE(held == a || held == b);
  EXPECT_NE(a, b) << "the later one keeps its own object";
}

}  // namespace
}  // namespace Plimora
