// NetworkBase: the endpoint interface of the awaitable backend client — one awaitable operation per
// backend endpoint or download, each taking the endpoint's arguments and then the caller's error
// callback, which the transport calls when the exchange itself fails. Operations never throw for a
// missing network, a time-out or (unless marked "refusals raise") a refused code: they log and yield
// their empty value (none, false). Operations that send protected fields end with a
// ProtectedFieldException, sending nothing, when no public key comes back or a cipher refuses.
// Implemented by MiboNetworkManager; main thread only.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Bytes.h"
#include "engine/render/Texture2D.h"
#include "plimora/backend/AIImageRecords.h"
#include "plimora/backend/AccountRecords.h"
#include "plimora/backend/AiChatRecords.h"
#include "plimora/backend/BhStoreRecords.h"
#include "plimora/backend/BoardRecords.h"
#include "plimora/backend/BoardType.h"
#include "plimora/backend/CoinRecords.h"
#include "plimora/backend/ContentStatusList.h"
#include "plimora/backend/EducationRecords.h"
#include "plimora/backend/ExhibitionRecords.h"
#include "plimora/backend/GlimmetRecords.h"
#include "plimora/backend/InviteURL.h"
#include "plimora/backend/ItemStoreRecords.h"
#include "plimora/backend/LobbyRecords.h"
#include "plimora/backend/MediaRecords.h"
#include "plimora/backend/MiboTownServerData.h"
#include "plimora/backend/MiniGameRecords.h"
#include "plimora/backend/MissionRecords.h"
#include "plimora/backend/MultiPlayRecords.h"
#include "plimora/backend/PetRecords.h"
#include "plimora/backend/ProfileRecords.h"
#include "plimora/backend/PushNotification.h"
#include "plimora/backend/RequestExchange.h"
#include "plimora/backend/ResGetUserInformation.h"
#include "plimora/backend/ResRefresh.h"
#include "plimora/backend/ResSignIn.h"
#include "plimora/backend/SecretRoomRecords.h"
#include "plimora/backend/TemplateRecords.h"
#include "plimora/backend/ThreadReplyRecords.h"
#include "plimora/backend/TownRecords.h"
#include "plimora/backend/UsageCodes.h"
#include "plimora/backend/UserStartSpaceCodes.h"
#include "plimora/games/RankTypeCodes.h"
#include "plimora/media/AssetTypeCode.h"
#include "plimora/social/InterestType.h"

namespace Plimora::Network {

template <class T>
using Awaitable = Engine::Task<std::optional<T>>;

class NetworkBase {
 public:
  virtual ~NetworkBase() = default;

  // Account: sign-in and sign-up, keys, checks, phone validation, refresh. The sign-ins, sign-ups,
  // the phone key and the phone validation go out without the bearer token.
  // Y/N checks: true when the nickname, account id or phone number is already taken.
  virtual Awaitable<bool> DuplicateNicknameYn(std::string nickname, OnErrorAction onError = {}) = 0;
  virtual Awaitable<bool> DuplicateAccountYn(std::string account, OnErrorAction onError = {}) = 0;
  virtual Awaitable<bool> DuplicatePhoneNoYnV2(std::string phoneNo, OnErrorWithException onError = {}) = 0;
  // Refusals raise.
  virtual Awaitable<bool> GetAccountPhoneNoYn(std::string account, OnErrorWithException onError = {}) = 0;
  virtual Engine::Task<bool> SendPhoneValidationNo(std::string phoneNo, std::string smsSendTypeCode,
                                                   OnErrorWithException onError = {}) = 0;
  virtual Engine::Task<bool> GetPhoneValidationResult(std::string phoneNo, std::string validationNo,
                                                      OnErrorWithException onError = {}) = 0;
  // The RSA key text for that phone number.
  virtual Awaitable<std::string> GetPublicKey(std::string phoneNo, OnErrorAction onError = {}) = 0;
  virtual Awaitable<std::string> GetPublicKeyByUsage(std::int32_t usageCode, OnErrorAction onError = {}) = 0;
  virtual Awaitable<ResGetPublicKeyForIdSignUp> GetPublicKeyForIdSignUp(std::int32_t usageCode,
                                                                        OnErrorAction onError = {}) = 0;
  // Replace the session record. Refusals raise.
  virtual Awaitable<ResSignIn> SignInV3(ReqSignIn request, OnErrorWithException onError = {}) = 0;
  virtual Awaitable<ResSignIn> SignInForEdu(ReqSignInForEdu request, OnErrorWithException onError = {}) = 0;
  // Create the account without signing in.
  virtual Engine::Task<bool> SignUpV3(ReqSignUp request, OnErrorAction onError = {}) = 0;
  virtual Engine::Task<bool> SignUpForEdu(ReqSignUpForEdu request, OnErrorAction onError = {}) = 0;
  // Nothing is sent while signed out.
  virtual Awaitable<ResRefresh> Refresh(OnErrorAction onError = {}) = 0;

  // Profile: passwords, phone, account id, nickname, cancellation, lookup, terms, start, school.
  virtual Engine::Task<bool> SetPassword(ReqSetPassword request, OnErrorAction onError = {}) = 0;
  virtual Engine::Task<bool> SetPasswordV2(ReqSetPasswordV2 request, OnErrorAction onError = {}) = 0;
  virtual Engine::Task<bool> UpdatePassword(ReqUpdatePassword request, OnErrorAction onError = {}) = 0;
  virtual Engine::Task<bool> VerifyPassword(ReqVerifyPassword request, OnErrorAction onError = {}) = 0;
  virtual Engine::Task<bool> VerifyPasswordV2(ReqVerifyPasswordV2 request, OnErrorAction onError = {}) = 0;
  virtual Engine::Task<bool> CheckVerifiedPassword(UsageCodes usageCode, OnErrorAction onError = {}) = 0;
  // Keep the new number's AES text in the session record.
  virtual Engine::Task<bool> SetPhoneNo(ReqSetPhoneNo request, OnErrorAction onError = {}) = 0;
  virtual Engine::Task<bool> SetPhoneNoV2(ReqSetPhoneNo request, OnErrorAction onError = {}) = 0;
  // Refusals raise; the session stays for the caller to end.
  virtual Engine::Task<bool> UserCancellation(OnErrorWithException onError = {}) = 0;
  virtual Engine::Task<bool> UserCancellationV2(std::string currentPassword, OnErrorWithException onError = {}) = 0;
  virtual Engine::Task<bool> SetNickname(std::string nickname, OnErrorAction onError = {}) = 0;
  virtual Engine::Task<bool> SetAccount(std::string account, OnErrorAction onError = {}) = 0;
  virtual Awaitable<ResGetUserInformation> GetUserInformation(ReqGetUserInformation request,
                                                              OnErrorAction onError = {}) = 0;
  virtual Engine::Task<bool> SetRecommendUser(std::int32_t userSeqNo, std::int32_t recommendUserSeqNo,
                                              OnErrorAction onError = {}) = 0;
  // The agreements as the server now holds them.
  virtual Awaitable<Network::SetTerms> SetTerms(Network::SetTerms terms, OnErrorAction onError = {}) = 0;
  virtual Engine::Task<bool> SetUserTutorialComplete(OnErrorAction onError = {}) = 0;
  virtual Engine::Task<bool> SetUserStartSpace(UserStartSpaceCodes userStartSpaceCode,
                                               OnErrorWithException onError = {}) = 0;
  // The caller copies the answer into the session record (UserData::UpdateSchoolUserInfo).
  virtual Awaitable<ResSetUserToSchoolUser> SetUserToSchoolUser(std::string userSchoolId,
                                                                std::string userSchoolRoleCode,
                                                                OnErrorAction onError = {}) = 0;
  virtual Awaitable<SchoolInfo> SetSchool(std::string userSchoolId, OnErrorAction onError = {}) = 0;

  // Lobby, notices, push and codes.
  virtual Awaitable<ResGetLobbyInfo> GetLobbyInfo(OnErrorAction onError = {}) = 0;
  // Also keeps the flag in the session record.
  virtual Awaitable<bool> GetNewPushYn(OnErrorAction onError = {}) = 0;
  virtual Awaitable<std::vector<NoticePost>> GetNoticePostListForAppStart(OnErrorAction onError = {}) = 0;
  virtual Awaitable<ResGetPopupPostListForAppStart::ResPostBoard> GetPopupPostListForAppStart(
      PopupPostTypeCodes popupTypeCode, OnErrorAction onError = {}) = 0;
  virtual Awaitable<ContentStatusList> GetContentStatus(OnErrorAction onError = {}) = 0;
  virtual Awaitable<CodeList> GetCodeList(Network::GetCodeList groupType, OnErrorAction onError = {}) = 0;
  virtual Awaitable<PushNotification> GetPushNotiListByPage(std::int32_t pageNo, std::int32_t itemCountPage,
                                                            OnErrorWithException onError = {}) = 0;
  virtual Engine::Task<bool> UpdatePushNotiReadYN(std::vector<std::int32_t> pushMessageSeqNo, bool readYn,
                                                  OnErrorAction onError = {}) = 0;

  // Towns and interest buttons.
  virtual Engine::Task<bool> SetInterestButton(InterestType type, OnErrorAction onError = {}) = 0;
  virtual Awaitable<InterestCount> GetInterestButtonCount(OnErrorAction onError = {}) = 0;
  virtual Engine::Task<bool> SetInterestButtonClick(std::int32_t townOwnerUserSeqNo, std::string clickCount,
                                                    OnErrorAction onError = {}) = 0;
  virtual Engine::Task<bool> SetTownEditStatus(bool isUserTownEdit, OnErrorAction onError = {}) = 0;
  // The own town when userSeqNo is null or empty.
  virtual Awaitable<ResGetTown> GetTown(OptionalText userSeqNo, OnErrorWithException onError = {}) = 0;
  virtual Engine::Task<bool> SetTownOpenClose(bool isUserTownOpen, OnErrorAction onError = {}) = 0;
  // Records a visit of that user's town. The backend may refuse the visit: refusals raise, so the
  // visitor shows the server's message instead of moving.
  virtual Awaitable<ResTownVisitLog> SetTownVisitLog(std::int32_t userSeqNo, OnErrorAction onError = {}) = 0;
  virtual Awaitable<ResTownVisitLog> GetTownVisitLog(std::int32_t userSeqNo, OnErrorAction onError = {}) = 0;
  virtual Awaitable<ResTownVisitLog> GetMyTownVisitLog(OnErrorAction onError = {}) = 0;
  virtual Engine::Task<bool> CreateTown(OnErrorAction onError = {}) = 0;
  virtual Engine::Task<bool> SetTown(MiboTownServerData serverData, OnErrorAction onError = {}) = 0;
  virtual Engine::Task<bool> SetTownArea(ReqSetTownArea townArea, OnErrorWithException onError = {}) = 0;
  virtual Awaitable<ResGetRandomTown> GetRandomTown(OnErrorAction onError = {}) = 0;

  // Media assets: the lists of a user's and of a space's screens, uploads and replacements (a file,
  // a picture or a video-site link), deletion, and one asset's record. A file is read without
  // holding up the frame loop; one that cannot be read ends the await with its error, sending
  // nothing.
  virtual Awaitable<MediaAssetData> GetMyMediaAssetList(std::int32_t userSeqNo, SpaceState spaceState,
                                                        OnErrorWithException onError = {}) = 0;
  virtual Awaitable<MediaAssetData> GetSpaceMediaAsset(SpaceState spaceState, OnErrorWithException onError = {}) = 0;
  virtual Awaitable<MediaData> UploadMediaAsset(AssetTypeCode assetTypeCode, SpaceState spaceState,
                                                std::int32_t screenNo, OptionalText filePath,
                                                std::shared_ptr<Engine::Texture2D> texture,
                                                OptionalText assetDescriptionContent, std::int32_t assetVersionNo,
                                                OptionalText assetHashContent, OptionalText youtubeURL,
                                                OnErrorWithException onError = {}) = 0;
  virtual Engine::Task<bool> UpdateMediaAsset(std::int32_t assetSeqNo, AssetTypeCode assetTypeCode,
                                              SpaceState spaceState, std::int32_t screenNo, OptionalText filePath,
                                              std::shared_ptr<Engine::Texture2D> texture,
                                              OptionalText assetDescriptionContent, std::int32_t assetVersionNo,
                                              OptionalText assetHashContent, OptionalText youtubeURL,
                                              OnErrorWithException onError = {}) = 0;
  virtual Engine::Task<bool> DeleteMediaAsset(std::int32_t assetSeqNo, OnErrorWithException onError = {}) = 0;
  // The record only; MediaDataExtensions::GetOrDownloadedFilePath fetches the file.
  virtual Awaitable<MediaData> GetAndDownloadMediaAsset(std::int32_t assetSeqNo,
                                                        OnErrorWithException onError = {}) = 0;

  // Exhibition rooms: one reply holds both lists; each operation asks for it and yields its list.
  // A reply without its room ends the await with a JsonReadException.
  virtual Awaitable<std::vector<ExhibitionRoomInfo>> GetExhibitionRoom(ExhibitionType type,
                                                                       OnErrorAction onError = {}) = 0;
  virtual Awaitable<std::vector<ExhibitionRoomBoard>> GetExhibitionRoomBoardList(ExhibitionType type,
                                                                                 OnErrorAction onError = {}) = 0;

  // Item stores: the stores, pages of a store's assets and of the owned ones, one asset's download
  // record, and the pages of home, town and education town templates. Nothing is cached.
  virtual Awaitable<ItemStoreList> GetItemStoreList(OnErrorAction onError = {}) = 0;
  virtual Awaitable<ResGetItemStoreContentAssetListByPage> GetItemStoreContentAssetListByPage(
      ReqGetItemStoreContentAssetListByPage request, OnErrorAction onError = {}) = 0;
  virtual Awaitable<ResGetMyContentAssetListByPage> GetMyContentAssetListByPage(ReqGetMyContentAssetListByPage request,
                                                                                OnErrorAction onError = {}) = 0;
  // With the placement flags the decorate panels read.
  virtual Awaitable<ResGetMyContentAssetListByPageV2> GetMyContentAssetListByPageV2(
      ReqGetMyContentAssetListByPage request, OnErrorAction onError = {}) = 0;
  virtual Awaitable<ResGetAndDownloadItemStoreContentAsset> GetAndDownloadItemStoreContentAsset(
      ReqGetAndDownloadItemStoreContentAsset request, OnErrorAction onError = {}) = 0;
  virtual Awaitable<ResGetMyHomeTemplateListByPage> GetMyHomeTemplateListByPage(std::int32_t pageNo,
                                                                                std::int32_t itemCountPage,
                                                                                OnErrorAction onError = {}) = 0;
  virtual Awaitable<ResGetHomeTemplateListByPage> GetHomeTemplateListByPage(ReqGetListByPage request,
                                                                            OnErrorAction onError = {}) = 0;
  // Town templates come in the home templates' record.
  virtual Awaitable<ResGetHomeTemplateListByPage> GetTownTemplateListByPage(ReqGetListByPage request,
                                                                            OnErrorAction onError = {}) = 0;
  virtual Awaitable<ResGetEducationTownListByPage> GetEducationTownListByPage(ReqGetListByPage request,
                                                                              OnErrorAction onError = {}) = 0;

  // Education towns and schools. Create, copy and delete also hand a refusal to onError.
  virtual Awaitable<ResSearchPublicSchool> SearchPublicSchool(OptionalText searchWord, OptionalText schoolTypeCode,
                                                              OnErrorAction onError = {}) = 0;
  // Sends the town file (null: the literal null) and the picture as PNG.
  virtual Engine::Task<bool> CreateEducationTown(OptionalText educationTownName,
                                                 std::optional<MiboTownServerData> serverData,
                                                 std::shared_ptr<Engine::Texture2D> educationTownImage,
                                                 OnErrorWithException onError = {}) = 0;
  virtual Engine::Task<bool> CopyEducationTown(std::int32_t educationTownSeqNo, OnErrorWithException onError = {}) = 0;
  virtual Awaitable<ResEducationTownListByPage> EducationTownListByPage(std::int32_t pageNo,
                                                                        std::int32_t itemCountPage, bool editYn,
                                                                        OnErrorAction onError = {}) = 0;
  // Renames (a name alone) or saves (town file and picture); the town's number, 0 on any failure.
  virtual Engine::Task<std::int32_t> SetEducationTown(std::int32_t educationTownSeqNo, OptionalText educationTownName,
                                                      std::optional<MiboTownServerData> serverData,
                                                      std::shared_ptr<Engine::Texture2D> educationTownImage,
                                                      OnErrorAction onError = {}) = 0;
  virtual Engine::Task<bool> DeleteEducationTown(std::int32_t educationTownSeqNo,
                                                 OnErrorWithException onError = {}) = 0;
  // The code travels AES-encrypted; true when it is valid.
  virtual Engine::Task<bool> CheckTeacherCodeValidation(OptionalText teacherCode, OnErrorAction onError = {}) = 0;

  // Class rooms, education missions and class missions. The Res... records that extend
  // PlimoraDataBase come back whole.
  virtual Awaitable<ResCreateClassRoom> CreateClassRoom(OptionalText className, std::int32_t educationTownSeqNo,
                                                        OptionalText classTypeCode, OnErrorAction onError = {}) = 0;
  virtual Awaitable<ResGetClassRoomListByPage> GetClassRoomListByPage(OptionalText schoolId, std::int32_t pageNo,
                                                                      std::int32_t itemCountPage,
                                                                      OptionalText classTypeCode,
                                                                      OnErrorAction onError = {}) = 0;
  virtual Engine::Task<bool> DeleteClassRoom(std::int32_t classSeqNo, OnErrorAction onError = {}) = 0;
  virtual Awaitable<ResGetAiNpcFaq> GetAiNpcFaq(std::int32_t educationTownSeqNo, OnErrorAction onError = {}) = 0;
  virtual Awaitable<ResCreateEducationMission> CreateEducationMission(std::int32_t educationTownSeqNo,
                                                                      OptionalText educationMissionName,
                                                                      OptionalText educationMissionDescription,
                                                                      OnErrorAction onError = {}) = 0;
  virtual Awaitable<ResGetEducationMission> GetEducationMission(std::int32_t educationTownSeqNo,
                                                                OnErrorAction onError = {}) = 0;
  virtual Awaitable<ResSetEducationMissionEndPoint> SetEducationMissionEndPoint(std::int32_t educationTownSeqNo,
                                                                                std::int32_t educationMissionSeqNo,
                                                                                bool endPointYn,
                                                                                OnErrorAction onError = {}) = 0;
  virtual Engine::Task<bool> SetEducationMission(std::int32_t educationTownSeqNo, std::int32_t educationMissionSeqNo,
                                                 OptionalText educationMissionName,
                                                 OptionalText educationMissionDescription,
                                                 OnErrorAction onError = {}) = 0;
  virtual Engine::Task<bool> RemoveEducationMission(std::int32_t educationTownSeqNo,
                                                    std::int32_t educationMissionSeqNo,
                                                    OnErrorAction onError = {}) = 0;
  virtual Awaitable<ResGetMyClassMissionList> GetMyClassMissionList(std::int32_t classSeqNo,
                                                                    std::int32_t educationTownSeqNo,
                                                                    OnErrorAction onError = {}) = 0;
  virtual Engine::Task<bool> SetMyClassMissionStatus(std::int32_t classSeqNo, std::int32_t educationTownSeqNo,
                                                     std::int32_t educationMissionSeqNo,
                                                     std::int32_t educationMissionStatusCode,
                                                     OnErrorAction onError = {}) = 0;
  virtual Awaitable<ResGetClassMissionList> GetClassMissionList(std::int32_t classSeqNo,
                                                                std::int32_t educationTownSeqNo,
                                                                std::int32_t educationMissionSeqNo,
                                                                OnErrorAction onError = {}) = 0;

  // Minigame scores and the farm harvest, for the signed-in user. The jump score travels encrypted.
  virtual Awaitable<ResGetBumpyraceHighScore> GetBumpyraceHighScore(OnErrorAction onError = {}) = 0;
  virtual Engine::Task<bool> SetBumpyraceHighScore(std::int32_t highScore, OptionalText timeString,
                                                   OnErrorAction onError = {}) = 0;
  virtual Awaitable<ResGetJumpupHighScore> GetJumpupHighScore(OnErrorAction onError = {}) = 0;
  virtual Awaitable<std::vector<ResGetJumpupHighScoreFriend>> GetJumpupHighScoreFriend(
      OnErrorAction onError = {}) = 0;
  virtual Engine::Task<bool> SetJumpupHighScore(std::int32_t highScore, OptionalText timeString,
                                                OnErrorAction onError = {}) = 0;
  // The harvest count after this harvest; 0 on failure.
  virtual Engine::Task<std::int32_t> SetFarmHarvest(OnErrorAction onError = {}) = 0;

  // Coins and ads. The ad operations' refusals raise (onError is not called for them).
  virtual Awaitable<AdvertisementInfo> GetAdList(std::int32_t adScreenSeqNo, OnErrorWithException onError = {}) = 0;
  virtual Awaitable<AdvertisementReward> SetAdReward(std::int32_t adScreenSeqNo, std::int32_t mediaAssetSeqNo,
                                                     OnErrorWithException onError = {}) = 0;
  virtual Awaitable<MCoin> GetMCoin(OnErrorAction onError = {}) = 0;
  virtual Awaitable<MCoin> SetMCoinHomeTemplatePurchase(std::int32_t itemStoreSeqNo, std::int32_t homeTemplateSeqNo,
                                                        OnErrorAction onError = {}) = 0;
  virtual Awaitable<MCoin> SetMCoinTownTemplatePurchase(std::int32_t itemStoreSeqNo, std::int32_t townTemplateSeqNo,
                                                        OnErrorAction onError = {}) = 0;
  virtual Awaitable<MCoin> SetMCoinEducationTownPurchase(std::int32_t itemStoreSeqNo,
                                                         std::int32_t educationTownTemplateSeqNo,
                                                         OnErrorAction onError = {}) = 0;
  virtual Awaitable<ResUseMCoinList> UseMCoinList(std::int32_t pageNo, std::int32_t itemCountPage,
                                                  OnErrorAction onError = {}) = 0;
  virtual Awaitable<MCoin> GetOrUseMCoin(OptionalText usageName, OptionalText usageTypeCode,
                                         OnErrorAction onError = {}) = 0;

  // The cafe store: its menu, purchases for a day, the month's purchases (own or all) and status
  // changes. A refused purchase goes to onError, unlogged.
  virtual Awaitable<BhStoreItemList<BhstoreDetail>> GetBhStoreItemList(BhStoreType type,
                                                                       OnErrorAction onError = {}) = 0;
  virtual Engine::Task<bool> CreateBhStoreItemPurchase(BhStoreType type, std::int32_t itemSeqNo,
                                                       BhStorePurchaseType bhStorePurchaseType,
                                                       std::chrono::local_seconds dateTime, std::int32_t ItemCount,
                                                       OnErrorWithException onError = {}) = 0;
  virtual Awaitable<std::vector<PurchaseDetail>> GetMyBhStoreItemPurchase(BhStoreType type, std::int32_t purchaseYear,
                                                                          std::int32_t purchaseMonth,
                                                                          OnErrorAction onError = {}) = 0;
  virtual Engine::Task<bool> UpdateBhStoreItemPurchase(BhStoreType type, std::int32_t bhStoreItemSeqNo,
                                                       std::int32_t purchaseSeqNo,
                                                       BhStorePurchaseType bhStoreItemPurchaseStatusCode,
                                                       OnErrorAction onError = {}) = 0;
  virtual Awaitable<std::vector<PurchaseDetail>> GetBhStoreItemPurchase(BhStoreType type, std::int32_t purchaseYear,
                                                                        std::int32_t purchaseMonth,
                                                                        OnErrorAction onError = {}) = 0;

  // Missions, the daily access card, ranks and the step total. The newer completion sends the mission
  // number RSA-encrypted under a key fetched for it each time (ProtectedFieldException when none comes
  // back, nothing sent). The two mission pages throw for a 200 reply without its result.
  virtual Awaitable<ResGetDailyAccessMission> GetDailyAccessMission(OnErrorAction onError = {}) = 0;
  virtual Engine::Task<bool> SetUserMission(std::int32_t missionSeqNo, OnErrorAction onError = {}) = 0;
  virtual Engine::Task<bool> SetUserMissionV3(std::int32_t missionSeqNo, MissionState userMissionStatusCode,
                                              OnErrorWithException onError = {}) = 0;
  virtual Awaitable<ResGetUserMissionByPage> GetUserMissionByPage(std::int32_t pageNo, std::int32_t itemCountPage,
                                                                  OnErrorAction onError = {}) = 0;
  virtual Awaitable<std::vector<MissionListItem>> GetMissionByPage(std::int32_t pageNo, std::int32_t itemCountPage,
                                                                   OnErrorAction onError = {}) = 0;
  virtual Awaitable<std::vector<UserMission>> GetMissionByPageV2(std::int32_t pageNo, std::int32_t itemCountPage,
                                                                 MissionTypeCode typecode,
                                                                 OnErrorAction onError = {}) = 0;
  virtual Awaitable<TotalSteps> GetTotalSteps(OnErrorAction onError = {}) = 0;
  virtual Awaitable<ResGetRank> GetRank(RankTypeCodes rankTypeCode, OnErrorAction onError = {}) = 0;

  // AI images: the catalogue, the generations (refusals of those also reach onError) and the choice
  // or report of a generated image. The list calls throw for a 200 reply without its result.
  virtual Awaitable<std::vector<AIImageMoodItem>> GetAiImageMoodList(OnErrorAction onError = {}) = 0;
  virtual Awaitable<std::vector<AIImageThemeItem>> GetAiImageThemeList(std::int32_t moodSeqNo,
                                                                       OnErrorAction onError = {}) = 0;
  virtual Awaitable<std::vector<AIImage>> GetAiImageList(std::int32_t moodSeqNo, std::int32_t themeSeqNo,
                                                         OnErrorAction onError = {}) = 0;
  virtual Awaitable<AIImageSync> GetAiImageSync(OptionalText prompts, OnErrorWithException onError = {}) = 0;
  virtual Awaitable<AIImageSyncList> GetAiImageSyncV2(OptionalText prompts, bool SaveFile,
                                                      OnErrorWithException onError = {}) = 0;
  virtual Awaitable<std::vector<AIImageSyncV2>> GetAiImageSyncV2Regen(OptionalText aiImageUuid,
                                                                      OnErrorWithException onError = {}) = 0;
  virtual Engine::Task<bool> SetAiImageReport(OptionalText uuid, std::int32_t imageIdx, AIImageReportAPI reportTypeCode,
                                              OnErrorAction onError = {}) = 0;
  virtual Engine::Task<bool> SetSelectedAiImage(OptionalText uuid, std::int32_t imageIdx,
                                                OnErrorAction onError = {}) = 0;

  // Custom emoji: compositions from a text, a template or the AI image basic set, the resources of a
  // group and type, the template pages and the short-video templates. The list calls throw for a 200
  // reply without its result.
  virtual Awaitable<std::vector<GlimmetTemplate>> GetGlimmetTemplateList(OnErrorAction onError = {}) = 0;
  virtual Awaitable<MiboPhotoData> CreateGlimmet(OptionalText text, GlimmetRequestTypeCode requestTypeCode,
                                                 OnErrorAction onError = {}) = 0;
  virtual Awaitable<std::vector<MiboPhotoResource>> GetGlimmetResource(GlimmetGroupCode groupCode,
                                                                       GlimmetTypeCode typeCode,
                                                                       OnErrorAction onError = {}) = 0;
  virtual Awaitable<std::vector<MiboPhotoTemplate>> GetGlimmetTemplateListByPage(GlimmetRequestTypeCode code,
                                                                                 std::int32_t pageNo,
                                                                                 std::int32_t itemCountPage,
                                                                                 OnErrorAction onError = {}) = 0;
  virtual Awaitable<MiboPhotoData> GetGlimmetTemplate(std::int32_t glimmetTemplateSeqNo,
                                                      OnErrorAction onError = {}) = 0;
  virtual Awaitable<MiboPhotoData> GetAiImageGlimmetBasicSet(OnErrorAction onError = {}) = 0;

  // The pet chat, the AI server status, the AI NPC feedback and report, the temporary photo upload
  // and the motion made from a video. The pet chat hands every failure to onError, unlogged, and
  // yields nothing; the motion's refusals are logged and reach onError too. Files are read off the
  // frame loop; a motion without its file fails before anything is sent.
  virtual Awaitable<AIChatData> PetChatRequest(OptionalText infoTopic, OptionalText text,
                                               OnErrorWithException onError = {}) = 0;
  virtual Awaitable<AIServerStatus> GetServerStatus(ServerSeqNos aIServer, OnErrorAction onError = {}) = 0;
  virtual Engine::Task<bool> SetAiNpcFeedback(OptionalText feedBackTypeCode, OnErrorAction onError = {}) = 0;
  virtual Engine::Task<bool> SetAiNpcReport(ReportAPI reportTypeCode, OptionalText filePath,
                                            OnErrorAction onError = {}) = 0;
  // The part takes its file name from filePath, which is not read.
  virtual Awaitable<MiboPhotoWeb> UploadTempMiboPhoto(Engine::Bytes fileData, AssetTypeCode fileTypeCode,
                                                      OptionalText filePath, OnErrorAction onError = {}) = 0;
  virtual Awaitable<MiboMotionData> GenerateMiboMotion(OptionalText miboMotionFilePath,
                                                       OnErrorWithException onError = {}) = 0;

  // Boards: each names its board by the BoardType's number. Lists give the page's entries; a flag
  // operation gives true once the backend took it.
  virtual Awaitable<std::vector<Board>> GetBoardList(OnErrorAction onError = {}) = 0;
  virtual Awaitable<std::vector<PostList>> GetPostListByPage(BoardType type, std::int32_t pageNo,
                                                             std::int32_t itemCountPage,
                                                             OnErrorAction onError = {}) = 0;
  virtual Awaitable<PostDetail> GetPostDetail(BoardType type, std::int32_t postSeqNo, OnErrorAction onError = {}) = 0;
  virtual Engine::Task<bool> CreatePost(BoardType type, OptionalText postTitleName, OptionalText postDetailContent,
                                        bool postNotificationYn, OnErrorAction onError = {}) = 0;
  virtual Engine::Task<bool> UpdatePost(BoardType type, std::int32_t postSeqNo, OptionalText postTitleName,
                                        OptionalText postDetailContent, bool postNotificationYn,
                                        OnErrorAction onError = {}) = 0;
  virtual Engine::Task<bool> DeletePost(BoardType type, std::int32_t postSeqNo, OnErrorAction onError = {}) = 0;
  virtual Engine::Task<bool> SetReportPost(BoardType type, std::int32_t postSeqNo, bool postReportYn,
                                           OnErrorAction onError = {}) = 0;
  virtual Awaitable<std::vector<NoticePost>> GetNoticePostListByPage(std::int32_t pageNo, std::int32_t itemCountPage,
                                                                     OnErrorAction onError = {}) = 0;
  virtual Awaitable<std::vector<ReplyDetail>> GetPostReplyListByPage(BoardType type, std::int32_t postSeqNo,
                                                                     std::int32_t pageNo, std::int32_t itemCountPage,
                                                                     OnErrorAction onError = {}) = 0;
  virtual Engine::Task<bool> CreatePostReply(BoardType type, std::int32_t postSeqNo, OptionalText replyDetailContent,
                                             OnErrorAction onError = {}) = 0;
  virtual Engine::Task<bool> UpdatePostReply(BoardType type, std::int32_t postSeqNo, std::int32_t replySeqNo,
                                             OptionalText replyDetailContent, OnErrorAction onError = {}) = 0;
  virtual Engine::Task<bool> DeletePostReply(BoardType type, std::int32_t postSeqNo, std::int32_t replySeqNo,
                                             OnErrorAction onError = {}) = 0;
  virtual Engine::Task<bool> SetReportPostReply(BoardType type, std::int32_t postSeqNo, std::int32_t replySeqNo,
                                                bool postReportYn, OnErrorAction onError = {}) = 0;
  virtual Awaitable<std::vector<ThreadList>> GetThreadList(BoardType type, std::int32_t pageNo,
                                                           std::int32_t itemCountPage, OnErrorAction onError = {}) = 0;
  virtual Awaitable<ThreadDetail> GetThreadDetail(BoardType type, std::int32_t threadSeqNo,
                                                  OnErrorAction onError = {}) = 0;
  virtual Awaitable<Thread> CreateThread(BoardType type, OptionalText threadTitleName, OnErrorAction onError = {}) = 0;
  virtual Engine::Task<bool> UpdateThread(BoardType type, std::int32_t threadSeqNo, OptionalText threadTitleName,
                                          OnErrorAction onError = {}) = 0;
  virtual Engine::Task<bool> DeleteThread(BoardType type, std::int32_t threadSeqNo, OnErrorAction onError = {}) = 0;
  virtual Engine::Task<bool> SetReportThread(BoardType type, std::int32_t threadSeqNo, bool threadReportYn,
                                             OnErrorAction onError = {}) = 0;
  virtual Awaitable<PostListInBoard<ThreadReplyDetail>> GetThreadReplyListByPage(BoardType type,
                                                                                 std::int32_t threadSeqNo,
                                                                                 std::int32_t pageNo,
                                                                                 std::int32_t itemCountPage,
                                                                                 OnErrorAction onError = {}) = 0;
  // The reply's text travels as "threadTitleName".
  virtual Engine::Task<bool> CreateThreadReply(BoardType type, std::int32_t threadSeqNo, OptionalText threadTitleName,
                                               OnErrorAction onError = {}) = 0;
  virtual Engine::Task<bool> UpdateThreadReply(BoardType type, std::int32_t threadSeqNo, std::int32_t replySeqNo,
                                               OptionalText threadTitleName, OnErrorAction onError = {}) = 0;
  virtual Engine::Task<bool> DeleteThreadReply(BoardType type, std::int32_t threadSeqNo, std::int32_t replySeqNo,
                                               OnErrorAction onError = {}) = 0;
  virtual Engine::Task<bool> SetReportThreadReply(BoardType type, std::int32_t threadSeqNo, std::int32_t replySeqNo,
                                                  bool threadReportYn, OnErrorAction onError = {}) = 0;
  // feedbackCode: FeedbackCode's GoodCode, BadCode or DeleteCode (withdraws the user's own rating).
  virtual Engine::Task<bool> SetThreadReplyFeedback(BoardType type, std::int32_t threadSeqNo, std::int32_t replySeqNo,
                                                    std::string feedbackCode, OnErrorAction onError = {}) = 0;

  // The campus secret room's three rooms: their threads, rooms 1 to 3 in order (an empty room as a
  // fresh SecretRoomThread), and the thread of one room (roomNo 0 to 2; threadSeqNo -1 empties it).
  virtual Awaitable<std::vector<SecretRoomThread>> GetSecretRoomThreadList(OnErrorAction onError = {}) = 0;
  virtual Engine::Task<bool> SetSecretRoomThreadInfo(std::int32_t roomNo, std::int32_t threadSeqNo,
                                                     OptionalText secretRoomThreadExpiryDatetime,
                                                     OnErrorAction onError = {}) = 0;
  // A vote's tally; casting gives the tally after the vote.
  virtual Awaitable<Vote> GetVoteFeedback(VoteType type, OnErrorAction onError = {}) = 0;
  virtual Awaitable<Vote> SetVoteFeedback(VoteType type, std::int32_t voteOptionSeqNo, OnErrorAction onError = {}) = 0;

  // Notes to several receivers at once (userSeqNo: a JSON array text of them), plain or with one
  // rendered emoji file, and deleting a letter. True once the backend took it.
  virtual Engine::Task<bool> CreateMessageV2(OptionalText userSeqNo, OptionalText messageTextContent,
                                             OnErrorAction onError = {}) = 0;
  virtual Engine::Task<bool> DeleteMessage(OptionalText messageSeqNo, OptionalText messageReceiveUserSeqNo,
                                           OptionalText messageSendUserSeqNo, OnErrorAction onError = {}) = 0;
  virtual Engine::Task<bool> CreateMemoV2(OptionalText userSeqNo, OptionalText memoTextContent,
                                          OnErrorAction onError = {}) = 0;
  virtual Engine::Task<bool> CreateMemoGlimmetV2(OptionalText userSeqNos, OptionalText messageTextContent,
                                                 Engine::Bytes glimmetFile, GlimmetTemplateTypeCode typeCode,
                                                 OptionalText fileName, OnErrorAction onError = {}) = 0;
  virtual Engine::Task<bool> CreateMessageGlimmetV2(OptionalText userSeqNos, OptionalText messageTextContent,
                                                    Engine::Bytes glimmetFile, GlimmetTemplateTypeCode typeCode,
                                                    OptionalText fileName, OnErrorAction onError = {}) = 0;
  virtual Engine::Task<bool> CreateWorkMemoV2(OptionalText userSeqNos, OptionalText workMemoTextContent,
                                              OnErrorAction onError = {}) = 0;
  virtual Engine::Task<bool> CreateWorkMemoGlimmetV2(OptionalText userSeqNos, OptionalText workMemoTextContent,
                                                     Engine::Bytes glimmetFile, GlimmetTemplateTypeCode typeCode,
                                                     OptionalText fileName, OnErrorAction onError = {}) = 0;

  // Invite links: befriending the owner of an opened link, and the short link registered for a long one.
  virtual Engine::Task<bool> SetFriendByURL(OptionalText linkOwnerUserSeqNo, OnErrorAction onError = {}) = 0;
  virtual Awaitable<InviteURL> SetUserInviteUrl(std::string url, OnErrorAction onError = {}) = 0;

  // The signed-in user's pet: its registration, flags and worn items.
  virtual Awaitable<ResCreatePetInfo> CreatePetInfo(OptionalText petName, OptionalText petTypeCode,
                                                    OptionalText petUserCallName, OnErrorAction onError = {}) = 0;
  virtual Engine::Task<bool> SetPetInfo(OptionalText petName, OptionalText petTypeCode, OptionalText petUserCallName,
                                        OptionalText petInitialTalkYn, OptionalText petActivateYn,
                                        OnErrorAction onError = {}) = 0;
  virtual Awaitable<ResGetPetInfo> GetPetInfo(OnErrorAction onError = {}) = 0;
  virtual Engine::Task<bool> SetPetFashion(std::int32_t petCollarAssetSeqNo, std::int32_t petCapAssetSeqNo,
                                           std::int32_t petClothAssetSeqNo, std::int32_t petShoesAssetSeqNo,
                                           OnErrorAction onError = {}) = 0;

  // Group rooms (closing takes the signed-in user's own), the rooms of a shared space, and joining a
  // town's multiplay as a guest.
  virtual Engine::Task<bool> CreateGroupRoom(OptionalText groupRoomName, OnErrorAction onError = {}) = 0;
  virtual Awaitable<ResGetGroupRoomListByPage> GetGroupRoomListByPage(std::int32_t pageNo, std::int32_t itemCountPage,
                                                                      OnErrorAction onError = {}) = 0;
  virtual Engine::Task<bool> DeleteGroupRoom(OnErrorAction onError = {}) = 0;
  virtual Awaitable<ResGetMultiPlayRoomList> GetMultiPlayRoomList(std::int32_t spaceSeqNo,
                                                                  OnErrorAction onError = {}) = 0;
  virtual Engine::Task<bool> SetJoinMultiPlay(std::int32_t ownerUserSeqNo, OnErrorAction onError = {}) = 0;

  // Downloads by full address; the bearer token goes only to the backend's own origin.
  virtual Engine::Task<std::shared_ptr<Engine::AudioClip>> RequestAudioClip(std::string url,
                                                                            OnErrorAction onError = {}) = 0;
  virtual Engine::Task<std::shared_ptr<Engine::Texture2D>> RequestTexture(std::string url,
                                                                          OnErrorAction onError = {}) = 0;
  virtual Engine::Task<bool> RequestFile(std::string url, std::filesystem::path savePath,
                                         OnErrorAction onError = {}) = 0;
  virtual Engine::Task<std::shared_ptr<Engine::AudioClip>> GetAudioClip(std::string url, int timeOutSec,
                                                                        OnErrorWithException onError = {}) = 0;
};

}  // namespace Plimora::Network
