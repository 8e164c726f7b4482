// ClassMissionService: the class missions of education towns ("ClassRoom/..."), kept in memory from
// an empty start: the missions a teacher defines per town (name, description, whether an end point is
// linked) and each participant's progress per class (8701 not started, 8702 in progress, 8703
// complete, with the time taken). A user joins a class's list when they first ask for their missions
// in it. The definitions and the ranking stand beside the envelope's code, the user's own list in its
// result, as the client reads each. Owned by the Profile; any thread.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "apps/devbackend/AccountService.h"
#include "apps/devbackend/JsonFile.h"
#include "apps/devbackend/RecordedRequest.h"
#include "apps/devbackend/Reply.h"
#include "apps/devbackend/TokenBook.h"

namespace Plimora::Dev {

class ClassMissionService {
public:
  using Answer = std::function<Reply(const RecordedRequest&)>;
  using Clock = std::function<std::chrono::system_clock::time_point()>;

  ClassMissionService(const AccountService& accounts, const TokenBook& tokens,
                      Clock now = [] { return std::chrono::system_clock::now(); })
      : accounts_(accounts), tokens_(tokens), now_(std::move(now)) {}

  // The paths it answers, each with its handler.
  std::vector<std::pair<std::string, Answer>> Routes();

private:
  struct Mission {
    int seqNo = 0;
    int town = 0;
    int owner = 0;
    std::string name;
    std::string description;
    bool endPoint = false;
    std::string registered;
  };
  struct Progress {
    int status = 8701;
    std::chrono::system_clock::time_point started{};
    std::chrono::system_clock::time_point ended{};
  };
  using ClassKey = std::pair<int, int>;  // class, town

  Reply Create(const RecordedRequest& request);
  Reply Rename(const RecordedRequest& request);
  Reply Remove(const RecordedRequest& request);
  Reply EndPoint(const RecordedRequest& request);
  Reply Definitions(const RecordedRequest& request) const;
  Reply MyMissions(const RecordedRequest& request);
  Reply SetStatus(const RecordedRequest& request);
  Reply Participants(const RecordedRequest& request) const;

  Mission* FindLocked(int town, int seqNo);
  Json MissionJsonLocked(const Mission& mission) const;
  std::string Stamp() const;

  const AccountService& accounts_;
  const TokenBook& tokens_;
  Clock now_;
  mutable std::mutex mutex_;
  int nextSeqNo_ = 1;
  std::vector<Mission> missions_;
  // class and town -> users in the order they joined; progress per mission and user.
  std::map<ClassKey, std::vector<int>> members_;
  std::map<ClassKey, std::map<int, std::map<int, Progress>>> progress_;
};

}  // namespace Plimora::Dev
