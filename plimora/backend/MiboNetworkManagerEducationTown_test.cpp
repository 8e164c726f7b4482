#include <gtest/gtest.h>

#include "plimora/backend/EndpointTableTesting.h"
#include "plimora/backend/StringUtility.h"

namespace Plimora::Network {
namespace {

using Json = Engine::JsonValue;

const Json kSchools = {{"totalCount", 1},
                       {"result", Json::array({{{"SchoolId", "B100"},
                                                {"SchoolName", "한빛초등학교"},
                                                {"SchoolTypeCode", "7601"},
                                                {"SchoolRoadAddressContent", "한빛로 1"}}})}};
const Json kTowns = {{"totalItemCount", 1},
                     {"totalPageCount", 1},
                     {"itemCountPage", 1000},
                     {"pageNo", 1},
                     {"classRoomList", Json::array({{{"educationTownSeqNo", 8},
                                                     {"educationTownName", "새 교육타운"},
                                                     {"educationTownEditYn", "Y"},
                                                     {"registrationUserSeqNo", "1001"},
                                                     {"useClassRoomYn", "N"}}})}};

std::shared_ptr<Engine::Texture2D> Picture() {
  auto picture = std::make_shared<Engine::Texture2D>(2, 2);
  picture->SetPixel(0, 1, Engine::Color(0, 0, 1, 1));
  return picture;
}

std::string Png(const Engine::Texture2D& texture) {
  const std::vector<std::uint8_t> png = texture.EncodeToPNG();
  return std::string(png.begin(), png.end());
}

std::string Aes(const std::string& clear) { return *StringUtility::AesEncrypt(clear, StringUtility::DEFAULT_AES_KEY()); }

const SentPart kTemp{"temp", "temp.tmp", ""};

std::vector<EndpointRow> EducationTownRows() {
  std::shared_ptr<Engine::Texture2D> picture = Picture();
  const SentPart png{"educationTownImageFile", "educationtown.png", Png(*picture)};
  const MiboTownServerData saved{R"({"roads":[3]})"};
  const SentPart savedFile{"educationTownFile", "educationtown.edutown", R"({"SaveData":"{\"roads\":[3]}"})"};
  return {
      {"SearchPublicSchool",
       "ClassRoom/SearchPublicSchool",
       ErrorKind::Action,
       kSchools,
       {{"seachWord", "한빛"}, {"schoolTypeCode", "7601"}},
       {},
       kSchools,
       WithoutResult::Nothing,
       [](RowContext c) { return Yielding(c.client.SearchPublicSchool("한빛", "7601", c.errors.Action())); }},
      {"SearchPublicSchool without a word",
       "ClassRoom/SearchPublicSchool",
       ErrorKind::Action,
       kSchools,
       {{"schoolTypeCode", "7601"}},
       {},
       kSchools,
       WithoutResult::Nothing,
       [](RowContext c) { return Yielding(c.client.SearchPublicSchool(std::nullopt, "7601", c.errors.Action())); }},
      {"CreateEducationTown, a new town",
       "ClassRoom/CreateEducationTown",
       ErrorKind::Exception,
       {{"educationTownSeqNo", 8}},
       {{"educationTownName", "새 교육타운"}},
       {{"educationTownFile", "educationtown.edutown", R"({"SaveData":null})"}, png},
       true,
       WithoutResult::Whole,
       [picture](RowContext c) {
         return Yielding(c.client.CreateEducationTown("새 교육타운", MiboTownServerData{}, picture,
                                                      c.errors.Exception()));
       },
       Refusal::LogToCallback},
      {"CreateEducationTown without a town record",
       "ClassRoom/CreateEducationTown",
       ErrorKind::Exception,
       {{"educationTownSeqNo", 9}},
       {{"educationTownName", "복사본"}},
       {{"educationTownFile", "educationtown.edutown", "null"}, png},
       true,
       WithoutResult::Whole,
       [picture](RowContext c) {
         return Yielding(c.client.CreateEducationTown("복사본", std::nullopt, picture, c.errors.Exception()));
       },
       Refusal::LogToCallback},
      {"CopyEducationTown",
       "ClassRoom/CopyEducationTown",
       ErrorKind::Exception,
       nullptr,
       {{"educationTownSeqNo", "8"}},
       {},
       true,
       WithoutResult::True,
       [](RowContext c) { return Yielding(c.client.CopyEducationTown(8, c.errors.Exception())); },
       Refusal::LogToCallback},
      {"EducationTownListByPage",
       "ClassRoom/EducationTownListByPage",
       ErrorKind::Action,
       kTowns,
       {{"editYn", "N"}, {"pageNo", "1"}, {"itemCountPage", "1000"}},
       {},
       kTowns,
       WithoutResult::Nothing,
       [](RowContext c) { return Yielding(c.client.EducationTownListByPage(1, 1000, false, c.errors.Action())); }},
      {"SetEducationTown, a rename",
       "ClassRoom/SetEducationTown",
       ErrorKind::Action,
       {{"educationTownSeqNo", 8}},
       {{"educationTownSeqNo", "8"}, {"educationTownName", "우리 반 마을"}},
       {kTemp},
       8,
       WithoutResult::Whole,
       [](RowContext c) {
         return Yielding(c.client.SetEducationTown(8, "우리 반 마을", std::nullopt, nullptr, c.errors.Action()));
       }},
      {"SetEducationTown, a save",
       "ClassRoom/SetEducationTown",
       ErrorKind::Action,
       {{"educationTownSeqNo", 8}},
       {{"educationTownSeqNo", "8"}},
       {kTemp, savedFile, png},
       8,
       WithoutResult::Whole,
       [picture, saved](RowContext c) {
         return Yielding(c.client.SetEducationTown(8, "", saved, picture, c.errors.Action()));
       }},
      {"DeleteEducationTown",
       "ClassRoom/DeleteEducationTown",
       ErrorKind::Exception,
       nullptr,
       {{"educationTownSeqNo", "8"}},
       {},
       true,
       WithoutResult::True,
       [](RowContext c) { return Yielding(c.client.DeleteEducationTown(8, c.errors.Exception())); },
       Refusal::LogToCallback},
      {"CheckTeacherCodeValidation",
       "Common/CheckTeacherCodeValidation",
       ErrorKind::Action,
       nullptr,
       {{"teacherCode", Aes("TCH42")}},
       {},
       true,
       WithoutResult::True,
       [](RowContext c) { return Yielding(c.client.CheckTeacherCodeValidation("TCH42", c.errors.Action())); }},
      {"CheckTeacherCodeValidation of an empty code",
       "Common/CheckTeacherCodeValidation",
       ErrorKind::Action,
       nullptr,
       {{"teacherCode", ""}},
       {},
       true,
       WithoutResult::True,
       [](RowContext c) { return Yielding(c.client.CheckTeacherCodeValidation("", c.errors.Action())); }},
  };
}

class MiboNetworkManagerEducationTownTest : public EndpointTableTest {};

TEST_F(MiboNetworkManagerEducationTownTest, EveryOperationInEverySituation) { RunEverySituation(EducationTownRows()); }

}  // namespace
}  // namespace Plimora::Network
