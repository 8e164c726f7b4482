// EducationTownService: the teachers' education towns (their town files and pictures, served back as
// files) and the classes opened on them, kept in memory from an empty start. A teacher keeps at most
// the profile's number of towns (32008 past it); a town a class uses cannot be deleted (32009); both
// refusals come as HTTP errors carrying the envelope, as the backend sends them. A class belongs to
// its teacher's school. Owned by the Profile; any thread.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "apps/devbackend/AccountService.h"
#include "apps/devbackend/JsonFile.h"
#include "apps/devbackend/RecordedRequest.h"
#include "apps/devbackend/Reply.h"
#include "apps/devbackend/SchoolService.h"
#include "apps/devbackend/TokenBook.h"

namespace Plimora::Dev {

class EducationTownService {
public:
  using Answer = std::function<Reply(const RecordedRequest&)>;
  static constexpr int kTooManyTowns = 32008;
  static constexpr int kTownInUse = 32009;
  // Read with "?educationTownSeqNo=<town>" after them.
  static constexpr const char* kTownFilePath = "files/educationtowns/town.edutown";
  static constexpr const char* kTownImagePath = "files/educationtowns/town.png";

  EducationTownService(const AccountService& accounts, const SchoolService& schools, const TokenBook& tokens,
                       std::function<std::string()> baseUrl)
      : accounts_(accounts), schools_(schools), tokens_(tokens), baseUrl_(std::move(baseUrl)) {}

  // The paths it answers, each with its handler; the two file paths are open.
  std::vector<std::pair<std::string, Answer>> Routes();
  std::vector<std::pair<std::string, Answer>> FileRoutes();

private:
  struct Town {
    int seqNo = 0;
    int owner = 0;
    std::string name;
    std::string file;
    std::string image;
    std::string sceneTypeCode = "8801";
  };
  struct ClassRoom {
    int seqNo = 0;
    int owner = 0;
    std::string schoolId;
    std::string name;
    std::string typeCode;
    std::string sessionName;
    int town = 0;
  };

  Reply Create(const RecordedRequest& request);
  Reply Copy(const RecordedRequest& request);
  Reply Save(const RecordedRequest& request);
  Reply Delete(const RecordedRequest& request);
  Reply List(const RecordedRequest& request) const;
  Reply CreateClass(const RecordedRequest& request);
  Reply ClassList(const RecordedRequest& request) const;
  Reply DeleteClass(const RecordedRequest& request);
  Reply File(const RecordedRequest& request, bool image) const;

  std::optional<int> Asker(const RecordedRequest& request) const;
  // The asker's own town named by the request's "educationTownSeqNo"; null otherwise.
  Town* OwnTownLocked(const RecordedRequest& request, int asker);
  bool InUseLocked(int town) const;
  int TownCountLocked(int owner) const;
  Json TownJsonLocked(const Town& town) const;
  Json ClassJsonLocked(const ClassRoom& room) const;
  std::string FileUrl(int town, bool image) const;

  const AccountService& accounts_;
  const SchoolService& schools_;
  const TokenBook& tokens_;
  std::function<std::string()> baseUrl_;
  mutable std::mutex mutex_;
  int nextTown_ = 1;
  int nextClass_ = 1;
  std::vector<Town> towns_;
  std::vector<ClassRoom> classes_;
};

}  // namespace Plimora::Dev
