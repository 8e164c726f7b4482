/*
 * Checks how resource and anchor records resolve their sources, against a temporary persistent
 * folder. One test covers accepted local names and remote addresses, the other local names that
 * must be refused.
 */
#include "plimora/space/ResourceData.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/TestEngine.h"
#include "engine/store/TestTempFolder.h"

namespace ZARARezaz {
namespace {

class ResourceDataTest : public ::testing::Test {
 protected:
  // GetURL takes no folder and resolves under the persistent path, so that path must be set before
  // each test body runs.
  void SetUp() override { Engine::Application::SetPersistentDataPath(folder.path()); }

  // Declared before the folder, so the engine is constructed first and destroyed last.
  Engine::TestEngine engine;
  Engine::TestTempFolder folder;
};

TEST_F(ResourceDataTest, LocalSourcesResolveInsideTheirFolderAndAddressesStayAsTheyAre) {
  const ResourceData picture(true, "photos/cat.png");
  EXPECT_EQ(*picture.GetURL(), "file://" + (folder.path() / "res" / "photos" / "cat.png").string());
  EXPECT_EQ(*picture.GetPath("/spaces/home"), "/spaces/home/res/photos/cat.png");
  EXPECT_EQ(picture.GetPath(), "photos/cat.png");
  EXPECT_EQ(picture.ToString(), "local:True source:photos/cat.png url:" + *picture.GetURL());

  const ResourceData remote(false, "https://cdn.example/v/clip.mp4");
  EXPECT_EQ(*remote.GetURL(), remote.source);
  // The folder argument has no effect on a source that is not local.
  EXPECT_EQ(*remote.GetPath("/spaces/home"), remote.source);

  const AnchorImageData anchor(true, "AnchorImage.jpg", 0.5f, 1, 0);
  EXPECT_EQ(*anchor.GetURL(), "file://" + (folder.path() / "meta" / "AnchorImage.jpg").string());
  EXPECT_EQ(*anchor.GetPath("/spaces/home"), "/spaces/home/meta/AnchorImage.jpg");
  EXPECT_EQ(anchor.ToString(),
            "local:True source:AnchorImage.jpg width:0.5 height:1 depth:0 url:" + *anchor.GetURL());
}

TEST_F(ResourceDataTest, LocalSourcesThatWouldLeaveTheirFolderAreRefused) {
  // "a/../../b" enters one folder and climbs two, ending outside. The backslash form is refused as
  // well, so such names cannot pass as plain file names.
  for (const char* source : {"../../etc/passwd", "/etc/passwd", "a/../../b", "pics\\..\\x", ""}) {
    SCOPED_TRACE(source);
    const ResourceData data(true, source);
    EXPECT_FALSE(data.GetURL());
    EXPECT_FALSE(data.GetPath("/spaces/home"));
    EXPECT_FALSE(AnchorImageData(true, source, 0, 0, 0).GetURL());
    // A refused source still prints, with nothing after "url:".
    EXPECT_EQ(data.ToString(), "local:True source:" + std::string(source) + " url:");
  }
}

}  // namespace
}  // namespace ZARARezaz
