#include "apps/devbackend/EducationTownService.h"

#include <algorithm>

namespace Plimora::Dev {
namespace {

// A missing or broken part keeps what was there.
void ReplaceWithPart(const RecordedRequest& request, const char* name, std::string& into) {
  if (const FilePart* part = request.File(name)) into = part->bytes;
}

// The page the request asks for (pages from 1) of the listed records, with the page's counters.
template <class T, class Row>
Json EducationPage(const RecordedRequest& request, const std::vector<const T*>& listed, Row row) {
  const int pageNo = std::max(1, request.IntField("pageNo").value_or(1));
  const int perPage = std::max(1, request.IntField("itemCountPage").value_or(10));
  Json list = Json::array();
  for (std::size_t i = static_cast<std::size_t>(pageNo - 1) * static_cast<std::size_t>(perPage);
       i < listed.size() && list.size() < static_cast<std::size_t>(perPage); ++i)
    list.push_back(row(*listed[i]));
  const int total = static_cast<int>(listed.size());
  return {{"totalItemCount", total},
          {"totalPageCount", (total + perPage - 1) / perPage},
          {"itemCountPage", perPage},
          {"pageNo", pageNo},
          {"classRoomList", std::move(list)}};
}

}  // namespace

std::vector<std::pair<std::string, EducationTownService::Answer>> EducationTownService::Routes() {
  using Handler = Reply (EducationTownService::*)(const RecordedRequest&);
  const std::pair<const char*, Handler> writes[] = {
      {"ClassRoom/CreateEducationTown", &EducationTownService::Create},
      {"ClassRoom/CopyEducationTown", &EducationTownService::Copy},
      {"ClassRoom/SetEducationTown", &EducationTownService::Save},
      {"ClassRoom/DeleteEducationTown", &EducationTownService::Delete},
      {"ClassRoom/CreateClassRoom", &EducationTownService::CreateClass},
      {"ClassRoom/DeleteClassRoom", &EducationTownService::DeleteClass},
  };
  std::vector<std::pair<std::string, Answer>> routes;
  for (const auto& [path, handler] : writes)
    routes.emplace_back(path, [this, handler](const RecordedRequest& r) { return (this->*handler)(r); });
  routes.emplace_back("ClassRoom/EducationTownListByPage", [this](const RecordedRequest& r) { return List(r); });
  routes.emplace_back("ClassRoom/GetClassRoomListByPage", [this](const RecordedRequest& r) { return ClassList(r); });
  return routes;
}

std::vector<std::pair<std::string, EducationTownService::Answer>> EducationTownService::FileRoutes() {
  return {{kTownFilePath, [this](const RecordedRequest& r) { return File(r, false); }},
          {kTownImagePath, [this](const RecordedRequest& r) { return File(r, true); }}};
}

std::optional<int> EducationTownService::Asker(const RecordedRequest& request) const {
  return tokens_.UserOf(request.BearerToken().value_or(std::string()));
}

EducationTownService::Town* EducationTownService::OwnTownLocked(const RecordedRequest& request, int asker) {
  const std::optional<int> seqNo = request.IntField("educationTownSeqNo");
  auto it = std::ranges::find_if(towns_, [&](const Town& t) { return seqNo && t.seqNo == *seqNo; });
  return it == towns_.end() || it->owner != asker ? nullptr : &*it;
}

bool EducationTownService::InUseLocked(int town) const {
  return std::ranges::any_of(classes_, [town](const ClassRoom& c) { return c.town == town; });
}

int EducationTownService::TownCountLocked(int owner) const {
  return static_cast<int>(std::ranges::count_if(towns_, [owner](const Town& t) { return t.owner == owner; }));
}

std::string EducationTownService::FileUrl(int town, bool image) const {
  return baseUrl_() + (image ? kTownImagePath : kTownFilePath) + "?educationTownSeqNo=" + std::to_string(town);
}

Json EducationTownService::TownJsonLocked(const Town& town) const {
  return {{"educationTownSeqNo", town.seqNo},
          {"educationTownName", town.name},
          {"educationTownFilePath", FileUrl(town.seqNo, false)},
          {"educationTownImageFilePath", FileUrl(town.seqNo, true)},
          {"educationTownEditYn", "Y"},
          {"registrationUserSeqNo", std::to_string(town.owner)},
          {"educationTownSceneTypeCode", town.sceneTypeCode},
          {"educationTownSceneTypeCodeName", "도로교육타운"},
          {"educationTownUserEditYn", "Y"},
          {"useClassRoomYn", InUseLocked(town.seqNo) ? "Y" : "N"}};
}

Reply EducationTownService::Create(const RecordedRequest& request) {
  const std::optional<int> asker = Asker(request);
  if (!asker) return accounts_.InvalidToken();
  std::lock_guard lock(mutex_);
  if (TownCountLocked(*asker) >= schools_.MaxTownsPerTeacher())
    return Reply::HttpError(400, kTooManyTowns, "no more education towns");
  Town town{nextTown_++, *asker, request.Field("educationTownName").value_or(""), {}, {}};
  ReplaceWithPart(request, "educationTownFile", town.file);
  ReplaceWithPart(request, "educationTownImageFile", town.image);
  towns_.push_back(town);
  return accounts_.SuccessBeside({{"educationTownSeqNo", town.seqNo}});
}

Reply EducationTownService::Copy(const RecordedRequest& request) {
  const std::optional<int> asker = Asker(request);
  if (!asker) return accounts_.InvalidToken();
  std::lock_guard lock(mutex_);
  const Town* source = OwnTownLocked(request, *asker);
  if (!source) return accounts_.Refused(accounts_.InvalidRequestCode(), "not your education town");
  if (TownCountLocked(*asker) >= schools_.MaxTownsPerTeacher())
    return Reply::HttpError(400, kTooManyTowns, "no more education towns");
  Town copy = *source;
  copy.seqNo = nextTown_++;
  towns_.push_back(std::move(copy));
  return accounts_.Success();
}

Reply EducationTownService::Save(const RecordedRequest& request) {
  const std::optional<int> asker = Asker(request);
  if (!asker) return accounts_.InvalidToken();
  std::lock_guard lock(mutex_);
  Town* town = OwnTownLocked(request, *asker);
  if (!town) return accounts_.Refused(accounts_.InvalidRequestCode(), "not your education town");
  if (auto name = request.Field("educationTownName"); name && !name->empty()) town->name = *name;
  ReplaceWithPart(request, "educationTownFile", town->file);
  ReplaceWithPart(request, "educationTownImageFile", town->image);
  return accounts_.SuccessBeside({{"educationTownSeqNo", town->seqNo}});
}

Reply EducationTownService::Delete(const RecordedRequest& request) {
  const std::optional<int> asker = Asker(request);
  if (!asker) return accounts_.InvalidToken();
  std::lock_guard lock(mutex_);
  const Town* town = OwnTownLocked(request, *asker);
  if (!town) return accounts_.Refused(accounts_.InvalidRequestCode(), "not your education town");
  if (InUseLocked(town->seqNo)) return Reply::HttpError(400, kTownInUse, "the education town is used by a class");
  std::erase_if(towns_, [seqNo = town->seqNo](const Town& t) { return t.seqNo == seqNo; });
  return accounts_.Success();
}

// Editable or not, a teacher is shown the own towns.
Reply EducationTownService::List(const RecordedRequest& request) const {
  const std::optional<int> asker = Asker(request);
  if (!asker) return accounts_.InvalidToken();
  std::lock_guard lock(mutex_);
  std::vector<const Town*> own;
  for (const Town& t : towns_)
    if (t.owner == *asker) own.push_back(&t);
  return accounts_.Success(EducationPage(request, own, [this](const Town& t) { return TownJsonLocked(t); }));
}

Reply EducationTownService::CreateClass(const RecordedRequest& request) {
  const std::optional<int> asker = Asker(request);
  if (!asker) return accounts_.InvalidToken();
  const std::string schoolId = schools_.SchoolIdOf(*asker);
  const std::string name = request.Field("className").value_or("");
  if (schoolId.empty() || name.empty())
    return accounts_.Refused(accounts_.InvalidRequestCode(), "a class needs a name and a school");
  std::lock_guard lock(mutex_);
  const Town* town = OwnTownLocked(request, *asker);
  if (!town) return accounts_.Refused(accounts_.InvalidRequestCode(), "not your education town");
  ClassRoom room{nextClass_++, *asker, schoolId, name, request.Field("classTypeCode").value_or(""), {}, town->seqNo};
  room.sessionName = "class_" + std::to_string(room.seqNo);
  classes_.push_back(room);
  return accounts_.Success({{"classSeqNo", room.seqNo},
                            {"classSessionName", room.sessionName},
                            {"educationTownSeqNo", town->seqNo},
                            {"educationTownFilePath", FileUrl(town->seqNo, false)},
                            {"educationTownEditYn", "Y"},
                            {"educationTownSceneTypeCode", town->sceneTypeCode},
                            {"educationTownSceneTypeCodeName", "도로교육타운"}});
}

Reply EducationTownService::ClassList(const RecordedRequest& request) const {
  if (!Asker(request)) return accounts_.InvalidToken();
  const std::string schoolId = request.Field("schoolId").value_or("");
  const std::string typeCode = request.Field("classTypeCode").value_or("");
  std::lock_guard lock(mutex_);
  std::vector<const ClassRoom*> listed;
  for (const ClassRoom& c : classes_)
    if (c.schoolId == schoolId && (typeCode.empty() || c.typeCode == typeCode)) listed.push_back(&c);
  Json page = EducationPage(request, listed, [this](const ClassRoom& c) { return ClassJsonLocked(c); });
  page["schoolId"] = schoolId;
  return accounts_.Success(std::move(page));
}

Json EducationTownService::ClassJsonLocked(const ClassRoom& c) const {
  auto town = std::ranges::find_if(towns_, [&](const Town& t) { return t.seqNo == c.town; });
  const std::optional<Json> teacher = accounts_.PublicInformation(c.owner);
  return {{"classSeqNo", c.seqNo},
          {"className", c.name},
          {"classTypeCode", c.typeCode},
          {"classSessionName", c.sessionName},
          {"userSeqNo", c.owner},
          {"userNickname", teacher ? MemberText(*teacher, "nickname") : ""},
          {"userProfileImageFilePath", teacher ? MemberText(*teacher, "profileImageFilePath") : ""},
          {"educationTownSeqNo", c.town},
          {"educationTownName", town == towns_.end() ? "" : town->name},
          {"educationTownFilePath", FileUrl(c.town, false)},
          {"educationTownImageFilePath", FileUrl(c.town, true)},
          {"educationTownEditYn", "Y"},
          {"educationTownSceneTypeCode", town == towns_.end() ? "8801" : town->sceneTypeCode},
          {"educationTownSceneTypeCodeName", "도로교육타운"},
          {"educationTownUserEditYn", "N"}};
}

Reply EducationTownService::DeleteClass(const RecordedRequest& request) {
  const std::optional<int> asker = Asker(request);
  if (!asker) return accounts_.InvalidToken();
  const std::optional<int> seqNo = request.IntField("classSeqNo");
  std::lock_guard lock(mutex_);
  auto it = std::ranges::find_if(classes_, [&](const ClassRoom& c) { return seqNo && c.seqNo == *seqNo; });
  if (it == classes_.end() || it->owner != *asker)
    return accounts_.Refused(accounts_.InvalidRequestCode(), "not your class");
  classes_.erase(it);
  return accounts_.Success();
}

Reply EducationTownService::File(const RecordedRequest& request, bool image) const {
  const std::optional<int> seqNo = request.IntQuery("educationTownSeqNo");
  std::lock_guard lock(mutex_);
  auto it = std::ranges::find_if(towns_, [&](const Town& t) { return seqNo && t.seqNo == *seqNo; });
  if (it == towns_.end()) return Reply::Raw("no such education town", "text/plain; charset=utf-8", 404);
  if (image) return Reply::Raw(it->image, "image/png");
  return Reply::Raw(it->file, "application/json; charset=utf-8");
}

}  // namespace Plimora::Dev
