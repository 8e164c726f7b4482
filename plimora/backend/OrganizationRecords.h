// The organisation records of the office campus: an organisation, its teams and members, employees
// and the seats they sit at, and the results of the organisation requests. Every field is text; the
// counters are decimal texts. Keys are matched exactly ("oraganizationTeamName" is the server's
// spelling). Plain records read by the JSON reader; any thread.
#pragma once

#include <string>
#include <vector>

#include "engine/json/JsonRecord.h"

namespace Plimora::Network {

// userInformationOpenYn "N": the profile is closed and the campus runs in its secret mode.
struct WorkInfo {
  // A std::string has no null state, so unlike OptionalText these records cannot tell a null from
  // an empty text. A default record holds empty texts throughout.
  std::string userWorkStatusCode;
  std::string userWorkStatusCodeName;
  std::string userInformationOpenYn;
};
// The list names the members the JSON reader handles, and their names are the keys. A new member
// must be added both to the struct and here, and renaming one changes the key that is looked for.
PLIMORA_JSON_RECORD(WorkInfo, userWorkStatusCode, userWorkStatusCodeName, userInformationOpenYn)

struct OrganizationInfo {
  std::string organizationSeqNo;
  std::string organizationName;
  std::string organizationTypeCode;
  std::string organizationStatusCode;
  // The dates stay as the server's text; nothing here parses or checks them, so code that sorts or
  // shows them has to deal with the format.
  std::string registrationDatetime;
  std::string registrationUserSeqNo;
  std::string lastUpdateDatetime;
  std::string lastUpdateUserSeqNo;
};
PLIMORA_JSON_RECORD(OrganizationInfo, organizationSeqNo, organizationName, organizationTypeCode,
                    organizationStatusCode, registrationDatetime, registrationUserSeqNo, lastUpdateDatetime,
                    lastUpdateUserSeqNo)

struct OrgUserInfo {
  std::string userSeqNo;
  std::string userNickname;
  std::string userPhoneNo;
  // These three fields repeat those of WorkInfo. UserOrganizationInfo and SeatEmployeeinfo hold
  // both records, and nothing here keeps the two copies equal.
  std::string userWorkStatusCode;
  std::string userWorkStatusCodeName;
  std::string userInformationOpenYn;
  std::string userProfileImageFilePath;
};
PLIMORA_JSON_RECORD(OrgUserInfo, userSeqNo, userNickname, userPhoneNo, userWorkStatusCode, userWorkStatusCodeName,
                    userInformationOpenYn, userProfileImageFilePath)

struct OrganizationTeamInfo {
  std::string organizationTeamCode;
  std::string organizationTeamName;
  std::string organizationTeamRoleCode;
  std::string organizationTeamRoleCodeName;
  // Both lists hold plain texts, not nested records; the tree of teams is built from TeamGroup
  // instead.
  std::vector<std::string> organizationOffices;
  std::vector<std::string> organizationTeams;
};
PLIMORA_JSON_RECORD(OrganizationTeamInfo, organizationTeamCode, organizationTeamName, organizationTeamRoleCode,
                    organizationTeamRoleCodeName, organizationOffices, organizationTeams)

struct EmployeeInfo {
  std::string employeeSeqNo;
  std::string employeeId;
  std::string employeeName;
  std::string employeePhoneNo;
  std::string jobTitleCode;
  std::string jobTitleCodeName;
};
PLIMORA_JSON_RECORD(EmployeeInfo, employeeSeqNo, employeeId, employeeName, employeePhoneNo, jobTitleCode,
                    jobTitleCodeName)

// Floor, module on it, seat in it; locations are decimal numbers as text, the scene names name the
// scenes of the floor and of the module.
struct OfficeSeatInfo {
  std::string officeFloorNo;
  std::string officeFloorName;
  std::string officeFloorSceneName;
  // Floor, module and seat each have an X, Y, Z triple of their own. The record only carries them,
  // and they need converting to numbers before any arithmetic; an unfilled one is an empty text,
  // which a conversion must cope with.
  std::string officeFloorLocationX;
  std::string officeFloorLocationY;
  std::string officeFloorLocationZ;
  std::string officeModuleNo;
  std::string officeModuleName;
  std::string officeModuleSceneName;
  std::string officeModuleLocationX;
  std::string officeModuleLocationY;
  std::string officeModuleLocationZ;
  std::string officeSeatNo;
  std::string officeSeatName;
  std::string officeSeatLocationX;
  std::string officeSeatLocationY;
  std::string officeSeatLocationZ;
};
PLIMORA_JSON_RECORD(OfficeSeatInfo, officeFloorNo, officeFloorName, officeFloorSceneName, officeFloorLocationX,
                    officeFloorLocationY, officeFloorLocationZ, officeModuleNo, officeModuleName,
                    officeModuleSceneName, officeModuleLocationX, officeModuleLocationY, officeModuleLocationZ,
                    officeSeatNo, officeSeatName, officeSeatLocationX, officeSeatLocationY, officeSeatLocationZ)

struct OrganizationTeamList {
  std::string organizationSeqNo;
  std::string organizationName;
  // The records are held by value, so OrganizationTeamInfo must be declared above this struct.
  std::vector<OrganizationTeamInfo> teamList;
};
PLIMORA_JSON_RECORD(OrganizationTeamList, organizationSeqNo, organizationName, teamList)

struct UserOrganizationInfo {
  std::string userSeqNo;
  // The traces must redact values under the key "phoneNo", as the tests of NetworkUtility check,
  // so the name matters beyond the reading of the reply.
  std::string phoneNo;
  std::string nickname;
  std::string profileImageFilePath;
  std::string userStatusCode;
  // The nested records are members and not optionals, so they exist even when the reply had
  // nothing for them; look at their texts to see whether they were filled.
  WorkInfo workInformation;
  OrgUserInfo userInformation;
  OrganizationInfo organizationInformation;
  EmployeeInfo employeeInformation;
  OrganizationTeamInfo teamInformation;
  OfficeSeatInfo officeSeatInformation;
};
PLIMORA_JSON_RECORD(UserOrganizationInfo, userSeqNo, phoneNo, nickname, profileImageFilePath, userStatusCode,
                    workInformation, userInformation, organizationInformation, employeeInformation, teamInformation,
                    officeSeatInformation)

struct SeatEmployeeinfo {
  OfficeSeatInfo officeSeatInformation;
  EmployeeInfo employeeInformation;
  OrganizationTeamInfo teamInformation;
  // The same type as workInformation in UserOrganizationInfo but under another key, so code for
  // one record does not carry over to the other by name.
  WorkInfo workStatusInformation;
  OrgUserInfo userInformation;
};
PLIMORA_JSON_RECORD(SeatEmployeeinfo, officeSeatInformation, employeeInformation, teamInformation,
                    workStatusInformation, userInformation)

// One node of the team tree; teamGroup holds the child teams.
struct TeamGroup {
  std::string organizationTeamCode;
  std::string oraganizationTeamName;
  std::string organizationTeamCount;
  // A vector may hold the type that is still being declared, which a plain member could not. A
  // leaf has an empty list, and code that walks the tree recurses until it meets one.
  std::vector<TeamGroup> teamGroup;
};
PLIMORA_JSON_RECORD(TeamGroup, organizationTeamCode, oraganizationTeamName, organizationTeamCount, teamGroup)

struct GetOfficeSeatEmployeeListResult {
  std::string organizationSeqNo;
  std::string organizationName;
  std::string officeFloorNo;
  std::string officeFloorName;
  std::string officeModuleNo;
  std::string officeModuleName;
  // A text sent by the server beside the list; nothing here ties it to the size of
  // officeSeatEmployeeList.
  std::string officeSeatEmployeeCount;
  std::vector<SeatEmployeeinfo> officeSeatEmployeeList;
};
PLIMORA_JSON_RECORD(GetOfficeSeatEmployeeListResult, organizationSeqNo, organizationName, officeFloorNo,
                    officeFloorName, officeModuleNo, officeModuleName, officeSeatEmployeeCount, officeSeatEmployeeList)

struct EmployeeSearchResult {
  // The key is employeeInfo here and employeeInformation in the other records that hold an
  // EmployeeInfo.
  EmployeeInfo employeeInfo;
  OrganizationTeamInfo teamInformation;
  OfficeSeatInfo officeSeatInformation;
};
PLIMORA_JSON_RECORD(EmployeeSearchResult, employeeInfo, teamInformation, officeSeatInformation)

struct GetUserOrgInfoResult {
  std::string userOrgInformationCount;
  std::vector<UserOrganizationInfo> userOrgInformationList;
};
PLIMORA_JSON_RECORD(GetUserOrgInfoResult, userOrgInformationCount, userOrgInformationList)

struct GetTeamListResult {
  std::string organizationSeqNo;
  // The two team results use organizationSeqName where the other records use organizationName; the
  // key differs, so the members cannot be given one common name.
  std::string organizationSeqName;
  std::vector<TeamGroup> organizationTeamList;
};
PLIMORA_JSON_RECORD(GetTeamListResult, organizationSeqNo, organizationSeqName, organizationTeamList)

struct GetTeamUserListByPageResult {
  std::string organizationSeqNo;
  std::string organizationSeqName;
  std::string organizationTeamCode;
  std::string organizationTeamName;
  std::string totalTeamUserCount;
  // Convert the counters before comparing them: as texts "10" sorts before "9", so a test of
  // pageNo against totalPageCount would go wrong from the tenth page on.
  std::string totalPageCount;
  std::string itemCountPage;
  std::string pageNo;
  std::string organizationTeamCount;
  // Holds users, although GetTeamListResult uses the same key for a list of TeamGroup nodes.
  std::vector<UserOrganizationInfo> organizationTeamList;
};
PLIMORA_JSON_RECORD(GetTeamUserListByPageResult, organizationSeqNo, organizationSeqName, organizationTeamCode,
                    organizationTeamName, totalTeamUserCount, totalPageCount, itemCountPage, pageNo,
                    organizationTeamCount, organizationTeamList)

}  // namespace Plimora::Network
