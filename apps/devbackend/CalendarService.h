// CalendarService: the family and team calendars, kept in memory from an empty start
// ("Calendar/..."). A family's calendar is its members' alone; a team's is open to every signed-in
// user, as the campus shows its teams to all. Dates are "yyyy/MM/dd"; a month is asked for with
// "EventYear" and "EventMonth". Owned by the Profile; any thread.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "apps/devbackend/AccountService.h"
#include "apps/devbackend/MemberService.h"

namespace Plimora::Dev {

class CalendarService {
public:
  using Answer = std::function<Reply(const RecordedRequest&)>;

  CalendarService(const AccountService& accounts, const TokenBook& tokens, const MemberService& members)
      : accounts_(accounts), tokens_(tokens), members_(members) {}

  // The team a user works in, if any; once set, only a team's own members change its events.
  using TeamOf = std::function<std::optional<std::string>(int userSeqNo)>;
  void SetTeamOf(TeamOf teamOf) { teamOf_ = std::move(teamOf); }

  std::vector<std::pair<std::string, Answer>> Routes();

private:
  struct Event {
    int seqNo = 0;
    std::string date;
    std::string name;
    std::string typeCode;
  };
  // The family's or the team's events; the family's as "f<seqNo>", a team's as "t<code>".
  using Calendar = std::vector<Event>;

  // The calendar a request names, or none with *refusal set.
  std::optional<std::string> CalendarKey(const RecordedRequest& request, bool family, Reply& refusal,
                                         bool change = false) const;
  Reply Month(const RecordedRequest& request, bool family) const;
  Reply Create(const RecordedRequest& request, bool family);
  Reply Update(const RecordedRequest& request, bool family);
  Reply Delete(const RecordedRequest& request, bool family);
  Reply DeleteAll(const RecordedRequest& request);
  Reply Bad(std::string message) const { return accounts_.Refused(accounts_.InvalidRequestCode(), std::move(message)); }

  const AccountService& accounts_;
  const TokenBook& tokens_;
  const MemberService& members_;
  TeamOf teamOf_;
  mutable std::mutex mutex_;
  std::map<std::string, Calendar> calendars_;
  int nextEventSeqNo_ = 1;
};

}  // namespace Plimora::Dev
