// SchoolService: the public schools of the profile's schools.json, the school search, the teacher
// code check and a user's school membership ("Account/SetUserToSchoolUser", "Account/SetSchool"),
// kept in the user's sign-in record so that the next sign-in answers with it. Owned by the Profile;
// any thread.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "apps/devbackend/AccountService.h"
#include "apps/devbackend/FieldCipher.h"
#include "apps/devbackend/JsonFile.h"
#include "apps/devbackend/RecordedRequest.h"
#include "apps/devbackend/Reply.h"
#include "apps/devbackend/TokenBook.h"

namespace Plimora::Dev {

class SchoolService {
public:
  using Answer = std::function<Reply(const RecordedRequest&)>;
  static constexpr int kTeacherCodeRefused = 32001;

  SchoolService(AccountService& accounts, const FieldCipher& cipher, const TokenBook& tokens)
      : accounts_(accounts), cipher_(cipher), tokens_(tokens) {}

  // {"teacherCodes": [...], "maxTownsPerTeacher": n, "schools": [{"SchoolId", ...}]}.
  Status Load(const Json& document, const std::string& where);
  std::vector<std::pair<std::string, Answer>> Routes();

  // How many education towns one teacher may keep.
  int MaxTownsPerTeacher() const { return maxTowns_; }
  // The school id of a user's membership; empty without one.
  std::string SchoolIdOf(int userSeqNo) const;

private:
  Reply Search(const RecordedRequest& request) const;
  Reply CheckTeacherCode(const RecordedRequest& request) const;
  Reply JoinSchool(const RecordedRequest& request);
  Reply ChangeSchool(const RecordedRequest& request);
  const Json* FindSchool(const std::string& schoolId) const;
  // The school as a sign-in record carries it.
  static Json SchoolInfo(const Json& school);

  AccountService& accounts_;
  const FieldCipher& cipher_;
  const TokenBook& tokens_;
  // Read once at load, then only read.
  std::vector<std::string> teacherCodes_;
  std::vector<Json> schools_;
  int maxTowns_ = 20;
};

}  // namespace Plimora::Dev
