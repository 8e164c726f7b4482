// PetService: the users' pets ("Pet/..."), kept in memory from an empty start: one pet per user,
// created with its name, kind and call name, changed by name, kind, call name and flags, dressed
// with the items of its four slots (a slot the form leaves out keeps its item) and read back. The
// owner is the token's user. A sign-in reports the user's pet (PetInfo). Owned by the Profile; any
// thread.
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
#include "apps/devbackend/TokenBook.h"

namespace Plimora::Dev {

class PetService {
public:
  using Answer = std::function<Reply(const RecordedRequest&)>;

  PetService(const AccountService& accounts, const TokenBook& tokens) : accounts_(accounts), tokens_(tokens) {}

  std::vector<std::pair<std::string, Answer>> Routes();
  // The user's pet in the sign-in's spelling ("petUsercallName", "petActiveYn"); none without one.
  std::optional<Json> PetInfo(int userSeqNo) const;

private:
  struct PetRecord {
    std::string name;
    std::string typeCode;
    std::string callName;
    std::string activateYn = "N";
    std::string initialTalkYn = "N";
    std::map<std::string, int> items;  // form key of the slot -> asset seq no
    std::string registered;
    std::string updated;
  };

  Reply Create(const RecordedRequest& request);
  Reply Set(const RecordedRequest& request);
  Reply Get(const RecordedRequest& request) const;
  Reply SetFashion(const RecordedRequest& request);
  Json CreatedRecord(int userSeqNo, const PetRecord& pet) const;

  const AccountService& accounts_;
  const TokenBook& tokens_;
  mutable std::mutex mutex_;
  std::map<int, PetRecord> pets_;
};

}  // namespace Plimora::Dev
