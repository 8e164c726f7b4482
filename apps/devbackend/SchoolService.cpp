#include "apps/devbackend/SchoolService.h"

#include <algorithm>

namespace Plimora::Dev {
namespace {

const char* SchoolRoleName(const std::string& role) {
  if (role == "7801") return "학생";
  if (role == "7802") return "선생님";
  return "";
}

}  // namespace

Status SchoolService::Load(const Json& document, const std::string& where) {
  if (!document.is_object()) return Status::Error("not a JSON object", where);
  for (const Json& code : document.value("teacherCodes", Json::array()))
    if (code.is_string()) teacherCodes_.push_back(code.get<std::string>());
  for (const Json& school : document.value("schools", Json::array())) {
    if (!school.is_object() || MemberText(school, "SchoolId").empty())
      return Status::Error("every school needs a \"SchoolId\"", where);
    schools_.push_back(school);
  }
  maxTowns_ = document.value("maxTownsPerTeacher", maxTowns_);
  return Status::Ok();
}

std::vector<std::pair<std::string, SchoolService::Answer>> SchoolService::Routes() {
  return {{"ClassRoom/SearchPublicSchool", [this](const RecordedRequest& r) { return Search(r); }},
          {"Common/CheckTeacherCodeValidation", [this](const RecordedRequest& r) { return CheckTeacherCode(r); }},
          {"Account/SetUserToSchoolUser", [this](const RecordedRequest& r) { return JoinSchool(r); }},
          {"Account/SetSchool", [this](const RecordedRequest& r) { return ChangeSchool(r); }}};
}

std::string SchoolService::SchoolIdOf(int userSeqNo) const {
  const std::optional<Json> info = accounts_.SignInInfo(userSeqNo);
  if (!info || !(*info)["schoolInfo"].is_object()) return {};
  return MemberText((*info)["schoolInfo"], "schoolId");
}

const Json* SchoolService::FindSchool(const std::string& schoolId) const {
  auto it = std::ranges::find_if(schools_, [&](const Json& s) { return MemberText(s, "SchoolId") == schoolId; });
  return it == schools_.end() ? nullptr : &*it;
}

Json SchoolService::SchoolInfo(const Json& school) {
  return {{"schoolId", MemberText(school, "SchoolId")},
          {"schoolName", MemberText(school, "SchoolName")},
          {"schoolAbbreviationName", MemberText(school, "SchoolAbbreviationName")},
          {"schoolTypeCode", MemberText(school, "SchoolTypeCode")},
          {"schoolTypeCodeName", MemberText(school, "SchoolTypeCode") == "7601" ? "초등학교" : ""},
          {"schoolRegionName", MemberText(school, "SchoolRegionName")},
          {"schoolRoadAddressContent", MemberText(school, "SchoolRoadAddressContent")},
          {"schoolLandAddressContent", MemberText(school, "SchoolLandAddressContent")}};
}

// The client spells the search word's key "seachWord".
Reply SchoolService::Search(const RecordedRequest& request) const {
  const std::string word = request.Field("seachWord").value_or("");
  const std::string type = request.Field("schoolTypeCode").value_or("");
  Json found = Json::array();
  if (!word.empty())
    for (const Json& school : schools_)
      if (MemberText(school, "SchoolName").find(word) != std::string::npos &&
          (type.empty() || MemberText(school, "SchoolTypeCode") == type))
        found.push_back(school);
  return accounts_.Success({{"totalCount", found.size()}, {"result", found}});
}

Reply SchoolService::CheckTeacherCode(const RecordedRequest& request) const {
  const std::optional<std::string> code = cipher_.AesDecrypt(request.Field("teacherCode").value_or(""));
  if (!code || std::ranges::find(teacherCodes_, *code) == teacherCodes_.end())
    return accounts_.Refused(kTeacherCodeRefused, "teacher code not valid");
  return accounts_.Success();
}

// The client spells the school keys "userShcoolId" and "userShcoolRoleCode".
Reply SchoolService::JoinSchool(const RecordedRequest& request) {
  const std::optional<int> user = tokens_.UserOf(request.BearerToken().value_or(""));
  const std::string role = request.Field("userShcoolRoleCode").value_or("");
  const Json* school = FindSchool(request.Field("userShcoolId").value_or(""));
  if (!user) return accounts_.InvalidToken();
  if (!school || (role != "7801" && role != "7802"))
    return accounts_.Refused(accounts_.InvalidRequestCode(), "unknown school or role");
  const Json info = SchoolInfo(*school);
  accounts_.EditSignIn(*user, [&](Json& signIn) {
    signIn["userInfo"]["userSchoolRoleCode"] = role;
    signIn["userInfo"]["userSchoolRoleCodeName"] = SchoolRoleName(role);
    signIn["schoolInfo"] = info;
  });
  return accounts_.Success(
      {{"userInfo", {{"userSchoolRoleCode", role}, {"userSchoolRoleCodeName", SchoolRoleName(role)}}},
       {"schoolInfo", info}});
}

Reply SchoolService::ChangeSchool(const RecordedRequest& request) {
  const std::optional<int> user = tokens_.UserOf(request.BearerToken().value_or(""));
  const Json* school = FindSchool(request.Field("userShcoolId").value_or(""));
  if (!user) return accounts_.InvalidToken();
  if (!school) return accounts_.Refused(accounts_.InvalidRequestCode(), "unknown school");
  if (SchoolIdOf(*user).empty()) return accounts_.Refused(accounts_.InvalidRequestCode(), "not a school member");
  const Json info = SchoolInfo(*school);
  accounts_.EditSignIn(*user, [&](Json& signIn) { signIn["schoolInfo"] = info; });
  return accounts_.Success({{"schoolInfo", info}});
}

}  // namespace Plimora::Dev
