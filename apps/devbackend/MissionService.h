// MissionService: the missions of the default profile (missions.json, with what its users have done
// already): the achievement lists by kind with each user's state ("Mission/GetMissionByPageV2"),
// state changes with the number RSA-encrypted under the profile's key ("Mission/SetUserMissionV3"),
// the scripted missions' completions ("Mission/SetUserMission") and the user's completed list
// ("Mission/GetUserMissionByPage"). A mission first set Done grants its coin reward to the user's
// balance. The panel's texts (guide texts, reward text and picture, item name) are passed on as
// missions.json gives them. Owned by the Profile; every method is thread-safe.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "apps/devbackend/AccountService.h"
#include "apps/devbackend/FieldCipher.h"
#include "apps/devbackend/JsonFile.h"
#include "apps/devbackend/RecordedRequest.h"
#include "apps/devbackend/Reply.h"
#include "apps/devbackend/TokenBook.h"

namespace Plimora::Dev {

class MissionService {
public:
  static constexpr const char* kDone = "7101";
  static constexpr const char* kTodo = "7103";

  MissionService(AccountService& accounts, const FieldCipher& cipher, const TokenBook& tokens)
      : accounts_(accounts), cipher_(cipher), tokens_(tokens) {}

  Status Load(const Json& document, const std::string& where);

  Reply MissionList(const RecordedRequest& request) const;
  Reply ChangeState(const RecordedRequest& request);
  Reply Complete(const RecordedRequest& request);
  Reply CompletedList(const RecordedRequest& request) const;

private:
  struct Mission {
    int missionSeqNo = 0;
    std::string missionName;
    std::string missionTypeCode;
    std::string missionStartTypeCode;
    std::string missionRewardTypeCode;
    int rewardMCoin = 0;
    Json shown;  // the texts the mission panel shows: guide texts, reward text and picture, item name
  };
  const Mission* FindLocked(int missionSeqNo) const;
  // Sets the state; a first Done grants the coins.
  void SetStateLocked(int userSeqNo, const Mission& mission, const std::string& state);
  std::string StateLocked(int userSeqNo, int missionSeqNo) const;

  AccountService& accounts_;
  const FieldCipher& cipher_;
  const TokenBook& tokens_;
  mutable std::mutex mutex_;
  std::vector<Mission> missions_;
  std::map<int, std::map<int, std::string>> states_;  // user -> mission -> state code
};

}  // namespace Plimora::Dev
