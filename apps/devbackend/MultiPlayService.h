// MultiPlayService: the room lists of the multi-room spaces in the profile's multiplay.json, answered
// for "MultiPlay/GetMultiPlayRoomList" by the form field "spaceSeqNo". Owned by the Profile; const
// methods, any thread.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "apps/devbackend/JsonFile.h"
#include "apps/devbackend/ProfileSettings.h"
#include "apps/devbackend/RecordedRequest.h"
#include "apps/devbackend/Reply.h"

namespace Plimora::Dev {

class MultiPlayService {
public:
  explicit MultiPlayService(const ProfileSettings& settings) : settings_(settings) {}

  // {"spaces": [{"spaceSeqNo", ..., "roomList": [...]}]}
  Status Load(const Json& document, const std::string& where);
  Reply RoomList(const RecordedRequest& request) const;

private:
  Reply Refused(const std::string& message) const;

  const ProfileSettings& settings_;
  std::map<std::int64_t, Json> spaces_;
};

}  // namespace Plimora::Dev
