#include "apps/devbackend/OrganizationService.h"

#include <gtest/gtest.h>

#include <string>

#include "apps/devbackend/DefaultProfileTest.h"
#include "apps/devbackend/ProfileSettings.h"

namespace Plimora::Dev {
namespace {

// The default profile's organisation "1", with its colleague 2001 at desk 3/4/12.
class OrganizationServiceTest : public DefaultProfileTest {
 protected:
  int Join(const std::string& sealedName, const std::string& seat) {
    return Post("Organization/AddUserOrg", {{"userSeqNo", "1001"},
                                            {"userName", sealedName},
                                            {"userEmployeeId", "E-1"},
                                            {"userJobTitleCode", "J1"},
                                            {"userLocationFloorNo", "3"},
                                            {"userLocationModuleNo", "4"},
                                            {"userLocationSeatNo", seat},
                                            {"userSeatLocationX", "0"},
                                            {"userSeatLocationY", "0"},
                                            {"userSeatLocationZ", "0"}})
        .value("code", 0);
  }
  std::string Sealed(const std::string& clear) {
    ProfileSettings settings;
    Json document;
    EXPECT_TRUE(ReadJsonFile(DevBackend::DefaultProfileFolder() / "settings.json", document));
    EXPECT_TRUE(ProfileSettings::Read(document, "settings.json", settings));
    return FieldCipher(settings.aesKeyText, settings.keyDerivationSalt).AesEncrypt(clear);
  }
};

TEST_F(OrganizationServiceTest, AnEmployeeJoinsOnlyUnderAnEncryptedNameAndAtAFreeDesk) {
  struct Case {
    const char* name;
    std::string userName;
    const char* seat;
    bool joins;
  };
  const Case cases[] = {
      {"a name in the clear", "개발자", "1", false},
      {"an empty name", "", "1", false},
      {"a taken desk", Sealed("개발자"), "12", false},
      {"a sealed name at a free desk", Sealed("개발자"), "1", true},
      {"twice", Sealed("개발자"), "2", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Join(c.userName, c.seat) == 200, c.joins);
  }
  const nlohmann::json found = Post("Organization/GetUserOrgInformation",
                                    {{"userName", ""}, {"userNickname", ""}, {"userSeqNo", "1001"}});
  ASSERT_EQ(found["result"]["userOrgInformationList"].size(), 1u);
  EXPECT_EQ(found["result"]["userOrgInformationList"][0]["employeeInformation"]["employeeName"], "개발자");
}

TEST_F(OrganizationServiceTest, APhoneSearchWantsTheNumberEncrypted) {
  const auto search = [&](const std::string& phone) {
    return Post("Organization/GetEmployee",
                {{"employeeSeqNo", ""}, {"employeeId", ""}, {"employeeName", ""}, {"employeePhoneNo", phone}});
  };
  EXPECT_EQ(search(Sealed("01012345678"))["result"]["employeeInfo"]["employeeName"], "김하나");
  EXPECT_NE(search("01012345678").value("code", 0), 200);
}

}  // namespace
}  // namespace Plimora::Dev
