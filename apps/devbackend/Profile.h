// Profile: a folder of JSON files that makes a DevBackend answer the main road with consistent
// data. Paths not in the settings' open list need an access token this profile issued; the realtime
// server asks "Realtime/IntrospectToken" (form field "token") whose token it is. Made by
// DevBackend::LoadProfile and kept alive by the handlers it installs; thread-safe once loaded.
//   settings.json  key text, salt, key files, API keys, token lifetimes, codes, open paths
//   users.json     "newUser" (the sign-in record a sign-up starts from) and seeded "users", each
//                  with clear "account", "phoneNo", "password" and a "signIn" merged over newUser;
//                  their public information and open towns answer the lookups of a town visit
//   version.json   the newest version and the five bundle entries; served files fix size and CRC
//   replies.json   path -> {"code", "message", "result"} envelope, or {"raw", "status", "contentType"}
// Its users' twin homes are empty: "Space/GetTwinHome" names a served file that says so.
//   multiplay.json (optional) the room lists of the multi-room spaces
//   grouprooms.json (optional) the meetings other hosts have announced
//   boards.json    (optional) the exhibition boards' threads with their replies
//   organization.json (optional) the campus organisation's teams and colleagues without an account
//   meetingrooms.json (optional) the campus's meeting rooms
//   votes.json     (optional) the votes with their options and earlier counts
//   owneditems.json (optional) the item-store items every user owns (ItemStoreService)
//   shop.json      (optional) the shops' stores, catalogues and templates for coins (ShopService)
//   codes.json     (optional) the code table by group and code, each {"codeName", "codeValue"}
//   pushes.json    (optional) the push messages each user has received (PushService)
//   ads.json       (optional) the free-coin advertisements by ad screen (AdService)
//   glimmettemplates.json (optional) the shorts booth's templates (GlimmetTemplateService)
// Pets and farms start empty (PetService, FarmService).
// The education towns' class missions, their progress and rankings start empty (ClassMissionService).
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "apps/devbackend/AINimbiChatService.h"
#include "apps/devbackend/AccountService.h"
#include "apps/devbackend/AdService.h"
#include "apps/devbackend/GlimmetTemplateService.h"
#include "apps/devbackend/BoardService.h"
#include "apps/devbackend/CalendarService.h"
#include "apps/devbackend/CampusMediaService.h"
#include "apps/devbackend/ClassMissionService.h"
#include "apps/devbackend/CommunicationService.h"
#include "apps/devbackend/EducationTownService.h"
#include "apps/devbackend/FarmService.h"
#include "apps/devbackend/JumpupService.h"
#include "apps/devbackend/FieldCipher.h"
#include "apps/devbackend/GroupRoomService.h"
#include "apps/devbackend/ItemStoreService.h"
#include "apps/devbackend/MediaRoomService.h"
#include "apps/devbackend/MeetingRoomService.h"
#include "apps/devbackend/MemberService.h"
#include "apps/devbackend/MissionService.h"
#include "apps/devbackend/MultiPlayService.h"
#include "apps/devbackend/OrganizationService.h"
#include "apps/devbackend/PetService.h"
#include "apps/devbackend/PlimoraTvService.h"
#include "apps/devbackend/RndPlayService.h"
#include "apps/devbackend/PushService.h"
#include "apps/devbackend/ProfileSettings.h"
#include "apps/devbackend/SchoolService.h"
#include "apps/devbackend/SecretRoomService.h"
#include "apps/devbackend/AINpcService.h"
#include "apps/devbackend/ServerStatusService.h"
#include "apps/devbackend/ShopService.h"
#include "apps/devbackend/TokenBook.h"
#include "apps/devbackend/TownService.h"
#include "apps/devbackend/VersionService.h"
#include "apps/devbackend/VoteService.h"

namespace Plimora::Dev {

class DevBackend;

class Profile : public std::enable_shared_from_this<Profile> {
public:
  explicit Profile(const DevBackend& backend);

  Status Load(const std::filesystem::path& folder);
  void Install(DevBackend& backend);

  const ProfileSettings& Settings() const { return settings_; }
  TokenBook& Tokens() { return *tokens_; }
  AccountService& Accounts() { return *accounts_; }
  PlimoraTvService& PlimoraTv() { return *plimoraTv_; }
  RndPlayService& RndPlay() { return *rndPlay_; }
  OrganizationService& Organization() { return *organization_; }

private:
  Status LoadReplies(const Json& replies, const std::string& where);
  void Route(DevBackend& backend, const std::string& path, std::function<Reply(const RecordedRequest&)> answer);
  Reply Weather(const RecordedRequest& request) const;
  Reply Introspect(const RecordedRequest& request) const;
  Reply TwinHome() const;
  // One entry of the code table ("Common/GetCode", fields "groupCode" and "code").
  Reply Code(const RecordedRequest& request) const;

  const DevBackend& backend_;
  ProfileSettings settings_;
  std::unique_ptr<FieldCipher> cipher_;
  std::unique_ptr<TokenBook> tokens_;
  std::unique_ptr<AccountService> accounts_;
  std::unique_ptr<VersionService> versions_;
  std::unique_ptr<TownService> towns_;
  std::unique_ptr<FarmService> farms_;
  std::unique_ptr<JumpupService> jumpups_;
  std::unique_ptr<MultiPlayService> multiPlay_;
  std::unique_ptr<GroupRoomService> groupRooms_;
  std::unique_ptr<MediaRoomService> mediaRooms_;
  std::unique_ptr<ServerStatusService> statuses_;
  std::unique_ptr<AINpcService> aiNpc_;
  std::unique_ptr<BoardService> boards_;
  std::unique_ptr<SecretRoomService> secretRooms_;
  std::unique_ptr<VoteService> votes_;
  std::unique_ptr<ClassMissionService> classMissions_;
  std::unique_ptr<SchoolService> schools_;
  std::unique_ptr<EducationTownService> educationTowns_;
  std::unique_ptr<CommunicationService> communication_;
  std::unique_ptr<PushService> pushes_;
  std::unique_ptr<MissionService> missions_;
  std::unique_ptr<AdService> ads_;
  std::unique_ptr<GlimmetTemplateService> shortsTemplates_;
  // The guide mascot's AI chat server, under "ainimbi/".
  std::shared_ptr<AINimbiChatService> aiChat_ = std::make_shared<AINimbiChatService>();
  std::unique_ptr<MemberService> members_;
  std::unique_ptr<PetService> pets_;
  std::unique_ptr<ItemStoreService> itemStore_;
  std::unique_ptr<ShopService> shops_;
  std::unique_ptr<CalendarService> calendars_;
  std::unique_ptr<OrganizationService> organization_;
  std::unique_ptr<MeetingRoomService> meetingRooms_;
  std::unique_ptr<CampusMediaService> campusMedia_;
  std::unique_ptr<PlimoraTvService> plimoraTv_;
  std::unique_ptr<RndPlayService> rndPlay_;
  std::map<std::string, Reply> replies_;
  Json weatherDocument_;
  Json codes_ = Json::object();
};

}  // namespace Plimora::Dev
