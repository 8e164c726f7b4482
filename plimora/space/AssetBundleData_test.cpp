/*
 * Checks the URL built for local, bare, folder and address bundles, and the names that must be
 * refused. The fixture points the persistent data path at a temporary folder before each test, so
 * local files are made and read there. Bundle fills in a fixed asset and version, which the
 * expected ToString text repeats.
 */
#include "plimora/space/AssetBundleData.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/TestEngine.h"
#include "engine/store/TestTempFolder.h"

namespace ZARARezaz {
namespace {

class AssetBundleDataTest : public ::testing::Test {
 protected:
  void SetUp() override { Engine::Application::SetPersistentDataPath(folder.path()); }

  static AssetBundleData Bundle(bool isLocal, std::string path, std::string bundle) {
    AssetBundleData data;
    data.isLocal = isLocal;
    data.path = std::move(path);
    data.bundle = std::move(bundle);
    data.asset = "Sofa";
    data.version = 3;
    return data;
  }

  Engine::TestEngine engine;
  Engine::TestTempFolder folder;
};

TEST_F(AssetBundleDataTest, LocalBundleAddressNamesTheFileItLoads) {
  std::filesystem::create_directories(folder.path() / "AssetBundles");
  std::ofstream(folder.path() / "AssetBundles" / "furniture") << "bundle bytes";
  Engine::Result<std::string> url = Bundle(true, "", "furniture").GetURL();
  ASSERT_TRUE(url);
  ASSERT_TRUE(url->starts_with("file:///"));
  // Cuts off the seven characters of the header; the third slash belongs to the absolute path and
  // stays.
  std::ifstream in(url->substr(std::string_view("file://").size()));
  std::string content;
  std::getline(in, content);
  EXPECT_EQ(content, "bundle bytes");
}

TEST_F(AssetBundleDataTest, BundleIsJoinedUnderItsPathOrAddress) {
  struct Case {
    std::string path, bundle, url;
  };
  // The two address bases differ in their trailing slash, and both must join with a single one.
  const Case cases[] = {{"", "https://cdn.example/b/home", "https://cdn.example/b/home"},
                        {"/data/bundles", "home", "/data/bundles/home"},
                        {"https://cdn.example/bundles/", "v2/home", "https://cdn.example/bundles/v2/home"},
                        {"https://cdn.example/bundles", "home", "https://cdn.example/bundles/home"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    const AssetBundleData data = Bundle(false, c.path, c.bundle);
    EXPECT_EQ(*data.GetURL(), c.url);
    EXPECT_EQ(data.ToString(), "local:False bundle:" + c.bundle + " version:3 asset:Sofa path:" + c.url);
  }
}

TEST_F(AssetBundleDataTest, BundleNamesThatWouldLeaveTheirFolderAreRefused) {
  // Covers a climb out, an absolute name, a climb after a folder (one down, two up) and a
  // backslash. Each name is tried on all three routes that join.
  for (const char* bundle : {"../secrets", "/etc/passwd", "a/../../b", "x\\y"}) {
    SCOPED_TRACE(bundle);
    EXPECT_FALSE(Bundle(true, "", bundle).GetURL());
    EXPECT_FALSE(Bundle(false, "/data/bundles", bundle).GetURL());
    EXPECT_FALSE(Bundle(false, "https://cdn.example/bundles", bundle).GetURL());
  }
}

}  // namespace
}  // namespace ZARARezaz
