// NetworkAPI: the backend's endpoint paths, one constant per operation, each a controller name, "/"
// and an action name. Compile-time constants; any thread.
//
//   co_await NetworkUtility::Request<PlimoraDataBase<>>(token, std::string(NetworkAPI::SetNickname), form, onError);
#pragma once

#include <string_view>

namespace Plimora::Network {

struct NetworkAPI {
  // Account
  static constexpr std::string_view DuplicateNicknameYn = "Account/DuplicateNicknameYn";
  static constexpr std::string_view DuplicateAccountYn = "Account/DuplicateAccountYn";
  static constexpr std::string_view DuplicatePhoneNoYn = "Account/DuplicatePhoneNoYnV2";
  static constexpr std::string_view GetLobbyInfo = "Account/GetLobbyInfo";
  static constexpr std::string_view GetNewPushYn = "Account/GetNewPushYn";
  static constexpr std::string_view GetPublicKey = "Account/GetPublicKey";
  static constexpr std::string_view GetUserInformation = "Account/GetUserInformation";
  static constexpr std::string_view Refresh = "Account/Refresh";
  static constexpr std::string_view SetRecommendUser = "Account/SetRecommendUser";
  static constexpr std::string_view SetUserTutorialComplete = "Account/SetUserTutorialComplete";
  static constexpr std::string_view SignInV3 = "Account/SignInV3";
  static constexpr std::string_view SignUp = "Account/SignUp";
  static constexpr std::string_view SignUpV2 = "Account/SignUpV2";
  static constexpr std::string_view SignUpV3 = "Account/SignUpV3";
  static constexpr std::string_view SetTerms = "Account/SetTerms";
  static constexpr std::string_view SendPhoneValidationNo = "Account/SendPhoneValidationNo";
  static constexpr std::string_view GetPhoneValidationResult = "Account/GetPhoneValidationResult";
  static constexpr std::string_view SetUserStartSpace = "Account/SetUserStartSpace";
  static constexpr std::string_view SignUpForEdu = "Account/SignUpForEdu";
  static constexpr std::string_view SignInForEdu = "Account/SignInForEdu";
  static constexpr std::string_view SetUserToSchoolUser = "Account/SetUserToSchoolUser";
  static constexpr std::string_view SetSchool = "Account/SetSchool";
  static constexpr std::string_view SetPassword = "Account/SetPassword";
  static constexpr std::string_view SetPasswordV2 = "Account/SetPasswordV2";
  static constexpr std::string_view UpdatePassword = "Account/UpdatePassword";
  static constexpr std::string_view SetPhoneNo = "Account/SetPhoneNo";
  static constexpr std::string_view SetPhoneNoV2 = "Account/SetPhoneNoV2";
  static constexpr std::string_view VerifyPassword = "Account/VerifyPassword";
  static constexpr std::string_view VerifyPasswordV2 = "Account/VerifyPasswordV2";
  static constexpr std::string_view UserCancellation = "Account/UserCancellation";
  static constexpr std::string_view UserCancellationV2 = "Account/UserCancellationV2";
  static constexpr std::string_view CheckedVerifiedPassword = "Account/CheckVerifiedPassword";
  static constexpr std::string_view SetNickname = "Account/SetNickname";
  static constexpr std::string_view SetAccount = "Account/SetAccount";
  static constexpr std::string_view GetAccountPhoneNoYn = "Account/GetAccountPhoneNoYn";
  // Ad
  static constexpr std::string_view GetAdList = "Ad/GetAdList";
  static constexpr std::string_view SetAdReward = "Ad/SetAdReward";
  // Asset
  static constexpr std::string_view GetMyMediaAssetList = "Asset/GetMyMediaAssetList";
  static constexpr std::string_view GetSpaceMediaAssetList = "Asset/GetSpaceMediaAssetList";
  static constexpr std::string_view UploadMediaAsset = "Asset/UploadMediaAsset";
  static constexpr std::string_view UpdateMediaAsset = "Asset/UpdateMediaAsset";
  static constexpr std::string_view SetMediaAssetReport = "Asset/SetMediaAssetReport";
  static constexpr std::string_view DeleteMediaAsset = "Asset/DeleteMediaAsset";
  static constexpr std::string_view GetAndDownloadMediaAsset = "Asset/GetAndDownloadMediaAsset";
  // Board
  static constexpr std::string_view GetBoardList = "Board/GetBoardList";
  static constexpr std::string_view GetPostListByPage = "Board/GetPostListByPage";
  static constexpr std::string_view GetPostDetail = "Board/GetPostDetail";
  static constexpr std::string_view CreatePost = "Board/CreatePost";
  static constexpr std::string_view UpdatePost = "Board/UpdatePost";
  static constexpr std::string_view DeletePost = "Board/DeletePost";
  static constexpr std::string_view SetReportPost = "Board/SetReportPost";
  static constexpr std::string_view GetNoticePostListByPage = "Board/GetNoticePostListByPage";
  static constexpr std::string_view GetNoticePostListForAppStart = "Board/GetNoticePostListForAppStart";
  static constexpr std::string_view GetPostReplyListByPage = "Board/GetPostReplyListByPage";
  static constexpr std::string_view CreatePostReply = "Board/CreatePostReply";
  static constexpr std::string_view UpdatePostReply = "Board/UpdatePostReply";
  static constexpr std::string_view DeletePostReply = "Board/DeletePostReply";
  static constexpr std::string_view SetReportPostReply = "Board/SetReportPostReply";
  static constexpr std::string_view GetThreadList = "Board/GetThreadList";
  static constexpr std::string_view GetThreadDetail = "Board/GetThreadDetail";
  static constexpr std::string_view CreateThread = "Board/CreateThread";
  static constexpr std::string_view UpdateThread = "Board/UpdateThread";
  static constexpr std::string_view DeleteThread = "Board/DeleteThread";
  static constexpr std::string_view SetReportThread = "Board/SetReportThread";
  static constexpr std::string_view GetThreadReplyListByPage = "Board/GetThreadReplyListByPage";
  static constexpr std::string_view CreateThreadReply = "Board/CreateThreadReply";
  static constexpr std::string_view UpdateThreadReply = "Board/UpdateThreadReply";
  static constexpr std::string_view DeleteThreadReply = "Board/DeleteThreadReply";
  static constexpr std::string_view SetReportThreadReply = "Board/SetReportThreadReply";
  static constexpr std::string_view SetThreadReplyFeedback = "Board/SetThreadReplyFeedback";
  static constexpr std::string_view GetPopupPostListForAppStart = "Board/GetPopupPostListForAppStart";
  // Communication
  static constexpr std::string_view CreateMessageV2 = "Communication/CreateMessageV2";
  static constexpr std::string_view DeleteMessage = "Communication/DeleteMessage";
  static constexpr std::string_view GetGlimmetTemplateList = "Communication/GetGlimmetTemplateList";
  static constexpr std::string_view CreateMemoV2 = "Communication/CreateMemoV2";
  static constexpr std::string_view CreateMemoGlimmetV2 = "Communication/CreateMemoGlimmetV2";
  static constexpr std::string_view CreateMessageGlimmetV2 = "Communication/CreateMessageGlimmetV2";
  static constexpr std::string_view CreateWorkMemoV2 = "Communication/CreateWorkMemoV2";
  static constexpr std::string_view CreateWorkMemoGlimmetV2 = "Communication/CreateWorkMemoGlimmetV2";
  static constexpr std::string_view GetPushNotiListByPage = "Communication/GetPushNotiListByPage";
  static constexpr std::string_view UpdatePushNotiReadYN = "Communication/UpdatePushNotiReadYN";
  // ExhibitionRoom
  static constexpr std::string_view GetExhibitionRoom = "ExhibitionRoom/GetExhibitionRoom";
  // MCoin
  static constexpr std::string_view GetMCoin = "MCoin/GetMCoin";
  static constexpr std::string_view SetMCoinHomeTemplatePurchase = "MCoin/SetMCoinHomeTemplatePurchase";
  static constexpr std::string_view SetMCoinTownTemplatePurchase = "MCoin/SetMCoinTownTemplatePurchase";
  static constexpr std::string_view SetMCoinEducationTownPurchase = "MCoin/SetMCoinEducationTownPurchase";
  static constexpr std::string_view UseMCoinList = "MCoin/UseMCoinList";
  static constexpr std::string_view GetOrUseMCoin = "MCoin/GetOrUseMCoin";
  // Glimmet
  static constexpr std::string_view CreateGlimmet = "Glimmet/CreateGlimmet";
  static constexpr std::string_view GetGlimmetResource = "Glimmet/GetGlimmetResource";
  static constexpr std::string_view GetGlimmetTemplateListByPage = "Glimmet/GetGlimmetTemplateListByPage";
  static constexpr std::string_view GetGlimmetTemplate = "Glimmet/GetGlimmetTemplate";
  static constexpr std::string_view GetAiImageMoodList = "Glimmet/GetAiImageMoodList";
  static constexpr std::string_view GetAiImageThemeList = "Glimmet/GetAiImageThemeList";
  static constexpr std::string_view GetAiImageList = "Glimmet/GetAiImageList";
  static constexpr std::string_view SetAiNpcFeedback = "Glimmet/SetAiNpcFeedback";
  static constexpr std::string_view GetAiImageSync = "Glimmet/GetAiImageSync";
  static constexpr std::string_view GetAiImageSyncV2 = "Glimmet/GetAiImageSyncV2";
  static constexpr std::string_view GetAiImageSyncV2Regen = "Glimmet/GetAiImageSyncV2Regen";
  static constexpr std::string_view SetAiNpcReport = "Glimmet/SetAiNpcReport";
  static constexpr std::string_view GetAiImageGlimmetBasicSet = "Glimmet/GetAiImageGlimmetBasicSet";
  static constexpr std::string_view SetAiImageReport = "Glimmet/SetAiImageReport";
  static constexpr std::string_view SetSelectedAiImage = "Glimmet/SetSelectedAiImage";
  static constexpr std::string_view GenerateMiboMotion = "Glimmet/GenerateMiboMotion";
  // MiboPhoto
  static constexpr std::string_view UploadTempMiboPhoto = "MiboPhoto/UploadTempMiboPhoto";
  // MiniGame
  static constexpr std::string_view SetBumpyraceHighScore = "MiniGame/SetBumpyraceHighScore";
  static constexpr std::string_view GetBumpyraceHighScore = "MiniGame/GetBumpyraceHighScore";
  static constexpr std::string_view GetJumpupHighScore = "MiniGame/GetJumpupHighScore";
  static constexpr std::string_view GetJumpupHighScoreFriend = "MiniGame/GetJumpupHighScoreFriend";
  static constexpr std::string_view SetJumpupHighScore = "MiniGame/SetJumpupHighScore";
  static constexpr std::string_view SetFarmHarvest = "MiniGame/SetFarmHarvest";
  // Rank
  static constexpr std::string_view GetRank = "Rank/GetRank";
  // Mission
  static constexpr std::string_view GetDailyAccessMission = "Mission/GetDailyAccessMission";
  static constexpr std::string_view SetUserMission = "Mission/SetUserMission";
  static constexpr std::string_view SetUserMissionV3 = "Mission/SetUserMissionV3";
  static constexpr std::string_view GetUserMissionByPage = "Mission/GetUserMissionByPage";
  static constexpr std::string_view GetMissionByPage = "Mission/GetMissionByPage";
  static constexpr std::string_view GetMissionByPageV2 = "Mission/GetMissionByPageV2";
  // Devuru
  static constexpr std::string_view TotalSteps = "Devuru/TotalSteps";
  // SecretRoom
  static constexpr std::string_view GetSecretRoomThreadList = "SecretRoom/GetSecretRoomThreadList";
  static constexpr std::string_view SetSecretRoomThread = "SecretRoom/SetSecretRoomThread";
  // VoteContoller
  static constexpr std::string_view SetVoteFeedback = "VoteContoller/SetVoteFeedback";
  static constexpr std::string_view GetVoteFeedback = "VoteContoller/GetVoteFeedback";
  // ItemStore
  static constexpr std::string_view GetItemStoreList = "ItemStore/GetItemStoreList";
  static constexpr std::string_view GetItemStoreContentAssetListByPage = "ItemStore/GetItemStoreContentAssetListByPage";
  static constexpr std::string_view GetMyContentAssetListByPage = "ItemStore/GetMyContentAssetListByPage";
  static constexpr std::string_view GetMyContentAssetListByPageV2 = "ItemStore/GetMyContentAssetListByPageV2";
  static constexpr std::string_view GetAndDownloadItemStoreContentAsset = "ItemStore/GetAndDownloadItemStoreContentAsset";
  static constexpr std::string_view GetHomeTemplateListByPage = "ItemStore/GetHomeTemplateListByPage";
  static constexpr std::string_view GetMyHomeTemplateListByPage = "ItemStore/GetMyHomeTemplateListByPage";
  static constexpr std::string_view GetTownTemplateListByPage = "ItemStore/GetTownTemplateListByPage";
  static constexpr std::string_view GetEducationTownListByPage = "ItemStore/GetEducationTownListByPage";
  // BhStore
  static constexpr std::string_view GetBhStoreItemList = "BhStore/GetBhStoreItemList";
  static constexpr std::string_view CreateBhStoreItemPurchase = "BhStore/CreateBhStoreItemPurchase";
  static constexpr std::string_view GetMyBhStoreItemPurchase = "BhStore/GetMyBhStoreItemPurchase";
  static constexpr std::string_view UpdateBhStoreItemPurchase = "BhStore/UpdateBhStoreItemPurchase";
  static constexpr std::string_view GetBhStoreItemPurchase = "BhStore/GetBhStoreItemPurchase";
  static constexpr std::string_view CreateBhStoreItem = "BhStore/CreateBhStoreItem";
  static constexpr std::string_view SetBhStoreItem = "BhStore/SetBhStoreItem";
  // Space
  static constexpr std::string_view SetInterestButton = "Space/SetInterestButton";
  static constexpr std::string_view GetInterestButtonCount = "Space/GetInterestButtonCount";
  static constexpr std::string_view SetInterestButtonClick = "Space/SetInterestButtonClick";
  static constexpr std::string_view SetTownEditStatus = "Space/SetTownEditStatus";
  static constexpr std::string_view GetTown = "Space/GetTown";
  static constexpr std::string_view SetTownOpenClose = "Space/SetTownOpenClose";
  static constexpr std::string_view SetTownVisitLog = "Space/SetTownVisitLog";
  static constexpr std::string_view GetTownVisitLog = "Space/GetTownVisitLog";
  static constexpr std::string_view GetMyTownVisitLog = "Space/GetMyTownVisitLog";
  static constexpr std::string_view CreateTown = "Space/CreateTown";
  static constexpr std::string_view SetTown = "Space/SetTown";
  static constexpr std::string_view SetTownArea = "Space/SetTownArea";
  static constexpr std::string_view GetRandomTown = "Space/GetRandomTown";
  // Common
  static constexpr std::string_view GetContentStatus = "Common/GetContentStatus";
  static constexpr std::string_view GetCodeList = "Common/GetCodeList";
  static constexpr std::string_view GetServerStatus = "Common/GetServerStatus";
  static constexpr std::string_view GetPublicKeyByUsage = "Common/GetPublicKeyByUsage";
  static constexpr std::string_view GetPublicKeyForIdSignUp = "Common/GetPublicKeyForIdSignUp";
  static constexpr std::string_view CheckTeacherCodeValidation = "Common/CheckTeacherCodeValidation";
  // MultiPlay
  static constexpr std::string_view CreateGroupRoom = "MultiPlay/CreateGroupRoom";
  static constexpr std::string_view GetGroupRoomListByPage = "MultiPlay/GetGroupRoomListByPage";
  static constexpr std::string_view DeleteGroupRoom = "MultiPlay/DeleteGroupRoom";
  static constexpr std::string_view GetMultiPlayRoomList = "MultiPlay/GetMultiPlayRoomList";
  static constexpr std::string_view SetJoinMultiPlay = "MultiPlay/SetJoinMultiPlay";
  // Pet
  static constexpr std::string_view CreateUserPet = "Pet/CreateUserPet";
  static constexpr std::string_view UpdateUserPet = "Pet/UpdateUserPet";
  static constexpr std::string_view GetUserPet = "Pet/GetUserPet";
  static constexpr std::string_view AiNpcTalk = "Pet/AiNpcTalk";
  static constexpr std::string_view CreatePetInfo = "Pet/CreatePetInfo";
  static constexpr std::string_view SetPetInfo = "Pet/SetPetInfo";
  static constexpr std::string_view GetPetInfo = "Pet/GetPetInfo";
  static constexpr std::string_view SetPetFashion = "Pet/SetPetFashion";
  // Member
  static constexpr std::string_view SetFriendByURL = "Member/SetFriendByURL";
  static constexpr std::string_view SetUserInviteUrl = "Member/SetUserInviteUrl";
  // ClassRoom
  static constexpr std::string_view SearchPublicSchool = "ClassRoom/SearchPublicSchool";
  static constexpr std::string_view CreateEducationTown = "ClassRoom/CreateEducationTown";
  static constexpr std::string_view SetEducationTown = "ClassRoom/SetEducationTown";
  static constexpr std::string_view DeleteEducationTown = "ClassRoom/DeleteEducationTown";
  static constexpr std::string_view CreateClassRoom = "ClassRoom/CreateClassRoom";
  static constexpr std::string_view GetClassRoomListByPage = "ClassRoom/GetClassRoomListByPage";
  static constexpr std::string_view EducationTownListByPage = "ClassRoom/EducationTownListByPage";
  static constexpr std::string_view DeleteClassRoom = "ClassRoom/DeleteClassRoom";
  static constexpr std::string_view CopyEducationTown = "ClassRoom/CopyEducationTown";
  static constexpr std::string_view GetAiNpcFaq = "ClassRoom/GetAiNpcFaq";
  static constexpr std::string_view CreateEducationMission = "ClassRoom/CreateEducationMission";
  static constexpr std::string_view GetEducationMission = "ClassRoom/GetEducationMission";
  static constexpr std::string_view SetEducationMissionEndPoint = "ClassRoom/SetEducationMissionEndPoint";
  static constexpr std::string_view SetEducationMission = "ClassRoom/SetEducationMission";
  static constexpr std::string_view RemoveEducationMission = "ClassRoom/RemoveEducationMission";
  static constexpr std::string_view GetMyClassMissionList = "ClassRoom/GetMyClassMissionList";
  static constexpr std::string_view SetMyClassMissionStatus = "ClassRoom/SetMyClassMissionStatus";
  static constexpr std::string_view GetClassMissionList = "ClassRoom/GetClassMissionList";
};

}  // namespace Plimora::Network
