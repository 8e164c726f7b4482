/*
 * Answers the calendar requests of families and teams from one map of event lists in memory.
 * Routes binds each path to a handler, and the family flag it hands over picks the field prefix,
 * the date forms taken and the access rule. A handler first has CalendarKey settle who asks and
 * which calendar is meant, then checks the fields it needs, and takes mutex_ only to reach the
 * events. Both kinds of calendar share that map and one counter for event numbers.
 */
#include "apps/devbackend/CalendarService.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace Plimora::Dev {
namespace {

// "yyyy/MM/dd", as both calendars write their dates.
// "2024/05/07", or for a team also "2024-05-07" as the team calendar sends it; kept and answered in
// the first form.
std::optional<std::string> CalendarDate(std::string date, bool family) {
  // The length is tested first, so the indexes below stay in range. Both separators must match:
  // "2024-05/07" is refused even for a team.
  const bool separated = date.size() == 10 && date[4] == date[7] && (date[4] == '/' || (!family && date[4] == '-'));
  if (!separated) return std::nullopt;
  // The cast matters because isdigit is undefined for a negative char, which a byte of non-ASCII
  // text can be.
  for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
    if (!std::isdigit(static_cast<unsigned char>(date[i]))) return std::nullopt;
  // Month matches dates by a slashed prefix and sorts them as text, so a dashed date must not
  // reach the store.
  date[4] = date[7] = '/';
  return date;
}

std::string CalendarTypeName(const std::string& code) {
  if (code == "402") return "생일";
  if (code == "401") return "기념일";
  return "일반";
}

std::string FieldPrefix(bool family) { return family ? "family" : "team"; }

}  // namespace

// The handlers capture this, so the service must outlive the returned routes.
std::vector<std::pair<std::string, CalendarService::Answer>> CalendarService::Routes() {
  std::vector<std::pair<std::string, Answer>> routes;
  for (const bool family : {true, false}) {
    const std::string kind = family ? "Family" : "Team";
    routes.emplace_back("Calendar/Get" + kind + "Schedule",
                        [this, family](const RecordedRequest& r) { return Month(r, family); });
    routes.emplace_back("Calendar/Create" + kind + "Schedule",
                        [this, family](const RecordedRequest& r) { return Create(r, family); });
    routes.emplace_back("Calendar/Update" + kind + "Schedule",
                        [this, family](const RecordedRequest& r) { return Update(r, family); });
    routes.emplace_back("Calendar/Delete" + kind + "Schedule",
                        [this, family](const RecordedRequest& r) { return Delete(r, family); });
  }
  routes.emplace_back("Calendar/DeleteAllTeamSchedule", [this](const RecordedRequest& r) { return DeleteAll(r); });
  return routes;
}

// The "f" or "t" in front keeps family 12 ("f12") and team 12 ("t12") apart in the shared map. It
// runs before the handlers lock mutex_, so the token, member and team lookups happen outside the
// lock.
std::optional<std::string> CalendarService::CalendarKey(const RecordedRequest& request, bool family,
                                                        Reply& refusal, bool change) const {
  const std::optional<int> asker = tokens_.UserOf(request.BearerToken().value_or(std::string()));
  if (!asker) {
    refusal = accounts_.InvalidToken();
    return std::nullopt;
  }
  if (family) {
    const std::string familySeqNo = request.Field("familySeqNo").value_or("");
    if (!members_.IsFamilyMember(*asker, familySeqNo)) {
      refusal = Bad("not a member of that family");
      return std::nullopt;
    }
    return "f" + familySeqNo;
  }
  const std::string team = request.Field("organizationTeamCode").value_or("");
  if (team.empty()) {
    refusal = Bad("organizationTeamCode is empty");
    return std::nullopt;
  }
  // A user with no team yields an empty optional, which equals no string, so that user is refused
  // too. Without a teamOf_ callback this check is skipped.
  if (change && teamOf_ && teamOf_(*asker) != team) {
    refusal = Bad("only the team's own members change its events");
    return std::nullopt;
  }
  return "t" + team;
}

Reply CalendarService::Month(const RecordedRequest& request, bool family) const {
  Reply refusal;
  const std::optional<std::string> key = CalendarKey(request, family, refusal);
  if (!key) return refusal;
  const std::optional<int> year = request.IntField("EventYear");
  const std::optional<int> month = request.IntField("EventMonth");
  // Four digits at most for the year keep the prefix at eight characters: 2026 and 3 give
  // "2026/03/".
  if (!year || *year < 1 || *year > 9999 || !month || *month < 1 || *month > 12)
    return Bad("EventYear and EventMonth name a month");
  char prefix[16];
  std::snprintf(prefix, sizeof prefix, "%04d/%02d/", *year, *month);
  const std::string p = FieldPrefix(family);
  std::lock_guard lock(mutex_);
  Json list = Json::array();
  // A lookup with find leaves the map as it is; a calendar nobody has written to answers with an
  // empty list.
  if (const auto it = calendars_.find(*key); it != calendars_.end()) {
    for (const Event& e : it->second) {
      if (!e.date.starts_with(prefix)) continue;
      Json entry{{p + "EventSeqNo", std::to_string(e.seqNo)}, {p + "EventDate", e.date}, {p + "EventName", e.name}};
      if (family) {
        entry["familyEventTypeCode"] = e.typeCode;
        entry["familyEventTypeCodeValue"] = CalendarTypeName(e.typeCode);
      }
      list.push_back(std::move(entry));
    }
  }
  // Year, month and day are zero-padded and in that order, so comparing the text compares the
  // dates.
  std::sort(list.begin(), list.end(),
            [&](const Json& a, const Json& b) { return a[p + "EventDate"] < b[p + "EventDate"]; });
  // Braced initializers are evaluated left to right, so the count is read before the list is moved
  // away. Keep EventCount ahead of EventList.
  return accounts_.Success({{p + "EventYear", std::to_string(*year)},
                            {p + "EventMonth", std::to_string(*month)},
                            {p + "EventCount", std::to_string(list.size())},
                            {p + "EventList", std::move(list)}});
}

Reply CalendarService::Create(const RecordedRequest& request, bool family) {
  Reply refusal;
  const std::optional<std::string> key = CalendarKey(request, family, refusal, true);
  if (!key) return refusal;
  const std::string p = FieldPrefix(family);
  const std::optional<std::string> date = CalendarDate(request.Field(p + "EventDate").value_or(""), family);
  // A missing date is held as empty text just until the check below refuses it. Team events get
  // "405" whatever the request says.
  Event event{0, date.value_or(""), request.Field(p + "EventName").value_or(""),
              family ? request.Field("familyEventTypeCode").value_or("405") : "405"};
  if (!date || event.name.empty()) return Bad("an event needs a yyyy/MM/dd date and a name");
  std::lock_guard lock(mutex_);
  // The number is taken under the lock and after the checks, so two events never share one and a
  // refused request uses none up.
  event.seqNo = nextEventSeqNo_++;
  calendars_[*key].push_back(std::move(event));
  return accounts_.Success();
}

Reply CalendarService::Update(const RecordedRequest& request, bool family) {
  Reply refusal;
  const std::optional<std::string> key = CalendarKey(request, family, refusal, true);
  if (!key) return refusal;
  const std::string p = FieldPrefix(family);
  const std::optional<std::string> date = CalendarDate(request.Field(p + "EventDate").value_or(""), family);
  const std::string name = request.Field(p + "EventName").value_or("");
  if (!date || name.empty()) return Bad("an event needs a yyyy/MM/dd date and a name");
  const std::optional<int> seqNo = request.IntField(p + "EventSeqNo");
  std::lock_guard lock(mutex_);
  Calendar& calendar = calendars_[*key];
  // A missing or unreadable number is an empty optional and equals no event. The search stays in
  // the caller's own calendar, so another calendar's number is not found.
  const auto it = std::find_if(calendar.begin(), calendar.end(), [&](const Event& e) { return e.seqNo == seqNo; });
  if (it == calendar.end()) return Bad("no such event");
  it->date = *date;
  it->name = name;
  // Without a type code in the request the event keeps the one it had.
  it->typeCode = request.Field(p + "EventTypeCode").value_or(it->typeCode);
  return accounts_.Success();
}

Reply CalendarService::Delete(const RecordedRequest& request, bool family) {
  Reply refusal;
  const std::optional<std::string> key = CalendarKey(request, family, refusal, true);
  if (!key) return refusal;
  const std::optional<int> seqNo = request.IntField(FieldPrefix(family) + "EventSeqNo");
  std::lock_guard lock(mutex_);
  // erase_if returns how many events it removed; zero means the number is not in this calendar.
  if (!std::erase_if(calendars_[*key], [&](const Event& e) { return e.seqNo == seqNo; })) return Bad("no such event");
  return accounts_.Success();
}

Reply CalendarService::DeleteAll(const RecordedRequest& request) {
  Reply refusal;
  const std::optional<std::string> key = CalendarKey(request, false, refusal, true);
  if (!key) return refusal;
  std::lock_guard lock(mutex_);
  // Erasing an absent key does nothing, so clearing an empty calendar succeeds as well. The
  // counter is not reset, so later events get fresh numbers.
  calendars_.erase(*key);
  return accounts_.Success();
}

}  // namespace Plimora::Dev
