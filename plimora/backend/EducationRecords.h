// The records of the education endpoints: school searches, education towns, class rooms, education
// missions and the students' class missions, and the education NPC's FAQ. Records named Res...
// that extend PlimoraDataBase are whole replies, their payload beside "code" and "message"; the
// others arrive as an envelope's "result". Plain records read by the JSON reader; any thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "plimora/backend/OptionalText.h"
#include "plimora/backend/PlimoraDataBase.h"
#include "plimora/backend/TimeSpanText.h"

namespace Plimora::Network {

// Has no envelope base, so it is itself the envelope's "result". The schools therefore lie one
// level deeper, in this record's own member of the same name.
struct ResSearchPublicSchool {
  struct PublicSchoolResult {
    OptionalText SchoolId;  // what the class room operations take
    OptionalText SchoolName;
    OptionalText SchoolAbbreviationName;
    OptionalText SchoolTypeCode;
    OptionalText SchoolRegionName;
    OptionalText SchoolLandAddressContent;
    OptionalText SchoolRoadAddressContent;
  };

  // Numbers here start at 0 and have no null state, while the text fields can tell null from
  // empty.
  std::int32_t totalCount = 0;
  std::vector<PublicSchoolResult> result;
};
// The macro knows only the names listed, so a member added to the struct must be added here too if
// it is to be read. The row type has a list of its own, apart from the record that holds it.
PLIMORA_JSON_RECORD(ResSearchPublicSchool::PublicSchoolResult, SchoolId, SchoolName, SchoolAbbreviationName,
                    SchoolTypeCode, SchoolRegionName, SchoolLandAddressContent, SchoolRoadAddressContent)
PLIMORA_JSON_RECORD(ResSearchPublicSchool, totalCount, result)

// One page of the user's education towns, pages counted from 1.
struct ResEducationTownListByPage {
  // One education town, whatever its name says.
  struct ClassRoom {
    std::int32_t educationTownSeqNo = 0;
    OptionalText educationTownName;
    OptionalText educationTownFilePath;
    OptionalText educationTownImageFilePath;
    // The "Yn" fields stay texts in these records. PlimoraDataBaseExtension::StringToBool turns
    // such a text into a flag, with a default chosen by the caller.
    OptionalText educationTownEditYn;
    // Kept as the server's text; DateTimeText::Parse reads it and gives nothing for null or for
    // text that is no date.
    OptionalText registrationDatetime;
    // A text here, while EducationMissionFields holds its member of this name as a number.
    // DecimalText::ToInt converts it, with 0 for null or anything but digits.
    OptionalText registrationUserSeqNo;
    OptionalText educationTownSceneTypeCode;
    OptionalText educationTownSceneTypeCodeName;
    OptionalText educationTownUserEditYn;
    OptionalText useClassRoomYn;
  };

  // Nothing in the record checks these counts against the size of classRoomList, so loop over the
  // list itself.
  std::int32_t totalItemCount = 0;
  std::int32_t totalPageCount = 0;
  std::int32_t itemCountPage = 0;
  std::int32_t pageNo = 0;
  std::vector<ClassRoom> classRoomList;
};
PLIMORA_JSON_RECORD(ResEducationTownListByPage::ClassRoom, educationTownSeqNo, educationTownName,
                    educationTownFilePath, educationTownImageFilePath, educationTownEditYn, registrationDatetime,
                    registrationUserSeqNo, educationTownSceneTypeCode, educationTownSceneTypeCodeName,
                    educationTownUserEditYn, useClassRoomYn)
PLIMORA_JSON_RECORD(ResEducationTownListByPage, totalItemCount, totalPageCount, itemCountPage, pageNo, classRoomList)

struct ResCreateEducationTown : PlimoraDataBase<> {
  // Lies beside "code", so the operation has to name this whole type as the envelope in
  // Endpoint::Call. Endpoint::Result would wrap it in a second envelope and look for the number
  // inside "result".
  std::int32_t educationTownSeqNo = 0;
};
// The derived form names the base right after the type, so the base's own members are not repeated
// in the list.
PLIMORA_JSON_RECORD_DERIVED(ResCreateEducationTown, PlimoraDataBase<>, educationTownSeqNo)

struct ResCreateClassRoom {
  // Unlike the reply for a new town, this record has no envelope base and fits Endpoint::Result as
  // its payload type.
  std::int32_t classSeqNo = 0;
  OptionalText classSessionName;
  std::int32_t educationTownSeqno = 0;  // the backend's spelling
  OptionalText educationTownFilePath;
  OptionalText educationTownEditYn;
  OptionalText educationTownSceneTypeCode;
  OptionalText educationTownSceneTypeCodeName;
};
// The names must match the members letter for letter, including the small "n" in
// educationTownSeqno.
PLIMORA_JSON_RECORD(ResCreateClassRoom, classSeqNo, classSessionName, educationTownSeqno, educationTownFilePath,
                    educationTownEditYn, educationTownSceneTypeCode, educationTownSceneTypeCodeName)

struct ResGetClassRoomListByPage {
  // Shares its short name with the row of ResEducationTownListByPage but is a separate type: that
  // one describes a town alone, this one a class together with its teacher and its town.
  struct ClassRoom {
    // Numbers the class; educationTownSeqNo below numbers the town it uses, and the two must not
    // be swapped.
    std::int32_t classSeqNo = 0;
    OptionalText className;
    OptionalText classTypeCode;
    OptionalText classSessionName;
    std::int32_t userSeqNo = 0;  // the teacher who opened it
    OptionalText userNickname;
    OptionalText userProfileImageFilePath;
    std::int32_t educationTownSeqNo = 0;
    OptionalText educationTownName;
    OptionalText educationTownFilePath;
    OptionalText educationTownImageFilePath;
    OptionalText educationTownEditYn;
    OptionalText educationTownSceneTypeCode;
    OptionalText educationTownSceneTypeCodeName;
    OptionalText educationTownUserEditYn;
  };

  std::int32_t totalItemCount = 0;
  std::int32_t totalPageCount = 0;
  std::int32_t itemCountPage = 0;
  std::int32_t pageNo = 0;
  // Given once for the page, not repeated in the rows.
  OptionalText schoolId;
  OptionalText schoolName;
  std::vector<ClassRoom> classRoomList;
};
PLIMORA_JSON_RECORD(ResGetClassRoomListByPage::ClassRoom, classSeqNo, className, classTypeCode, classSessionName,
                    userSeqNo, userNickname, userProfileImageFilePath, educationTownSeqNo, educationTownName,
                    educationTownFilePath, educationTownImageFilePath, educationTownEditYn,
                    educationTownSceneTypeCode, educationTownSceneTypeCodeName, educationTownUserEditYn)
PLIMORA_JSON_RECORD(ResGetClassRoomListByPage, totalItemCount, totalPageCount, itemCountPage, pageNo, schoolId,
                    schoolName, classRoomList)

struct ResGetAiNpcFaq {
  struct AiNpcFaq {
    std::int32_t faqSeqNo = 0;
    OptionalText faqQuestionContent;
    OptionalText faqAnswerContent;
  };

  // This list has a total but no page number or page size, unlike the paged records above.
  std::int32_t totalItemCount = 0;
  std::vector<AiNpcFaq> aiNpcFaqList;
};
PLIMORA_JSON_RECORD(ResGetAiNpcFaq::AiNpcFaq, faqSeqNo, faqQuestionContent, faqAnswerContent)
PLIMORA_JSON_RECORD(ResGetAiNpcFaq, totalItemCount, aiNpcFaqList)

struct ResCreateEducationMission : PlimoraDataBase<> {
  // Read like the new town's number, from the top level of the reply.
  std::int32_t educationMissionSeqNo = 0;
};
PLIMORA_JSON_RECORD_DERIVED(ResCreateEducationMission, PlimoraDataBase<>, educationMissionSeqNo)

struct EducationMissionFields {
  // These fields are shared: ResGetEducationMission uses the record as its row, and the student's
  // mission list extends it. A field added here reaches both. Three user numbers stand in it, so
  // take care which one is meant.
  std::int32_t userSeqNo = 0;
  std::int32_t educationTownSeqNo = 0;
  std::int32_t educationMissionSeqNo = 0;
  OptionalText educationMissionName;
  OptionalText educationMissionDescriptionContent;
  OptionalText educationMissionEndPointYn;
  OptionalText registrationDatetime;
  std::int32_t registrationUserSeqNo = 0;
  OptionalText lastUpdateDatetime;
  std::int32_t lastUpdateUserSeqNo = 0;
};
// The student's row names this record as its base, so these names are not listed again there.
PLIMORA_JSON_RECORD(EducationMissionFields, userSeqNo, educationTownSeqNo, educationMissionSeqNo,
                    educationMissionName, educationMissionDescriptionContent, educationMissionEndPointYn,
                    registrationDatetime, registrationUserSeqNo, lastUpdateDatetime, lastUpdateUserSeqNo)

struct ResGetEducationMission : PlimoraDataBase<> {
  using EducationMission = EducationMissionFields;

  // Appears on the reply and again in each mission; nothing here checks that they agree.
  std::int32_t educationTownSeqNo = 0;
  std::int32_t totalItemCount = 0;
  std::vector<EducationMission> educationMissionList;
};
PLIMORA_JSON_RECORD_DERIVED(ResGetEducationMission, PlimoraDataBase<>, educationTownSeqNo, totalItemCount,
                            educationMissionList)

struct ResSetEducationMissionEndPoint : PlimoraDataBase<> {
  std::int32_t educationTownSeqNo = 0;
  std::int32_t educationMissionSeqNo = 0;
  // A shorter name than educationMissionEndPointYn in the mission rows, so code written for one
  // does not fit the other.
  OptionalText endPointYn;
};
PLIMORA_JSON_RECORD_DERIVED(ResSetEducationMissionEndPoint, PlimoraDataBase<>, educationTownSeqNo,
                            educationMissionSeqNo, endPointYn)

struct ResGetMyClassMissionList {
  // A mission with the signed-in student's progress on it.
  struct EducationMissionList : EducationMissionFields {
    // Holds a single mission despite the type's name; the list is the vector of the same name, in
    // lower case, further down.
    OptionalText educationMissionStatusCode;
    OptionalText educationMissionStatusCodeName;
    // Both times are nullable texts, so test them before use.
    OptionalText educationMissionStartDatetime;
    OptionalText educationMissionEndDatetime;
  };

  std::int32_t educationTownSeqNo = 0;
  std::int32_t totalItemCount = 0;
  std::vector<EducationMissionList> educationMissionList;
};
// The derived form works with any record as base; here that is the shared mission fields, not the
// envelope.
PLIMORA_JSON_RECORD_DERIVED(ResGetMyClassMissionList::EducationMissionList, EducationMissionFields,
                            educationMissionStatusCode, educationMissionStatusCodeName, educationMissionStartDatetime,
                            educationMissionEndDatetime)
PLIMORA_JSON_RECORD(ResGetMyClassMissionList, educationTownSeqNo, totalItemCount, educationMissionList)

struct ResGetClassMissionList : PlimoraDataBase<> {
  // One student's result on a mission.
  struct ClassMission {
    std::int32_t completeUserSeqNo = 0;
    OptionalText profileImageFilePath;
    OptionalText userName;
    // The raw text; MissionTime() differs from it only in the capital letter and parses it anew on
    // each call.
    OptionalText missionTime;
    OptionalText educationMissionStatusCode;

    // Nothing for null, empty or text that is no time span.
    std::optional<std::chrono::microseconds> MissionTime() const { return TimeSpanText::Parse(missionTime); }
  };

  // The reply has no field of its own for the mission's number, so the caller must remember which
  // mission it asked about.
  std::vector<ClassMission> classMissionUserList;
};
// MissionTime() is not listed because it is worked out from missionTime and is no stored field.
PLIMORA_JSON_RECORD(ResGetClassMissionList::ClassMission, completeUserSeqNo, profileImageFilePath, userName,
                    missionTime, educationMissionStatusCode)
PLIMORA_JSON_RECORD_DERIVED(ResGetClassMissionList, PlimoraDataBase<>, classMissionUserList)

}  // namespace Plimora::Network
