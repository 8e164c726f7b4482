#include "apps/devbackend/GlimmetTemplateService.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "apps/devbackend/DefaultProfileTest.h"

namespace Plimora::Dev {
namespace {

namespace fs = std::filesystem;
constexpr const char* kPath = "Communication/GetGlimmetTemplateList";

class GlimmetTemplateServiceTest : public DefaultProfileTest {
 protected:
  // A copy of the default profile with this templates file.
  fs::path ProfileWith(const std::string& templates) {
    const fs::path folder = fs::path(::testing::TempDir()) / ("devbackend-shorts-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::copy(DevBackend::DefaultProfileFolder(), folder, fs::copy_options::recursive);
    std::ofstream(folder / "glimmettemplates.json") << templates;
    return folder;
  }
};

TEST_F(GlimmetTemplateServiceTest, TheDefaultProfileListsNoTemplatesAndStrangersAreRefused) {
  const Json list = Post(kPath, {});
  ASSERT_EQ(list["code"], 200);
  EXPECT_EQ(list["result"]["glimmetTemplateTotalCount"], 0);
  EXPECT_TRUE(list["result"]["glimmetTemplateList"].empty());
  token = "nobody";
  EXPECT_NE(Post(kPath, {}).value("code", 0), 200);
}

TEST_F(GlimmetTemplateServiceTest, TemplatesComeInSortOrderWithServedFilesUnderTheBackendsBase) {
  backend.Stop();
  DevBackend shorts;
  ASSERT_TRUE(shorts.LoadProfile(ProfileWith(R"({"templates": [
      {"glimmetTemplateSeqNo": 8, "glimmetTemplateSortNo": 2, "glimmetTemplateListImageFilePath": "files/shorts/b.png"},
      {"glimmetTemplateSeqNo": 5, "glimmetTemplateSortNo": 1, "glimmetTemplateFilePath": "https://cdn.example/lip.json",
       "glimmetTemplateListImageFilePath": ""}]})")));
  ASSERT_TRUE(shorts.Start());
  httplib::Client client("127.0.0.1", shorts.Port());
  auto res = client.Post(std::string("/") + kPath, {{"Authorization", "Bearer " + shorts.TEST_IssueToken(1001)}},
                         httplib::Params{});
  ASSERT_TRUE(res);
  const Json result = Json::parse(res->body)["result"];
  ASSERT_EQ(result["glimmetTemplateTotalCount"], 2);
  const Json& list = result["glimmetTemplateList"];
  EXPECT_EQ(list[0]["glimmetTemplateSeqNo"], 5);
  EXPECT_EQ(list[0]["glimmetTemplateFilePath"], "https://cdn.example/lip.json") << "a full address stays";
  EXPECT_EQ(list[0]["glimmetTemplateListImageFilePath"], "");
  EXPECT_EQ(list[1]["glimmetTemplateListImageFilePath"], shorts.BaseUrl() + "files/shorts/b.png");
}

TEST_F(GlimmetTemplateServiceTest, AFileWithoutTemplateNumbersIsRefused) {
  for (const char* bad : {R"({"templates": [{"glimmetTemplateSortNo": 1}]})", R"({"list": []})"}) {
    SCOPED_TRACE(bad);
    DevBackend refused;
    EXPECT_FALSE(refused.LoadProfile(ProfileWith(bad)));
  }
}

}  // namespace
}  // namespace Plimora::Dev
