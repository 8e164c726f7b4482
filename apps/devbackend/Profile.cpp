#include "apps/devbackend/Profile.h"

#include "apps/devbackend/DevBackend.h"

namespace Plimora::Dev {
namespace {

// Relative to the weather service's base address, which the client takes from its settings.
constexpr const char* kWeatherPath = "data/2.5/weather";
// The realtime server's question: whose is this access token? Open, since the token is what it asks about.
constexpr const char* kIntrospectPath = "Realtime/IntrospectToken";
// The profile's users have twin homes with nothing built in them yet; the lookup names this file.
constexpr const char* kTwinHomePath = "Space/GetTwinHome";
constexpr const char* kEmptyTwinHomeFile = "files/profile/twin-home.json";

std::string Trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
  return text;
}

Status ReadReply(const Json& entry, const std::string& where, int successCode, const std::string& successMessage, Reply& out) {
  if (!entry.is_object()) return Status::Error("a reply must be an object", where);
  if (entry.contains("raw")) {
    const Json& raw = entry["raw"];
    out = raw.is_string() ? Reply::Raw(raw.get<std::string>()) : Reply::Document(raw);
    if (entry.contains("contentType") && entry["contentType"].is_string()) out.contentType = entry["contentType"].get<std::string>();
  } else {
    int code = entry.value("code", successCode);
    out = Reply::Envelope(code, entry.value("message", code == successCode ? successMessage : std::string()),
                          entry.value("result", Json()));
  }
  if (entry.contains("status") && !entry["status"].is_number_integer()) return Status::Error("\"status\" must be an integer", where);
  out.status = entry.value("status", out.status);
  return Status::Ok();
}

// A service's optional file of the profile: none leaves the service as made.
template <class Service>
Status LoadOptional(const std::filesystem::path& file, Service& service) {
  if (!std::filesystem::exists(file)) return Status::Ok();
  Json document;
  if (Status s = ReadJsonFile(file, document); !s) return s;
  return service.Load(document, file.string());
}

}  // namespace

Profile::Profile(const DevBackend& backend) : backend_(backend) {}

Status Profile::Load(const std::filesystem::path& folder) {
  Json settings, users, version, replies;
  std::string privatePem, publicXml;
  const std::pair<const char*, Json*> files[] = {
      {"settings.json", &settings}, {"users.json", &users}, {"version.json", &version}, {"replies.json", &replies}};
  for (auto [file, json] : files)
    if (Status s = ReadJsonFile(folder / file, *json); !s) return s;
  if (Status s = ProfileSettings::Read(settings, (folder / "settings.json").string(), settings_); !s) return s;
  if (Status s = ReadTextFile(folder / settings_.rsaPrivateKeyFile, privatePem); !s) return s;
  if (Status s = ReadTextFile(folder / settings_.rsaPublicKeyFile, publicXml); !s) return s;

  cipher_ = std::make_unique<FieldCipher>(settings_.aesKeyText, settings_.keyDerivationSalt);
  if (Status s = cipher_->LoadPrivateKey(privatePem); !s) return Status::Error(s.Message(), settings_.rsaPrivateKeyFile);
  tokens_ = std::make_unique<TokenBook>(settings_.accessTokenLifetime, settings_.refreshTokenLifetime, settings_.serverUtcOffsetHours);
  accounts_ = std::make_unique<AccountService>(settings_, *cipher_, *tokens_, Trimmed(publicXml));
  if (Status s = accounts_->Load(users, (folder / "users.json").string()); !s) return s;
  towns_ = std::make_unique<TownService>(*accounts_, *tokens_, backend_);
  farms_ = std::make_unique<FarmService>(*accounts_, *cipher_, *tokens_, backend_);
  versions_ = std::make_unique<VersionService>(settings_, backend_);
  if (Status s = versions_->Load(version, (folder / "version.json").string()); !s) return s;
  multiPlay_ = std::make_unique<MultiPlayService>(settings_);
  if (const auto rooms = folder / "multiplay.json"; std::filesystem::exists(rooms)) {
    Json document;
    if (Status s = ReadJsonFile(rooms, document); !s) return s;
    if (Status s = multiPlay_->Load(document, rooms.string()); !s) return s;
  }
  groupRooms_ = std::make_unique<GroupRoomService>(*accounts_, *tokens_);
  mediaRooms_ = std::make_unique<MediaRoomService>(*accounts_, *tokens_);
  statuses_ = std::make_unique<ServerStatusService>(*accounts_);
  aiNpc_ = std::make_unique<AINpcService>(*accounts_);
  if (const auto rooms = folder / "grouprooms.json"; std::filesystem::exists(rooms)) {
    Json document;
    if (Status s = ReadJsonFile(rooms, document); !s) return s;
    if (Status s = groupRooms_->Load(document, rooms.string()); !s) return s;
  }
  boards_ = std::make_unique<BoardService>(*accounts_, *tokens_);
  if (const auto boards = folder / "boards.json"; std::filesystem::exists(boards)) {
    Json document;
    if (Status s = ReadJsonFile(boards, document); !s) return s;
    if (Status s = boards_->Load(document, boards.string()); !s) return s;
  }
  secretRooms_ = std::make_unique<SecretRoomService>(*accounts_, *tokens_, *boards_);
  votes_ = std::make_unique<VoteService>(*accounts_, *tokens_);
  communication_ = std::make_unique<CommunicationService>(*accounts_, *tokens_);
  pushes_ = std::make_unique<PushService>(*accounts_, *tokens_, settings_.serverUtcOffsetHours);
  if (const auto pushes = folder / "pushes.json"; std::filesystem::exists(pushes)) {
    Json document;
    if (Status s = ReadJsonFile(pushes, document); !s) return s;
    if (Status s = pushes_->Load(document, pushes.string()); !s) return s;
  }
  accounts_->SetNewPushLookup([this](int userSeqNo) { return pushes_->HasUnread(userSeqNo); });
  if (const auto votes = folder / "votes.json"; std::filesystem::exists(votes)) {
    Json document;
    if (Status s = ReadJsonFile(votes, document); !s) return s;
    if (Status s = votes_->Load(document, votes.string()); !s) return s;
  }
  missions_ = std::make_unique<MissionService>(*accounts_, *cipher_, *tokens_);
  if (const auto missions = folder / "missions.json"; std::filesystem::exists(missions)) {
    Json document;
    if (Status s = ReadJsonFile(missions, document); !s) return s;
    if (Status s = missions_->Load(document, missions.string()); !s) return s;
  }
  ads_ = std::make_unique<AdService>(*accounts_, *tokens_);
  if (Status s = LoadOptional(folder / "ads.json", *ads_); !s) return s;
  shortsTemplates_ = std::make_unique<GlimmetTemplateService>(*accounts_, [this] { return backend_.BaseUrl(); });
  if (Status s = LoadOptional(folder / "glimmettemplates.json", *shortsTemplates_); !s) return s;
  members_ = std::make_unique<MemberService>(*accounts_, *tokens_, [this] { return backend_.BaseUrl(); });
  jumpups_ = std::make_unique<JumpupService>(*accounts_, *members_, *cipher_, *tokens_);
  accounts_->SetFamilyLookup([this](int userSeqNo) { return members_->FamilyOf(userSeqNo); });
  pets_ = std::make_unique<PetService>(*accounts_, *tokens_);
  accounts_->SetPetLookup([this](int userSeqNo) { return pets_->PetInfo(userSeqNo); });
  itemStore_ = std::make_unique<ItemStoreService>(*accounts_);
  if (const auto owned = folder / "owneditems.json"; std::filesystem::exists(owned)) {
    Json document;
    if (Status s = ReadJsonFile(owned, document); !s) return s;
    if (Status s = itemStore_->Load(document, owned.string()); !s) return s;
  }
  shops_ = std::make_unique<ShopService>(*accounts_, *tokens_);
  if (const auto shop = folder / "shop.json"; std::filesystem::exists(shop)) {
    Json document;
    if (Status s = ReadJsonFile(shop, document); !s) return s;
    if (Status s = shops_->Load(document, shop.string()); !s) return s;
  }
  calendars_ = std::make_unique<CalendarService>(*accounts_, *tokens_, *members_);
  organization_ = std::make_unique<OrganizationService>(*accounts_, *cipher_, *tokens_);
  if (const auto org = folder / "organization.json"; std::filesystem::exists(org)) {
    Json document;
    if (Status s = ReadJsonFile(org, document); !s) return s;
    if (Status s = organization_->Load(document, org.string()); !s) return s;
  }
  calendars_->SetTeamOf([org = organization_.get()](int userSeqNo) { return org->TeamCodeOf(userSeqNo); });
  meetingRooms_ = std::make_unique<MeetingRoomService>(*accounts_, *tokens_);
  campusMedia_ = std::make_unique<CampusMediaService>(*accounts_);
  plimoraTv_ = std::make_unique<PlimoraTvService>(*accounts_);
  rndPlay_ = std::make_unique<RndPlayService>(*accounts_, *tokens_);
  classMissions_ = std::make_unique<ClassMissionService>(*accounts_, *tokens_);
  schools_ = std::make_unique<SchoolService>(*accounts_, *cipher_, *tokens_);
  if (const auto schools = folder / "schools.json"; std::filesystem::exists(schools)) {
    Json document;
    if (Status s = ReadJsonFile(schools, document); !s) return s;
    if (Status s = schools_->Load(document, schools.string()); !s) return s;
  }
  educationTowns_ =
      std::make_unique<EducationTownService>(*accounts_, *schools_, *tokens_, [this] { return backend_.BaseUrl(); });
  if (const auto rooms = folder / "meetingrooms.json"; std::filesystem::exists(rooms)) {
    Json document;
    if (Status s = ReadJsonFile(rooms, document); !s) return s;
    if (Status s = meetingRooms_->Load(document, rooms.string()); !s) return s;
  }
  if (const auto codes = folder / "codes.json"; std::filesystem::exists(codes)) {
    if (Status s = ReadJsonFile(codes, codes_); !s) return s;
    if (!codes_.is_object()) return Status::Error("not an object of code groups", codes.string());
  }
  return LoadReplies(replies, (folder / "replies.json").string());
}

Status Profile::LoadReplies(const Json& replies, const std::string& where) {
  if (!replies.is_object()) return Status::Error("not a JSON object", where);
  for (auto it = replies.begin(); it != replies.end(); ++it) {
    if (it.key() == kWeatherPath) {
      weatherDocument_ = it.value().value("raw", Json());
      continue;
    }
    Reply reply;
    if (Status s = ReadReply(it.value(), where + " " + it.key(), settings_.codes.success, settings_.successMessage, reply); !s) return s;
    replies_[it.key()] = std::move(reply);
  }
  return Status::Ok();
}

void Profile::Install(DevBackend& backend) {
  auto self = shared_from_this();
  aiChat_->Install(backend, "ainimbi/");
  Route(backend, "Version/GetNewestVersionResource", [self](const RecordedRequest& r) { return self->versions_->Newest(r); });
  Route(backend, "Version/GetVersionResource", [self](const RecordedRequest& r) { return self->versions_->ForVersion(r); });
  Route(backend, "Common/GetPublicKeyForIdSignUp", [self](const RecordedRequest& r) { return self->accounts_->PublicKeyWithUuid(r); });
  Route(backend, "Common/GetPublicKeyByUsage", [self](const RecordedRequest& r) { return self->accounts_->PublicKeyText(r); });
  Route(backend, "Account/GetPublicKey", [self](const RecordedRequest& r) { return self->accounts_->PublicKeyText(r); });
  Route(backend, "Account/SignUpV3", [self](const RecordedRequest& r) { return self->accounts_->SignUp(r); });
  Route(backend, "Account/SignInV3", [self](const RecordedRequest& r) { return self->accounts_->SignIn(r); });
  Route(backend, "Account/Refresh", [self](const RecordedRequest& r) { return self->accounts_->Refresh(r); });
  Route(backend, "Account/GetLobbyInfo", [self](const RecordedRequest& r) { return self->accounts_->LobbyInfo(r); });
  Route(backend, "MCoin/GetMCoin", [self](const RecordedRequest& r) { return self->accounts_->Coins(r); });
  Route(backend, "MCoin/UseMCoinList", [self](const RecordedRequest& r) { return self->accounts_->CoinHistory(r); });
  const std::pair<const char*, Reply (ShopService::*)(const RecordedRequest&)> shopWrites[] = {
      {"MCoin/SetMCoinAssetPurchase", &ShopService::BuyAsset},
      {"MCoin/SetMCoinMultiAssetPurchase", &ShopService::BuyOutfit},
      {"MCoin/SetMCoinHomeTemplatePurchase", &ShopService::BuyHomeTemplate},
      {"MCoin/SetMCoinTownTemplatePurchase", &ShopService::BuyTownTemplate},
  };
  for (const auto& [path, write] : shopWrites)
    Route(backend, path, [self, write](const RecordedRequest& r) { return (*self->shops_.*write)(r); });
  const std::pair<const char*, Reply (ShopService::*)(const RecordedRequest&) const> shopReads[] = {
      {"ItemStore/GetItemStoreList", &ShopService::StoreList},
      {"ItemStore/GetItemStoreContentAssetListByPage", &ShopService::CataloguePage},
      {"ItemStore/GetAndDownloadItemStoreContentAsset", &ShopService::ContentAsset},
      {"ItemStore/GetHomeTemplateListByPage", &ShopService::HomeTemplates},
      {"ItemStore/GetTownTemplateListByPage", &ShopService::TownTemplates},
  };
  for (const auto& [path, read] : shopReads)
    Route(backend, path, [self, read](const RecordedRequest& r) { return (*self->shops_.*read)(r); });
  Route(backend, "Mission/GetMissionByPageV2", [self](const RecordedRequest& r) { return self->missions_->MissionList(r); });
  Route(backend, "Mission/SetUserMissionV3", [self](const RecordedRequest& r) { return self->missions_->ChangeState(r); });
  Route(backend, "Mission/SetUserMission", [self](const RecordedRequest& r) { return self->missions_->Complete(r); });
  Route(backend, "Mission/GetUserMissionByPage",
        [self](const RecordedRequest& r) { return self->missions_->CompletedList(r); });
  Route(backend, "Account/DuplicateNicknameYn", [self](const RecordedRequest& r) { return self->accounts_->DuplicateNickname(r); });
  Route(backend, "Account/DuplicateAccountYn", [self](const RecordedRequest& r) { return self->accounts_->DuplicateAccount(r); });
  Route(backend, "Account/UpdatePassword", [self](const RecordedRequest& r) { return self->accounts_->UpdatePassword(r); });
  Route(backend, "Account/SetNickname", [self](const RecordedRequest& r) { return self->accounts_->SetNickname(r); });
  Route(backend, "Account/SetUserStartSpace",
        [self](const RecordedRequest& r) { return self->accounts_->SetUserStartSpace(r); });
  Route(backend, "Account/GetUserInformation",
        [self](const RecordedRequest& r) { return self->towns_->UserInformation(r); });
  Route(backend, "Space/GetTown", [self](const RecordedRequest& r) { return self->towns_->Town(r); });
  Route(backend, "Space/SetTownOpenClose", [self](const RecordedRequest& r) { return self->towns_->SetOpen(r); });
  Route(backend, "Space/SetTownEditStatus", [self](const RecordedRequest& r) { return self->towns_->SetEditing(r); });
  Route(backend, "Space/SetInterestButton", [self](const RecordedRequest& r) { return self->towns_->SetInterestKind(r); });
  Route(backend, "Space/GetInterestButtonCount",
        [self](const RecordedRequest& r) { return self->towns_->InterestCount(r); });
  Route(backend, "Space/SetInterestButtonClick",
        [self](const RecordedRequest& r) { return self->towns_->AddInterestClicks(r); });
  for (const char* save : {"Space/SetTown", "Space/CreateTown"})
    Route(backend, save, [self](const RecordedRequest& r) { return self->towns_->SaveTownFile(r); });
  backend.Handle(TownService::kTownFilePath, [self](const RecordedRequest& r) { return self->towns_->TownFile(r); });
  Route(backend, "MiniGame/GetFarm", [self](const RecordedRequest& r) { return self->farms_->Farm(r); });
  Route(backend, "MiniGame/CreateFarm", [self](const RecordedRequest& r) { return self->farms_->Create(r); });
  Route(backend, "MiniGame/SetFarm", [self](const RecordedRequest& r) { return self->farms_->Save(r); });
  Route(backend, "Inventory/GetUserInventory", [self](const RecordedRequest& r) { return self->farms_->Inventory(r); });
  Route(backend, "Inventory/UseInventoryItem", [self](const RecordedRequest& r) { return self->farms_->UseItem(r); });
  Route(backend, "MCoin/SetMCoinItemPurchase", [self](const RecordedRequest& r) { return self->farms_->BuySeed(r); });
  Route(backend, "MiniGame/SetFarmHarvest", [self](const RecordedRequest& r) { return self->farms_->Harvest(r); });
  Route(backend, "MiniGame/GetJumpupHighScore", [self](const RecordedRequest& r) { return self->jumpups_->HighScore(r); });
  Route(backend, "MiniGame/SetJumpupHighScore", [self](const RecordedRequest& r) { return self->jumpups_->SetHighScore(r); });
  Route(backend, "MiniGame/GetJumpupHighScoreFriend",
        [self](const RecordedRequest& r) { return self->jumpups_->FriendScores(r); });
  Route(backend, FarmService::kFarmFilePath, [self](const RecordedRequest& r) { return self->farms_->FarmFile(r); });
  Route(backend, "Space/SetTownVisitLog", [self](const RecordedRequest& r) { return self->towns_->VisitLog(r); });
  Route(backend, "MultiPlay/SetJoinMultiPlay",
        [self](const RecordedRequest& r) { return self->towns_->JoinMultiPlay(r); });
  Route(backend, "MultiPlay/GetMultiPlayRoomList",
        [self](const RecordedRequest& r) { return self->multiPlay_->RoomList(r); });
  Route(backend, "MultiPlay/CreateGroupRoom",
        [self](const RecordedRequest& r) { return self->groupRooms_->Create(r); });
  Route(backend, "MultiPlay/GetGroupRoomListByPage",
        [self](const RecordedRequest& r) { return self->groupRooms_->ListByPage(r); });
  Route(backend, "MultiPlay/DeleteGroupRoom",
        [self](const RecordedRequest& r) { return self->groupRooms_->Delete(r); });
  Route(backend, "Space/CreateMediaRoom", [self](const RecordedRequest& r) { return self->mediaRooms_->Create(r); });
  Route(backend, "Space/GetMediaRoom", [self](const RecordedRequest& r) { return self->mediaRooms_->Get(r); });
  Route(backend, "Space/SetMediaRoom", [self](const RecordedRequest& r) { return self->mediaRooms_->Set(r); });
  Route(backend, "Asset/SetMediaAssetReport", [self](const RecordedRequest& r) { return self->mediaRooms_->Report(r); });
  Route(backend, "Common/GetCode", [self](const RecordedRequest& r) { return self->Code(r); });
  Route(backend, "Common/GetServerStatus",
        [self](const RecordedRequest& r) { return self->statuses_->Status(r); });
  Route(backend, "Common/GetCodeList", [self](const RecordedRequest& r) { return self->aiNpc_->CodeList(r); });
  Route(backend, "Pet/AiNpcTalk", [self](const RecordedRequest& r) { return self->aiNpc_->Talk(r); });
  Route(backend, "Glimmet/SetAiNpcFeedback", [self](const RecordedRequest& r) { return self->aiNpc_->Feedback(r); });
  Route(backend, "Devuru/TotalSteps",
        [self](const RecordedRequest& r) { return self->statuses_->TotalSteps(r); });
  Route(backend, "ExhibitionRoom/GetExhibitionRoom",
        [self](const RecordedRequest& r) { return self->boards_->ExhibitionRoom(r); });
  const std::pair<const char*, Reply (BoardService::*)(const RecordedRequest&)> boardWrites[] = {
      {"Board/GetPostDetail", &BoardService::PostDetail},
      {"Board/CreatePost", &BoardService::CreatePost},
      {"Board/UpdatePost", &BoardService::UpdatePost},
      {"Board/DeletePost", &BoardService::DeletePost},
      {"Board/SetReportPost", &BoardService::SetReportPost},
      {"Board/GetPostReplyListByPage", &BoardService::PostReplyListByPage},
      {"Board/CreatePostReply", &BoardService::CreatePostReply},
      {"Board/UpdatePostReply", &BoardService::UpdatePostReply},
      {"Board/DeletePostReply", &BoardService::DeletePostReply},
      {"Board/SetReportPostReply", &BoardService::SetReportPostReply},
      {"Board/GetThreadDetail", &BoardService::ThreadDetail},
      {"Board/CreateThread", &BoardService::CreateThread},
      {"Board/UpdateThread", &BoardService::UpdateThread},
      {"Board/DeleteThread", &BoardService::DeleteThread},
      {"Board/SetReportThread", &BoardService::SetReportThread},
      {"Board/CreateThreadReply", &BoardService::CreateThreadReply},
      {"Board/UpdateThreadReply", &BoardService::UpdateThreadReply},
      {"Board/DeleteThreadReply", &BoardService::DeleteThreadReply},
      {"Board/SetReportThreadReply", &BoardService::SetReportThreadReply},
      {"Board/SetThreadReplyFeedback", &BoardService::SetThreadReplyFeedback}};
  for (const auto& [path, answer] : boardWrites)
    Route(backend, path, [self, answer](const RecordedRequest& r) { return (*self->boards_.*answer)(r); });
  const std::pair<const char*, Reply (BoardService::*)(const RecordedRequest&) const> boardReads[] = {
      {"Board/GetBoardList", &BoardService::BoardList},
      {"Board/GetPostListByPage", &BoardService::PostListByPage},
      {"Board/GetNoticePostListByPage", &BoardService::NoticePostListByPage},
      {"Board/GetThreadList", &BoardService::ThreadList},
      {"Board/GetThreadReplyListByPage", &BoardService::ThreadReplyListByPage}};
  for (const auto& [path, answer] : boardReads)
    Route(backend, path, [self, answer](const RecordedRequest& r) { return (*self->boards_.*answer)(r); });
  Route(backend, "SecretRoom/GetSecretRoomThreadList",
        [self](const RecordedRequest& r) { return self->secretRooms_->ThreadList(r); });
  Route(backend, "SecretRoom/SetSecretRoomThread",
        [self](const RecordedRequest& r) { return self->secretRooms_->SetThreads(r); });
  Route(backend, "ItemStore/GetMyContentAssetListByPageV2",
        [self](const RecordedRequest& r) { return self->itemStore_->OwnedPage(r); });
  Route(backend, "VoteContoller/GetVoteFeedback", [self](const RecordedRequest& r) { return self->votes_->Feedback(r); });
  Route(backend, "VoteContoller/SetVoteFeedback", [self](const RecordedRequest& r) { return self->votes_->Cast(r); });
  for (auto& [path, answer] : communication_->Routes()) Route(backend, path, std::move(answer));
  Route(backend, "Communication/GetPushNotiListByPage",
        [self](const RecordedRequest& r) { return self->pushes_->ListByPage(r); });
  Route(backend, "Communication/UpdatePushNotiReadYN",
        [self](const RecordedRequest& r) { return self->pushes_->MarkRead(r); });
  Route(backend, "Account/GetNewPushYn", [self](const RecordedRequest& r) { return self->pushes_->NewPushYn(r); });
  for (const auto& routes :
       {members_->Routes(), pets_->Routes(), calendars_->Routes(), organization_->Routes(), meetingRooms_->Routes(), campusMedia_->Routes(),
        plimoraTv_->Routes(), classMissions_->Routes(), schools_->Routes(), educationTowns_->Routes()})
    for (const auto& [path, answer] : routes) Route(backend, path, answer);
  for (auto& [path, answer] : ads_->Routes()) Route(backend, path, std::move(answer));
  for (auto& [path, answer] : rndPlay_->Routes()) Route(backend, path, std::move(answer));
  for (auto& [path, answer] : shortsTemplates_->Routes()) Route(backend, path, std::move(answer));
  for (auto& [path, answer] : educationTowns_->FileRoutes()) backend.Handle(path, std::move(answer));
  Route(backend, kTwinHomePath, [self](const RecordedRequest&) { return self->TwinHome(); });
  Route(backend, kEmptyTwinHomeFile, [](const RecordedRequest&) { return Reply::Document(Json{{"SaveData", ""}}); });
  for (const auto& [path, reply] : replies_) Route(backend, path, [reply = reply](const RecordedRequest&) { return reply; });
  backend.Handle(kIntrospectPath, [self](const RecordedRequest& r) { return self->Introspect(r); });
  if (!weatherDocument_.is_null()) Route(backend, kWeatherPath, [self](const RecordedRequest& r) { return self->Weather(r); });
}

void Profile::Route(DevBackend& backend, const std::string& path, std::function<Reply(const RecordedRequest&)> answer) {
  bool open = settings_.openPaths.count(path) > 0;
  backend.Handle(path, [self = shared_from_this(), open, answer = std::move(answer)](const RecordedRequest& request) {
    if (!open && !self->tokens_->UserOf(request.BearerToken().value_or(std::string()))) return self->accounts_->InvalidToken();
    return answer(request);
  });
}

Reply Profile::Code(const RecordedRequest& request) const {
  const std::string group = request.Field("groupCode").value_or(std::string());
  const std::string code = request.Field("code").value_or(std::string());
  const auto inGroup = codes_.find(group);
  if (inGroup == codes_.end() || !inGroup->is_object() || !inGroup->contains(code))
    return accounts_->Refused(settings_.codes.invalidRequest, "no such code");
  Json record = inGroup->at(code);
  record["groupCode"] = group;
  record["code"] = code;
  return accounts_->Success(std::move(record));
}

// An absolute address, as the real backend names its files.
Reply Profile::TwinHome() const {
  return Reply::Envelope(settings_.codes.success, settings_.successMessage,
                         {{"homeFilePath", backend_.BaseUrl() + kEmptyTwinHomeFile}});
}

Reply Profile::Introspect(const RecordedRequest& request) const {
  int user = 0;
  TokenBook::Clock::time_point expiresAt;
  switch (tokens_->Look(request.Field("token").value_or(std::string()), user, &expiresAt)) {
    case TokenBook::State::Live: {
      // Whole seconds since the epoch, rounded down: a kept answer then ends no later than the token.
      auto exp = std::chrono::duration_cast<std::chrono::seconds>(expiresAt.time_since_epoch()).count();
      return Reply::Document(Json{{"active", true}, {"userSeqNo", user}, {"exp", exp}});
    }
    case TokenBook::State::Expired: return Reply::Document(Json{{"active", false}, {"reason", "expired"}});
    case TokenBook::State::Unknown: break;
  }
  return Reply::Document(Json{{"active", false}, {"reason", "unknown"}});
}

Reply Profile::Weather(const RecordedRequest& request) const {
  if (request.Query("appid") != settings_.weatherApiKey) return Reply::Document(Json{{"message", "invalid API key"}}, 401);
  auto city = request.Query("q");
  if (!city || city->empty()) return Reply::Document(Json{{"message", "city name is missing"}}, 400);
  Json document = weatherDocument_;
  document["name"] = *city;
  return Reply::Document(document);
}

}  // namespace Plimora::Dev
