#include "apps/devbackend/PetService.h"

#include <gtest/gtest.h>

#include "apps/devbackend/DefaultProfileTest.h"

namespace Plimora::Dev {
namespace {

class PetServiceTest : public DefaultProfileTest {
 protected:
  int Code(const std::string& path, const httplib::Params& form) { return Post(path, form).value("code", 0); }
  nlohmann::json OwnPet() { return Post("Pet/GetPetInfo", {{"userSeqNo", "1001"}}); }
};

TEST_F(PetServiceTest, APetIsCreatedChangedDressedAndReadBackByItsOwnerOnly) {
  EXPECT_NE(OwnPet().value("code", 0), 200) << "no pet before the creation";
  const nlohmann::json created =
      Post("Pet/CreatePetInfo", {{"petName", "콩이"}, {"petTypeCode", "7305"}, {"petUserCallName", "누나"}});
  ASSERT_EQ(created.value("code", 0), 200);
  EXPECT_EQ(created["result"]["userSeqNo"], 1001);
  EXPECT_EQ(created["result"]["petActivateYn"], "N");
  EXPECT_FALSE(created["result"].value("registrationDatetime", "").empty());

  ASSERT_EQ(Code("Pet/SetPetInfo", {{"petName", "보리"},
                                    {"petTypeCode", "7301"},
                                    {"petUserCallName", "형"},
                                    {"petInitialTalkYn", "Y"},
                                    {"petActivateYn", "Y"}}),
            200);
  ASSERT_EQ(Code("Pet/SetPetFashion", {{"petCapAssetSeqNo", "31"}, {"petShoesAssetSeqNo", "44"}}), 200);
  // A slot the form leaves out keeps its item.
  ASSERT_EQ(Code("Pet/SetPetFashion", {{"petCollarAssetSeqNo", "12"}}), 200);

  const nlohmann::json pet = OwnPet()["result"];
  EXPECT_EQ(pet["petName"], "보리");
  EXPECT_EQ(pet["petTypeCode"], "7301");
  EXPECT_EQ(pet["petUserCallName"], "형");
  EXPECT_EQ(pet["petActivateYn"], "Y");
  EXPECT_EQ(pet["petInitialTalkYn"], "Y");
  EXPECT_EQ(pet["petCollarAssetSeqNo"], 12);
  EXPECT_EQ(pet["petCapAssetSeqNo"], 31);
  EXPECT_FALSE(pet.contains("petClothAssetSeqNo"));
  EXPECT_EQ(pet["petShoesAssetSeqNo"], 44);

  token = backend.TEST_IssueToken(2001);
  EXPECT_NE(OwnPet().value("code", 0), 200) << "another user has none";
  token = "not-a-token";
  EXPECT_NE(OwnPet().value("code", 0), 200);
}

TEST_F(PetServiceTest, MalformedOrDuplicateRequestsAreRefusedAndChangeNothing) {
  ASSERT_EQ(Code("Pet/CreatePetInfo", {{"petName", "콩이"}, {"petTypeCode", "7305"}, {"petUserCallName", "누나"}}), 200);
  const std::pair<const char*, httplib::Params> cases[] = {
      {"Pet/CreatePetInfo", {{"petName", "둘째"}, {"petTypeCode", "7302"}}},
      {"Pet/SetPetInfo", {{"petName", ""}, {"petTypeCode", "7302"}}},
      {"Pet/SetPetInfo", {{"petName", "보리"}, {"petTypeCode", "7315"}}},
      {"Pet/SetPetInfo", {{"petName", "보리"}, {"petTypeCode", "7302"}, {"petActivateYn", "yes"}}},
      {"Pet/SetPetFashion", {}},
      {"Pet/SetPetFashion", {{"petCapAssetSeqNo", "0"}}},
      {"Pet/SetPetFashion", {{"petCapAssetSeqNo", "cap"}}},
  };
  for (const auto& [path, form] : cases) {
    SCOPED_TRACE(path);
    EXPECT_NE(Code(path, form), 200);
  }
  const nlohmann::json pet = OwnPet()["result"];
  EXPECT_EQ(pet["petName"], "콩이");
  EXPECT_EQ(pet["petTypeCode"], "7305");
  EXPECT_FALSE(pet.contains("petCapAssetSeqNo"));

  token = backend.TEST_IssueToken(2001);
  const std::pair<const char*, httplib::Params> withoutPet[] = {
      {"Pet/SetPetInfo", {{"petName", "보리"}, {"petTypeCode", "7302"}}},
      {"Pet/SetPetFashion", {{"petCapAssetSeqNo", "3"}}},
      {"Pet/CreatePetInfo", {{"petName", "무명"}, {"petTypeCode", "abc"}}},
  };
  for (const auto& [path, form] : withoutPet) {
    SCOPED_TRACE(path);
    EXPECT_NE(Code(path, form), 200);
  }
}

}  // namespace
}  // namespace Plimora::Dev
