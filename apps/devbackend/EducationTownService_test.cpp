#include "apps/devbackend/EducationTownService.h"

#include <gtest/gtest.h>

#include "apps/devbackend/DefaultProfileTest.h"
#include "apps/devbackend/FieldCipher.h"

namespace Plimora::Dev {
namespace {

// The developer (1001) teaches at 햇살초; 1002 has no school.
class EducationTownServiceTest : public DefaultProfileTest {
 protected:
  void SetUp() override {
    DefaultProfileTest::SetUp();
    ASSERT_EQ(Post("Account/SetUserToSchoolUser", {{"userShcoolId", "B000012345"}, {"userShcoolRoleCode", "7802"}})
                  ["code"],
              200);
  }
  nlohmann::json CreateTown(const std::string& name) {
    httplib::Client client("127.0.0.1", backend.Port());
    httplib::MultipartFormDataItems items{{"educationTownName", name, "", ""},
                                          {"educationTownFile", R"({"SaveData":"{}"})", "educationtown.edutown", ""},
                                          {"educationTownImageFile", "PNG-BYTES", "educationtown.png", ""}};
    auto res = client.Post("/ClassRoom/CreateEducationTown", {{"Authorization", "Bearer " + token}}, items);
    return res ? nlohmann::json::parse(res->body, nullptr, false) : nlohmann::json();
  }
  nlohmann::json Towns() {
    return Post("ClassRoom/EducationTownListByPage", {{"editYn", "Y"}, {"pageNo", "1"}, {"itemCountPage", "100"}})
        ["result"]["classRoomList"];
  }
  std::string Get(const std::string& address) {
    httplib::Client client("127.0.0.1", backend.Port());
    auto res = client.Get("/" + address.substr(backend.BaseUrl().size()));
    return res && res->status == 200 ? res->body : "<none>";
  }
};

TEST_F(EducationTownServiceTest, ATeacherCreatesSavesCopiesAndDeletesTowns) {
  const int seqNo = CreateTown("새 교육타운")["educationTownSeqNo"];
  ASSERT_GT(seqNo, 0);
  nlohmann::json towns = Towns();
  ASSERT_EQ(towns.size(), 1u);
  EXPECT_EQ(towns[0]["educationTownName"], "새 교육타운");
  EXPECT_EQ(towns[0]["educationTownSceneTypeCode"], "8801");
  EXPECT_EQ(towns[0]["useClassRoomYn"], "N");
  EXPECT_EQ(Get(towns[0]["educationTownFilePath"]), R"({"SaveData":"{}"})");
  EXPECT_EQ(Get(towns[0]["educationTownImageFilePath"]), "PNG-BYTES");

  // A rename keeps the file; a save replaces it.
  EXPECT_EQ(Post("ClassRoom/SetEducationTown", {{"educationTownSeqNo", std::to_string(seqNo)},
                                                {"educationTownName", "횡단보도 마을"}})["educationTownSeqNo"],
            seqNo);
  EXPECT_EQ(Towns()[0]["educationTownName"], "횡단보도 마을");
  EXPECT_EQ(Get(Towns()[0]["educationTownFilePath"]), R"({"SaveData":"{}"})");

  EXPECT_EQ(Post("ClassRoom/CopyEducationTown", {{"educationTownSeqNo", std::to_string(seqNo)}})["code"], 200);
  towns = Towns();
  ASSERT_EQ(towns.size(), 2u);
  EXPECT_EQ(towns[1]["educationTownName"], "횡단보도 마을");
  EXPECT_NE(towns[1]["educationTownSeqNo"], seqNo);

  token = backend.TEST_IssueToken(1002);
  EXPECT_NE(Post("ClassRoom/DeleteEducationTown", {{"educationTownSeqNo", std::to_string(seqNo)}})["code"], 200)
      << "only the owner deletes a town";
  EXPECT_TRUE(Towns().empty()) << "another teacher sees none of them";
  token = backend.TEST_IssueToken(1001);
  EXPECT_EQ(Post("ClassRoom/DeleteEducationTown", {{"educationTownSeqNo", std::to_string(seqNo)}})["code"], 200);
  EXPECT_EQ(Towns().size(), 1u);
}

TEST_F(EducationTownServiceTest, AClassKeepsItsTownAndListsUnderTheTeachersSchool) {
  const int town = CreateTown("교실 타운")["educationTownSeqNo"];
  const nlohmann::json room = Post("ClassRoom/CreateClassRoom", {{"className", "1반"},
                                                                  {"educationTownSeqNo", std::to_string(town)},
                                                                  {"classTypeCode", "8001"}})["result"];
  ASSERT_GT(room["classSeqNo"], 0);
  EXPECT_FALSE(room["classSessionName"].get<std::string>().empty());
  EXPECT_EQ(room["educationTownSceneTypeCode"], "8801");
  EXPECT_EQ(Towns()[0]["useClassRoomYn"], "Y");

  const nlohmann::json refused = Post("ClassRoom/DeleteEducationTown", {{"educationTownSeqNo", std::to_string(town)}});
  EXPECT_EQ(refused["code"], EducationTownService::kTownInUse);

  const nlohmann::json page = Post("ClassRoom/GetClassRoomListByPage", {{"schoolId", "B000012345"},
                                                                        {"pageNo", "1"},
                                                                        {"itemCountPage", "6"},
                                                                        {"classTypeCode", "8001"}})["result"];
  ASSERT_EQ(page["classRoomList"].size(), 1u);
  EXPECT_EQ(page["classRoomList"][0]["className"], "1반");
  EXPECT_EQ(page["classRoomList"][0]["userNickname"], "개발자");
  EXPECT_EQ(page["totalPageCount"], 1);
  EXPECT_TRUE(Post("ClassRoom/GetClassRoomListByPage", {{"schoolId", "B000067890"}, {"pageNo", "1"}})["result"]
                  ["classRoomList"]
                      .empty());

  EXPECT_EQ(Post("ClassRoom/DeleteClassRoom", {{"classSeqNo", std::to_string(room["classSeqNo"].get<int>())}})["code"],
            200);
  EXPECT_EQ(Post("ClassRoom/DeleteEducationTown", {{"educationTownSeqNo", std::to_string(town)}})["code"], 200);
}

TEST_F(EducationTownServiceTest, TheTownLimitIsAnHttpFailureCarryingItsCode) {
  for (int i = 0; i < 5; ++i) ASSERT_GT(CreateTown("t")["educationTownSeqNo"], 0);
  EXPECT_EQ(CreateTown("one too many")["code"], EducationTownService::kTooManyTowns);
  EXPECT_EQ(Towns().size(), 5u);
}

TEST_F(EducationTownServiceTest, SchoolsAreSearchedJoinedAndChanged) {
  const nlohmann::json found =
      Post("ClassRoom/SearchPublicSchool", {{"seachWord", "햇살"}, {"schoolTypeCode", "7601"}})["result"];
  ASSERT_EQ(found["result"].size(), 1u) << "the middle school is of another type";
  EXPECT_EQ(found["result"][0]["SchoolAbbreviationName"], "햇살초");

  token = backend.TEST_IssueToken(1002);
  EXPECT_NE(Post("Account/SetSchool", {{"userShcoolId", "B000067890"}})["code"], 200) << "no school to change yet";
  const nlohmann::json joined =
      Post("Account/SetUserToSchoolUser", {{"userShcoolId", "B000067890"}, {"userShcoolRoleCode", "7801"}})["result"];
  EXPECT_EQ(joined["userInfo"]["userSchoolRoleCode"], "7801");
  EXPECT_EQ(joined["schoolInfo"]["schoolAbbreviationName"], "바다초");
  const nlohmann::json changed = Post("Account/SetSchool", {{"userShcoolId", "B000012345"}})["result"];
  EXPECT_EQ(changed["schoolInfo"]["schoolName"], "서울햇살초등학교");
  EXPECT_NE(Post("Account/SetSchool", {{"userShcoolId", "nowhere"}})["code"], 200);
}

TEST_F(EducationTownServiceTest, OnlyAListedTeacherCodeIsAccepted) {
  // The default profile's key, as the client encrypts the field.
  const FieldCipher cipher("QPIYRQGOBYDNNIUYUG", Base64Decode("pRI1fgYBV6PbdavXcA==").value_or(""));
  const struct {
    std::string sent;
    bool accepted;
  } cases[] = {{cipher.AesEncrypt("PLIMORA7"), true},
               {cipher.AesEncrypt("plimora7"), false},
               {cipher.AesEncrypt("WRONG"), false},
               {"PLIMORA7", false}};
  for (const auto& c : cases) {
    const nlohmann::json reply = Post("Common/CheckTeacherCodeValidation", {{"teacherCode", c.sent}});
    EXPECT_EQ(reply["code"] == 200, c.accepted) << c.sent;
  }
}

}  // namespace
}  // namespace Plimora::Dev
