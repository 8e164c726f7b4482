// MiboNetworkManager: the awaitable backend client. Holds the session record (UserData), whose access
// token authenticates every request, and the server environment, which picks the backend base
// address; implements the endpoint operations of NetworkBase after the one template of Endpoint, and
// offers authenticated downloads by full address. Made on first use and kept for the whole run (an
// engine reset in tests drops it); main thread only.
//
//   MiboNetworkManager& client = MiboNetworkManager::Instance();
//   std::optional<ResGetLobbyInfo> lobby = co_await client.GetLobbyInfo();
//   if (!lobby) return;   // already logged
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "plimora/backend/BoardType.h"
#include "plimora/backend/InviteURL.h"
#include "plimora/backend/NetworkBase.h"
#include "plimora/backend/QueryField.h"
#include "plimora/backend/PlimoraDataBase.h"
#include "plimora/backend/ThreadReplyRecords.h"
#include "plimora/backend/UserData.h"

namespace Plimora::Network {

// Awaitable<T> gives a std::optional<T>, empty after a failure, while Engine::Task<bool> gives a
// plain bool. Arguments are taken by value so that a running request owns them and does not depend
// on the caller's variables. Default arguments are picked by the static type of the object called,
// not by the override that runs, so each override repeats its "= {}".
class MiboNetworkManager final : public NetworkBase {
 public:
  // Stored by name, not by number. A new member needs a case in both EnvironmentName and
  // ParseEnvironment: without them it would be saved as "Product" and come back as Product on the
  // next start.
  enum class ServerEnvironmentType { Product = 0, Develop = 1 };
  // The key in the player preferences. With another key an earlier choice would no longer be
  // found, and the client would start with Product.
  static constexpr std::string_view kServerEnvironmentKey = "ServerEnvironment";

  // Made with a fresh signed-out record and the environment stored in the preferences ("Product" when
  // none is stored, or when the stored name is neither "Product" nor "Develop").
  static MiboNetworkManager& Instance();

  // The value in memory. After a failed save it is already the new one, although the stored
  // preference may still be the old one.
  ServerEnvironmentType ServerEnvironment() const { return _serverEnvironment; }
  // A real change is stored (and saved) at once, ends the session — no token of one backend may reach
  // the other — and is announced. Requests already running keep their address.
  void SetServerEnvironment(ServerEnvironmentType environment);
  // Carries the new environment. It is raised only by a real change, not when Instance loads the
  // stored value, so a listener that needs the starting environment must read ServerEnvironment
  // itself.
  Engine::Event<ServerEnvironmentType> OnServerEnvironmentChanged;

  // Gives "Develop" for Develop and "Product" for every other value, so the result is never empty.
  static std::string_view EnvironmentName(ServerEnvironmentType environment);
  // The inverse of EnvironmentName for the two known names. Nothing comes back for other text, the
  // empty string included, and Instance then logs a warning and keeps Product.
  static std::optional<ServerEnvironmentType> ParseEnvironment(std::string_view name);

  // The client's own record, not a copy: a change made through it affects the requests that
  // follow. The reference ends with the client, so it must not be kept across an engine reset.
  UserData& GetUserData() { return userData; }
  // Only a failed web request: the envelope in its body. A NetworkException gives false.
  static bool TryParseException(std::exception_ptr ex, std::optional<PlimoraDataBase<>>& error);

  // Account
  Awaitable<bool> DuplicateNicknameYn(std::string nickname, OnErrorAction onError = {}) override;
  // There are three outcomes: true, false, and nothing after a failure. A plain "if (answer)"
  // tests only whether an answer came; an answer of false passes it as well, so the value must be
  // read with *answer.
  Awaitable<bool> DuplicateAccountYn(std::string account, OnErrorAction onError = {}) override;
  // Takes an OnErrorWithException, unlike the two checks above, so a handler written for those may
  // not fit here.
  Awaitable<bool> DuplicatePhoneNoYnV2(std::string phoneNo, OnErrorWithException onError = {}) override;
  // An empty result means that the question was not answered, which is not the same as false.
  Awaitable<bool> GetAccountPhoneNoYn(std::string account, OnErrorWithException onError = {}) override;
  // The plain bool has no third state for a failed request, so a caller that must tell the reasons
  // apart needs onError.
  Engine::Task<bool> SendPhoneValidationNo(std::string phoneNo, std::string smsSendTypeCode,
                                           OnErrorWithException onError = {}) override;
  // validationNo is text so that leading zeros survive: "012345" stays six characters, where a
  // number would become 12345.
  Engine::Task<bool> GetPhoneValidationResult(std::string phoneNo, std::string validationNo,
                                              OnErrorWithException onError = {}) override;
  // The key is chosen by phone number here, and by usage in the two operations below.
  Awaitable<std::string> GetPublicKey(std::string phoneNo, OnErrorAction onError = {}) override;
  // The usage is a bare number, so the compiler does not check that it is a member of UsageCodes.
  Awaitable<std::string> GetPublicKeyByUsage(std::int32_t usageCode, OnErrorAction onError = {}) override;
  // Gives the whole key record, the type FetchPublicKey also returns, rather than only a text as
  // the two operations above do.
  Awaitable<ResGetPublicKeyForIdSignUp> GetPublicKeyForIdSignUp(std::int32_t usageCode,
                                                                OnErrorAction onError = {}) override;
  Awaitable<ResSignIn> SignInV3(ReqSignIn request, OnErrorWithException onError = {}) override;
  // Has its own request type but the same ResSignIn result as SignInV3, so the code that handles a
  // finished sign-in can serve both.
  Awaitable<ResSignIn> SignInForEdu(ReqSignInForEdu request, OnErrorWithException onError = {}) override;
  // Gives only a bool. The ResSignIn record comes from the sign-in operations, not from a sign-up.
  Engine::Task<bool> SignUpV3(ReqSignUp request, OnErrorAction onError = {}) override;
  Engine::Task<bool> SignUpForEdu(ReqSignUpForEdu request, OnErrorAction onError = {}) override;
  // Takes no token or user, so the session it renews is the one this client holds.
  Awaitable<ResRefresh> Refresh(OnErrorAction onError = {}) override;

  // Profile
  Engine::Task<bool> SetPassword(ReqSetPassword request, OnErrorAction onError = {}) override;
  // Has a request type of its own, so moving a caller from SetPassword to this version means
  // building another record, not just changing the name.
  Engine::Task<bool> SetPasswordV2(ReqSetPasswordV2 request, OnErrorAction onError = {}) override;
  Engine::Task<bool> UpdatePassword(ReqUpdatePassword request, OnErrorAction onError = {}) override;
  Engine::Task<bool> VerifyPassword(ReqVerifyPassword request, OnErrorAction onError = {}) override;
  Engine::Task<bool> VerifyPasswordV2(ReqVerifyPasswordV2 request, OnErrorAction onError = {}) override;
  // Sends no password, only the usage it is asked about; the operations that take a password to
  // check are the two above.
  Engine::Task<bool> CheckVerifiedPassword(UsageCodes usageCode, OnErrorAction onError = {}) override;
  Engine::Task<bool> SetPhoneNo(ReqSetPhoneNo request, OnErrorAction onError = {}) override;
  // Has the same signature as SetPhoneNo, so calling the wrong version still compiles.
  Engine::Task<bool> SetPhoneNoV2(ReqSetPhoneNo request, OnErrorAction onError = {}) override;
  Engine::Task<bool> UserCancellation(OnErrorWithException onError = {}) override;
  // Unlike the version above, this one wants the current password, so the user has to be asked for
  // it first.
  Engine::Task<bool> UserCancellationV2(std::string currentPassword, OnErrorWithException onError = {}) override;
  Engine::Task<bool> SetNickname(std::string nickname, OnErrorAction onError = {}) override;
  Engine::Task<bool> SetAccount(std::string account, OnErrorAction onError = {}) override;
  Awaitable<ResGetUserInformation> GetUserInformation(ReqGetUserInformation request,
                                                      OnErrorAction onError = {}) override;
  // Two numbers of the same type: the user comes first and the recommended user second. The
  // compiler cannot notice a swap.
  Engine::Task<bool> SetRecommendUser(std::int32_t userSeqNo, std::int32_t recommendUserSeqNo,
                                      OnErrorAction onError = {}) override;
  // Inside this class the plain name SetTerms means this method and hides the record, so the type
  // has to be written Network::SetTerms. The same record type goes out and comes back.
  Awaitable<Network::SetTerms> SetTerms(Network::SetTerms terms, OnErrorAction onError = {}) override;
  Engine::Task<bool> SetUserTutorialComplete(OnErrorAction onError = {}) override;
  Engine::Task<bool> SetUserStartSpace(UserStartSpaceCodes userStartSpaceCode,
                                       OnErrorWithException onError = {}) override;
  // Both arguments are strings, the school first and the role second. SetSchool below takes the
  // school alone and gives a SchoolInfo.
  Awaitable<ResSetUserToSchoolUser> SetUserToSchoolUser(std::string userSchoolId, std::string userSchoolRoleCode,
                                                        OnErrorAction onError = {}) override;
  Awaitable<SchoolInfo> SetSchool(std::string userSchoolId, OnErrorAction onError = {}) override;

  // Lobby
  Awaitable<ResGetLobbyInfo> GetLobbyInfo(OnErrorAction onError = {}) override;
  // Nothing means unknown, not "no new push": test that an answer came before reading it.
  Awaitable<bool> GetNewPushYn(OnErrorAction onError = {}) override;
  // An empty list and an empty optional differ: the first is an answer without posts, the second a
  // failed request.
  Awaitable<std::vector<NoticePost>> GetNoticePostListForAppStart(OnErrorAction onError = {}) override;
  // Gives the inner ResPostBoard, not the envelope with its optional "result", so one check is
  // enough. The type has all three boards whichever kind was asked for: for Events (6104) the
  // posts to look at are those in eventInfo.
  Awaitable<ResGetPopupPostListForAppStart::ResPostBoard> GetPopupPostListForAppStart(
      PopupPostTypeCodes popupTypeCode, OnErrorAction onError = {}) override;
  Awaitable<ContentStatusList> GetContentStatus(OnErrorAction onError = {}) override;
  // The enumeration is written Network::GetCodeList because the method hides it by name inside the
  // class.
  Awaitable<CodeList> GetCodeList(Network::GetCodeList groupType, OnErrorAction onError = {}) override;
  // The page number comes before the page size, as in the other paged operations of this class;
  // both are plain numbers and a swap would compile.
  Awaitable<PushNotification> GetPushNotiListByPage(std::int32_t pageNo, std::int32_t itemCountPage,
                                                    OnErrorWithException onError = {}) override;
  // One readYn applies to the whole list: {4, 7} with true marks both as read. Marking one read
  // and another unread takes two calls.
  Engine::Task<bool> UpdatePushNotiReadYN(std::vector<std::int32_t> pushMessageSeqNo, bool readYn,
                                          OnErrorAction onError = {}) override;

  // Town
  Engine::Task<bool> SetInterestButton(InterestType type, OnErrorAction onError = {}) override;
  Awaitable<InterestCount> GetInterestButtonCount(OnErrorAction onError = {}) override;
  // The count travels as text while the owner is a number, so the caller formats it, for example 3
  // as "3".
  Engine::Task<bool> SetInterestButtonClick(std::int32_t townOwnerUserSeqNo, std::string clickCount,
                                            OnErrorAction onError = {}) override;
  // The same call sets and clears the state, so ending an edit needs a second call with false.
  Engine::Task<bool> SetTownEditStatus(bool isUserTownEdit, OnErrorAction onError = {}) override;

  // Boards (MiboNetworkManagerBoard.cpp): each names its board by the BoardType's number. Lists give
  // the page's entries; a flag operation gives true once the backend took it.
  Awaitable<std::vector<Board>> GetBoardList(OnErrorAction onError = {}) override;
  // Gives only the entries, with no total beside them.
  Awaitable<std::vector<PostList>> GetPostListByPage(BoardType type, std::int32_t pageNo, std::int32_t itemCountPage,
                                                     OnErrorAction onError = {}) override;
  // A post is named by its board and its postSeqNo. A popup post record also carries a postNo,
  // which is not the number meant here.
  Awaitable<PostDetail> GetPostDetail(BoardType type, std::int32_t postSeqNo, OnErrorAction onError = {}) override;
  // Gives a bool and not the new post, so its number has to be found by reading the list again.
  Engine::Task<bool> CreatePost(BoardType type, OptionalText postTitleName, OptionalText postDetailContent,
                                bool postNotificationYn, OnErrorAction onError = {}) override;
  // Title, content and notification flag go together. The flag is a plain bool and cannot be left
  // out, so a caller that changes only the title must pass the post's present flag or it will send
  // a different one.
  Engine::Task<bool> UpdatePost(BoardType type, std::int32_t postSeqNo, OptionalText postTitleName,
                                OptionalText postDetailContent, bool postNotificationYn,
                                OnErrorAction onError = {}) override;
  Engine::Task<bool> DeletePost(BoardType type, std::int32_t postSeqNo, OnErrorAction onError = {}) override;
  // One call for both directions: postReportYn is the state to set, not a toggle, so repeating the
  // call asks for the same state.
  Engine::Task<bool> SetReportPost(BoardType type, std::int32_t postSeqNo, bool postReportYn,
                                   OnErrorAction onError = {}) override;
  // Takes no BoardType and uses the same NoticePost entries as GetNoticePostListForAppStart.
  Awaitable<std::vector<NoticePost>> GetNoticePostListByPage(std::int32_t pageNo, std::int32_t itemCountPage,
                                                             OnErrorAction onError = {}) override;
  // Three plain numbers follow the board: post, page, page size. Page 1 with 20 replies of post 7
  // is (type, 7, 1, 20).
  Awaitable<std::vector<ReplyDetail>> GetPostReplyListByPage(BoardType type, std::int32_t postSeqNo,
                                                             std::int32_t pageNo, std::int32_t itemCountPage,
                                                             OnErrorAction onError = {}) override;
  Engine::Task<bool> CreatePostReply(BoardType type, std::int32_t postSeqNo, OptionalText replyDetailContent,
                                     OnErrorAction onError = {}) override;
  // A reply is reached through its board and its post, so all three numbers must belong together.
  Engine::Task<bool> UpdatePostReply(BoardType type, std::int32_t postSeqNo, std::int32_t replySeqNo,
                                     OptionalText replyDetailContent, OnErrorAction onError = {}) override;
  Engine::Task<bool> DeletePostReply(BoardType type, std::int32_t postSeqNo, std::int32_t replySeqNo,
                                     OnErrorAction onError = {}) override;
  // The flag is named postReportYn but is sent for the reply given by replySeqNo.
  Engine::Task<bool> SetReportPostReply(BoardType type, std::int32_t postSeqNo, std::int32_t replySeqNo,
                                        bool postReportYn, OnErrorAction onError = {}) override;
  // Each ThreadList in the result is one entry of the page, not a list.
  Awaitable<std::vector<ThreadList>> GetThreadList(BoardType type, std::int32_t pageNo, std::int32_t itemCountPage,
                                                   OnErrorAction onError = {}) override;
  Awaitable<ThreadDetail> GetThreadDetail(BoardType type, std::int32_t threadSeqNo,
                                          OnErrorAction onError = {}) override;
  // Gives the new Thread, unlike CreatePost, so its number is known without reading the list
  // again.
  Awaitable<Thread> CreateThread(BoardType type, OptionalText threadTitleName, OnErrorAction onError = {}) override;
  Engine::Task<bool> UpdateThread(BoardType type, std::int32_t threadSeqNo, OptionalText threadTitleName,
                                  OnErrorAction onError = {}) override;
  Engine::Task<bool> DeleteThread(BoardType type, std::int32_t threadSeqNo, OnErrorAction onError = {}) override;
  Engine::Task<bool> SetReportThread(BoardType type, std::int32_t threadSeqNo, bool threadReportYn,
                                     OnErrorAction onError = {}) override;
  // Gives the entries inside a PostListInBoard, not the bare vector of GetPostReplyListByPage, so
  // the two results are unpacked differently.
  Awaitable<PostListInBoard<ThreadReplyDetail>> GetThreadReplyListByPage(BoardType type, std::int32_t threadSeqNo,
                                                                         std::int32_t pageNo,
                                                                         std::int32_t itemCountPage,
                                                                         OnErrorAction onError = {}) override;
  // The reply's text travels as "threadTitleName".
  Engine::Task<bool> CreateThreadReply(BoardType type, std::int32_t threadSeqNo, OptionalText threadTitleName,
                                       OnErrorAction onError = {}) override;
  // As in CreateThreadReply, threadTitleName is the text of the reply, not the title of the
  // thread.
  Engine::Task<bool> UpdateThreadReply(BoardType type, std::int32_t threadSeqNo, std::int32_t replySeqNo,
                                       OptionalText threadTitleName, OnErrorAction onError = {}) override;
  Engine::Task<bool> DeleteThreadReply(BoardType type, std::int32_t threadSeqNo, std::int32_t replySeqNo,
                                       OnErrorAction onError = {}) override;
  // threadReportYn is the state for this one reply; SetReportThread is the operation for the whole
  // thread.
  Engine::Task<bool> SetReportThreadReply(BoardType type, std::int32_t threadSeqNo, std::int32_t replySeqNo,
                                          bool threadReportYn, OnErrorAction onError = {}) override;
  // feedbackCode: FeedbackCode's GoodCode, BadCode or DeleteCode (withdraws the user's own rating).
  Engine::Task<bool> SetThreadReplyFeedback(BoardType type, std::int32_t threadSeqNo, std::int32_t replySeqNo,
                                            std::string feedbackCode, OnErrorAction onError = {}) override;

  // Secret room (MiboNetworkManagerSecretRoom.cpp): the threads of the campus secret room's three
  // rooms, 1 to 3 in order (an empty room as a fresh SecretRoomThread), and the thread of one room
  // (roomNo 0 to 2; threadSeqNo -1 empties it).
  Awaitable<std::vector<SecretRoomThread>> GetSecretRoomThreadList(OnErrorAction onError = {}) override;
  // roomNo matches the index in the list from GetSecretRoomThreadList, not the room's own number:
  // room 2 is element 1 of the list and is set with roomNo 1.
  Engine::Task<bool> SetSecretRoomThreadInfo(std::int32_t roomNo, std::int32_t threadSeqNo,
                                             OptionalText secretRoomThreadExpiryDatetime,
                                             OnErrorAction onError = {}) override;
  // Votes (MiboNetworkManagerVote.cpp): a vote's tally; casting gives the tally after the vote.
  Awaitable<Vote> GetVoteFeedback(VoteType type, OnErrorAction onError = {}) override;
  // The result is already the new tally, so no GetVoteFeedback is needed afterwards.
  Awaitable<Vote> SetVoteFeedback(VoteType type, std::int32_t voteOptionSeqNo, OnErrorAction onError = {}) override;

  // Notes (MiboNetworkManagerMemo.cpp) to several receivers at once (userSeqNo: a JSON array text of them), plain or
  // with one rendered emoji file, and deleting a letter. True once the backend took it.
  Engine::Task<bool> CreateMessageV2(OptionalText userSeqNo, OptionalText messageTextContent,
                                     OnErrorAction onError = {}) override;
  // The receiver comes before the sender here, while Messageinfo declares the sender first. All
  // three are texts, so arguments copied in the record's order would compile with the two users
  // exchanged.
  Engine::Task<bool> DeleteMessage(OptionalText messageSeqNo, OptionalText messageReceiveUserSeqNo,
                                   OptionalText messageSendUserSeqNo, OnErrorAction onError = {}) override;
  // The parameter is named userSeqNo in the singular but takes the array text, also for a single
  // receiver.
  Engine::Task<bool> CreateMemoV2(OptionalText userSeqNo, OptionalText memoTextContent,
                                  OnErrorAction onError = {}) override;
  // The text parameter is called messageTextContent although this sends a memo. The file's bytes
  // are taken by value, so a caller that no longer needs them can move them in and save a copy.
  Engine::Task<bool> CreateMemoGlimmetV2(OptionalText userSeqNos, OptionalText messageTextContent,
                                         Engine::Bytes glimmetFile, GlimmetTemplateTypeCode typeCode,
                                         OptionalText fileName, OnErrorAction onError = {}) override;
  // Its parameter list equals that of CreateMemoGlimmetV2; only the method name decides whether a
  // letter or a post-it is sent.
  Engine::Task<bool> CreateMessageGlimmetV2(OptionalText userSeqNos, OptionalText messageTextContent,
                                            Engine::Bytes glimmetFile, GlimmetTemplateTypeCode typeCode,
                                            OptionalText fileName, OnErrorAction onError = {}) override;
  Engine::Task<bool> CreateWorkMemoV2(OptionalText userSeqNos, OptionalText workMemoTextContent,
                                      OnErrorAction onError = {}) override;
  Engine::Task<bool> CreateWorkMemoGlimmetV2(OptionalText userSeqNos, OptionalText workMemoTextContent,
                                             Engine::Bytes glimmetFile, GlimmetTemplateTypeCode typeCode,
                                             OptionalText fileName, OnErrorAction onError = {}) override;

  // Invite links (MiboNetworkManagerMission.cpp): befriending the owner of an opened link, and the
  // short link registered for a long one.
  Engine::Task<bool> SetFriendByURL(OptionalText linkOwnerUserSeqNo, OnErrorAction onError = {}) override;
  // The short link is in the InviteURL; after a failure there is none, so the caller must decide
  // whether to go on with the long one.
  Awaitable<InviteURL> SetUserInviteUrl(std::string url, OnErrorAction onError = {}) override;
  // Takes the user as optional text, while the visit log operations below take a number.
  Awaitable<ResGetTown> GetTown(OptionalText userSeqNo, OnErrorWithException onError = {}) override;
  Engine::Task<bool> SetTownOpenClose(bool isUserTownOpen, OnErrorAction onError = {}) override;
  // Gives the same record type as the two reading operations below, so a visit can be logged and
  // shown with one request.
  Awaitable<ResTownVisitLog> SetTownVisitLog(std::int32_t userSeqNo, OnErrorAction onError = {}) override;
  Awaitable<ResTownVisitLog> GetTownVisitLog(std::int32_t userSeqNo, OnErrorAction onError = {}) override;
  // Takes no user number; for another town use GetTownVisitLog.
  Awaitable<ResTownVisitLog> GetMyTownVisitLog(OnErrorAction onError = {}) override;
  // The own number and the town file as the part "userTownFile" ("usertown.town"), to the given path.
  Engine::Task<bool> PostMiboTown(std::string networkAPI, MiboTownServerData serverData, OnErrorAction onError = {});
  Engine::Task<bool> CreateTown(OnErrorAction onError = {}) override;
  // The way to send a town through a NetworkBase reference: PostMiboTown is no override and can be
  // called only on this class.
  Engine::Task<bool> SetTown(MiboTownServerData serverData, OnErrorAction onError = {}) override;
  Engine::Task<bool> SetTownArea(ReqSetTownArea townArea, OnErrorWithException onError = {}) override;
  Awaitable<ResGetRandomTown> GetRandomTown(OnErrorAction onError = {}) override;

  // Media assets
  Awaitable<MediaAssetData> GetMyMediaAssetList(std::int32_t userSeqNo, SpaceState spaceState,
                                                OnErrorWithException onError = {}) override;
  // Asks by space alone. GetMyMediaAssetList above takes a user number as well, despite the "My"
  // in its name.
  Awaitable<MediaAssetData> GetSpaceMediaAsset(SpaceState spaceState, OnErrorWithException onError = {}) override;
  // The file path, the texture and the video address can each be left empty, so the caller fills
  // those that suit assetTypeCode. The texture is shared, which keeps it alive while the upload
  // runs. The result is the asset's record, whose assetSeqNo the update and delete operations ask
  // for.
  Awaitable<MediaData> UploadMediaAsset(AssetTypeCode assetTypeCode, SpaceState spaceState, std::int32_t screenNo,
                                        OptionalText filePath, std::shared_ptr<Engine::Texture2D> texture,
                                        OptionalText assetDescriptionContent, std::int32_t assetVersionNo,
                                        OptionalText assetHashContent, OptionalText youtubeURL,
                                        OnErrorWithException onError = {}) override;
  // New content needs a new assetVersionNo. MediaDataExtensions names the local file after the
  // description and the version: "photo.png" at version 3 is kept as "photo_3.png" and returned
  // without a download, while version 4 looks for "photo_4.png" and fetches it. With the old
  // number, devices that hold the file would go on showing the old content.
  Engine::Task<bool> UpdateMediaAsset(std::int32_t assetSeqNo, AssetTypeCode assetTypeCode, SpaceState spaceState,
                                      std::int32_t screenNo, OptionalText filePath,
                                      std::shared_ptr<Engine::Texture2D> texture, OptionalText assetDescriptionContent,
                                      std::int32_t assetVersionNo, OptionalText assetHashContent,
                                      OptionalText youtubeURL, OnErrorWithException onError = {}) override;
  Engine::Task<bool> DeleteMediaAsset(std::int32_t assetSeqNo, OnErrorWithException onError = {}) override;
  // Gives a record and not a file; MediaDataExtensions::GetOrDownloadedFilePath turns such a
  // record into a local path.
  Awaitable<MediaData> GetAndDownloadMediaAsset(std::int32_t assetSeqNo, OnErrorWithException onError = {}) override;

  // Exhibition rooms
  Awaitable<std::vector<ExhibitionRoomInfo>> GetExhibitionRoom(ExhibitionType type,
                                                               OnErrorAction onError = {}) override;
  Awaitable<std::vector<ExhibitionRoomBoard>> GetExhibitionRoomBoardList(ExhibitionType type,
                                                                         OnErrorAction onError = {}) override;

  // Item stores
  Awaitable<ItemStoreList> GetItemStoreList(OnErrorAction onError = {}) override;
  Awaitable<ResGetItemStoreContentAssetListByPage> GetItemStoreContentAssetListByPage(
      ReqGetItemStoreContentAssetListByPage request, OnErrorAction onError = {}) override;
  Awaitable<ResGetMyContentAssetListByPage> GetMyContentAssetListByPage(ReqGetMyContentAssetListByPage request,
                                                                        OnErrorAction onError = {}) override;
  // Takes the same request type as the version above and differs in its result type, so only the
  // code that reads the reply has to change.
  Awaitable<ResGetMyContentAssetListByPageV2> GetMyContentAssetListByPageV2(ReqGetMyContentAssetListByPage request,
                                                                            OnErrorAction onError = {}) override;
  Awaitable<ResGetAndDownloadItemStoreContentAsset> GetAndDownloadItemStoreContentAsset(
      ReqGetAndDownloadItemStoreContentAsset request, OnErrorAction onError = {}) override;
  // Takes the page as two numbers, whereas the template lists below want a ReqGetListByPage.
  Awaitable<ResGetMyHomeTemplateListByPage> GetMyHomeTemplateListByPage(std::int32_t pageNo, std::int32_t itemCountPage,
                                                                        OnErrorAction onError = {}) override;
  Awaitable<ResGetHomeTemplateListByPage> GetHomeTemplateListByPage(ReqGetListByPage request,
                                                                    OnErrorAction onError = {}) override;
  // Town templates come in the same record type as home templates. The type does not tell them
  // apart, so the caller has to remember which list it asked for.
  Awaitable<ResGetHomeTemplateListByPage> GetTownTemplateListByPage(ReqGetListByPage request,
                                                                    OnErrorAction onError = {}) override;
  Awaitable<ResGetEducationTownListByPage> GetEducationTownListByPage(ReqGetListByPage request,
                                                                      OnErrorAction onError = {}) override;

  // Education, minigames, coins and the cafe store
  Awaitable<ResSearchPublicSchool> SearchPublicSchool(OptionalText searchWord, OptionalText schoolTypeCode,
                                                      OnErrorAction onError = {}) override;
  // Both the town data and the image may be absent: an empty optional and a null pointer are valid
  // values of these parameters.
  Engine::Task<bool> CreateEducationTown(OptionalText educationTownName,
                                         std::optional<MiboTownServerData> serverData,
                                         std::shared_ptr<Engine::Texture2D> educationTownImage,
                                         OnErrorWithException onError = {}) override;
  // Gives no number for the copy; it has to be found by listing the towns again.
  Engine::Task<bool> CopyEducationTown(std::int32_t educationTownSeqNo, OnErrorWithException onError = {}) override;
  // Not the same operation as GetEducationTownListByPage, despite the near-identical name: this
  // one takes editYn and gives another record.
  Awaitable<ResEducationTownListByPage> EducationTownListByPage(std::int32_t pageNo,
                                                                std::int32_t itemCountPage, bool editYn,
                                                                OnErrorAction onError = {}) override;
  // Gives a bare number, not an optional, so there is no empty state to test. A caller that must
  // know about a failure should pass onError.
  Engine::Task<std::int32_t> SetEducationTown(std::int32_t educationTownSeqNo, OptionalText educationTownName,
                                              std::optional<MiboTownServerData> serverData,
                                              std::shared_ptr<Engine::Texture2D> educationTownImage,
                                              OnErrorAction onError = {}) override;
  Engine::Task<bool> DeleteEducationTown(std::int32_t educationTownSeqNo,
                                         OnErrorWithException onError = {}) override;
  // One bool covers both a code that was turned down and a request that failed; onError helps to
  // tell them apart.
  Engine::Task<bool> CheckTeacherCodeValidation(OptionalText teacherCode, OnErrorAction onError = {}) override;
  // The town number sits between two texts: the class name before it and the type code after it.
  Awaitable<ResCreateClassRoom> CreateClassRoom(OptionalText className, std::int32_t educationTownSeqNo,
                                                OptionalText classTypeCode, OnErrorAction onError = {}) override;
  Awaitable<ResGetClassRoomListByPage> GetClassRoomListByPage(OptionalText schoolId, std::int32_t pageNo,
                                                              std::int32_t itemCountPage,
                                                              OptionalText classTypeCode,
                                                              OnErrorAction onError = {}) override;
  Engine::Task<bool> DeleteClassRoom(std::int32_t classSeqNo, OnErrorAction onError = {}) override;
  Awaitable<ResGetAiNpcFaq> GetAiNpcFaq(std::int32_t educationTownSeqNo, OnErrorAction onError = {}) override;
  // Gives a record and not a bool, unlike SetEducationMission, which changes an existing mission.
  Awaitable<ResCreateEducationMission> CreateEducationMission(std::int32_t educationTownSeqNo,
                                                              OptionalText educationMissionName,
                                                              OptionalText educationMissionDescription,
                                                              OnErrorAction onError = {}) override;
  Awaitable<ResGetEducationMission> GetEducationMission(std::int32_t educationTownSeqNo,
                                                        OnErrorAction onError = {}) override;
  // endPointYn is the state to set, so the same call also takes the mark away.
  Awaitable<ResSetEducationMissionEndPoint> SetEducationMissionEndPoint(std::int32_t educationTownSeqNo,
                                                                        std::int32_t educationMissionSeqNo,
                                                                        bool endPointYn,
                                                                        OnErrorAction onError = {}) override;
  // Name and description are sent together; to change one of them, pass the other as it stands.
  Engine::Task<bool> SetEducationMission(std::int32_t educationTownSeqNo, std::int32_t educationMissionSeqNo,
                                         OptionalText educationMissionName,
                                         OptionalText educationMissionDescription,
                                         OnErrorAction onError = {}) override;
  Engine::Task<bool> RemoveEducationMission(std::int32_t educationTownSeqNo,
                                            std::int32_t educationMissionSeqNo,
                                            OnErrorAction onError = {}) override;
  Awaitable<ResGetMyClassMissionList> GetMyClassMissionList(std::int32_t classSeqNo,
                                                            std::int32_t educationTownSeqNo,
                                                            OnErrorAction onError = {}) override;
  // The class comes first, then the town, then the mission, while the operations without a class
  // start with the town. For mission 3 of town 12 in class 5 the call begins (5, 12, 3). The
  // status is a bare number, so the compiler does not check it.
  Engine::Task<bool> SetMyClassMissionStatus(std::int32_t classSeqNo, std::int32_t educationTownSeqNo,
                                             std::int32_t educationMissionSeqNo,
                                             std::int32_t educationMissionStatusCode,
                                             OnErrorAction onError = {}) override;
  // Asks about one mission of the class; GetMyClassMissionList takes no mission number.
  Awaitable<ResGetClassMissionList> GetClassMissionList(std::int32_t classSeqNo,
                                                        std::int32_t educationTownSeqNo,
                                                        std::int32_t educationMissionSeqNo,
                                                        OnErrorAction onError = {}) override;
  Awaitable<ResGetBumpyraceHighScore> GetBumpyraceHighScore(OnErrorAction onError = {}) override;
  // The score is a number but the time is text, which the caller formats.
  Engine::Task<bool> SetBumpyraceHighScore(std::int32_t highScore, OptionalText timeString,
                                           OnErrorAction onError = {}) override;
  Awaitable<ResGetJumpupHighScore> GetJumpupHighScore(OnErrorAction onError = {}) override;
  // A list of its own entry type, apart from the user's own score; the other game has no such
  // operation here.
  Awaitable<std::vector<ResGetJumpupHighScoreFriend>> GetJumpupHighScoreFriend(
    OnErrorAction onError = {}) override;
  Engine::Task<bool> SetJumpupHighScore(std::int32_t highScore, OptionalText timeString,
                                        OnErrorAction onError = {}) override;
  // Gives a bare number like SetEducationTown, so a failure is reported through onError and not by
  // an empty result.
  Engine::Task<std::int32_t> SetFarmHarvest(OnErrorAction onError = {}) override;
  Awaitable<AdvertisementInfo> GetAdList(std::int32_t adScreenSeqNo, OnErrorWithException onError = {}) override;
  // The screen number must be the one given to GetAdList, followed by the number of the media
  // asset shown there.
  Awaitable<AdvertisementReward> SetAdReward(std::int32_t adScreenSeqNo, std::int32_t mediaAssetSeqNo,
                                             OnErrorWithException onError = {}) override;
  Awaitable<MCoin> GetMCoin(OnErrorAction onError = {}) override;
  // The store comes first and the template second, both as plain numbers. The result is an MCoin,
  // the same type as GetMCoin gives.
  Awaitable<MCoin> SetMCoinHomeTemplatePurchase(std::int32_t itemStoreSeqNo, std::int32_t homeTemplateSeqNo,
                                                OnErrorAction onError = {}) override;
  // Takes the same two number types as the home template purchase, so a mix-up of the two would
  // compile and buy from the wrong kind.
  Awaitable<MCoin> SetMCoinTownTemplatePurchase(std::int32_t itemStoreSeqNo, std::int32_t townTemplateSeqNo,
                                                OnErrorAction onError = {}) override;
  Awaitable<MCoin> SetMCoinEducationTownPurchase(std::int32_t itemStoreSeqNo,
                                                 std::int32_t educationTownTemplateSeqNo,
                                                 OnErrorAction onError = {}) override;
  Awaitable<ResUseMCoinList> UseMCoinList(std::int32_t pageNo, std::int32_t itemCountPage,
                                          OnErrorAction onError = {}) override;
  // Both arguments are texts, the name before the type code, so the compiler catches neither a
  // swap nor a mistyped code.
  Awaitable<MCoin> GetOrUseMCoin(OptionalText usageName, OptionalText usageTypeCode,
                                 OnErrorAction onError = {}) override;
  Awaitable<BhStoreItemList<BhstoreDetail>> GetBhStoreItemList(BhStoreType type,
                                                               OnErrorAction onError = {}) override;
  // dateTime is a local time in whole seconds without a time zone. A system_clock time has to be
  // converted to the intended zone first, since the type cannot show which zone was meant.
  Engine::Task<bool> CreateBhStoreItemPurchase(BhStoreType type, std::int32_t itemSeqNo,
                                               BhStorePurchaseType bhStorePurchaseType,
                                               std::chrono::local_seconds dateTime, std::int32_t ItemCount,
                                               OnErrorWithException onError = {}) override;
  // Covers one month of one year, so a span from December to January takes two calls with
  // different years.
  Awaitable<std::vector<PurchaseDetail>> GetMyBhStoreItemPurchase(BhStoreType type, std::int32_t purchaseYear,
                                                                  std::int32_t purchaseMonth,
                                                                  OnErrorAction onError = {}) override;
  // Names the purchase by item and purchase number. The BhStorePurchaseType is here the status to
  // set; in CreateBhStoreItemPurchase the same type describes the new purchase.
  Engine::Task<bool> UpdateBhStoreItemPurchase(BhStoreType type, std::int32_t bhStoreItemSeqNo,
                                               std::int32_t purchaseSeqNo,
                                               BhStorePurchaseType bhStoreItemPurchaseStatusCode,
                                               OnErrorAction onError = {}) override;
  // Has the same parameters and result as GetMyBhStoreItemPurchase; only the name separates the
  // user's own purchases from the wider list.
  Awaitable<std::vector<PurchaseDetail>> GetBhStoreItemPurchase(BhStoreType type, std::int32_t purchaseYear,
                                                                std::int32_t purchaseMonth,
                                                                OnErrorAction onError = {}) override;

  // Missions, ranks, AI images, custom emoji, AI chat, pets and rooms
  Awaitable<ResGetDailyAccessMission> GetDailyAccessMission(OnErrorAction onError = {}) override;
  Engine::Task<bool> SetUserMission(std::int32_t missionSeqNo, OnErrorAction onError = {}) override;
  // Adds the state to set, which SetUserMission does not take, and reports errors through the
  // other callback type.
  Engine::Task<bool> SetUserMissionV3(std::int32_t missionSeqNo, MissionState userMissionStatusCode,
                                      OnErrorWithException onError = {}) override;
  Awaitable<ResGetUserMissionByPage> GetUserMissionByPage(std::int32_t pageNo, std::int32_t itemCountPage,
                                                          OnErrorAction onError = {}) override;
  Awaitable<std::vector<MissionListItem>> GetMissionByPage(std::int32_t pageNo, std::int32_t itemCountPage,
                                                           OnErrorAction onError = {}) override;
  // Gives UserMission entries filtered by type, whereas GetMissionByPage gives MissionListItem
  // entries.
  Awaitable<std::vector<UserMission>> GetMissionByPageV2(std::int32_t pageNo, std::int32_t itemCountPage,
                                                         MissionTypeCode typecode, OnErrorAction onError = {}) override;
  Awaitable<TotalSteps> GetTotalSteps(OnErrorAction onError = {}) override;
  Awaitable<ResGetRank> GetRank(RankTypeCodes rankTypeCode, OnErrorAction onError = {}) override;
  Awaitable<std::vector<AIImageMoodItem>> GetAiImageMoodList(OnErrorAction onError = {}) override;
  // Second step of a chain: a mood from GetAiImageMoodList gives the themes here, and mood and
  // theme together give the images of GetAiImageList.
  Awaitable<std::vector<AIImageThemeItem>> GetAiImageThemeList(std::int32_t moodSeqNo,
                                                               OnErrorAction onError = {}) override;
  Awaitable<std::vector<AIImage>> GetAiImageList(std::int32_t moodSeqNo, std::int32_t themeSeqNo,
                                                 OnErrorAction onError = {}) override;
  Awaitable<AIImageSync> GetAiImageSync(OptionalText prompts, OnErrorWithException onError = {}) override;
  // Gives an AIImageSyncList and not the single AIImageSync of the version above, so the result is
  // read differently.
  Awaitable<AIImageSyncList> GetAiImageSyncV2(OptionalText prompts, bool SaveFile,
                                              OnErrorWithException onError = {}) override;
  // Takes the uuid of an earlier image request instead of prompts, so that uuid has to be kept if
  // the user may ask again.
  Awaitable<std::vector<AIImageSyncV2>> GetAiImageSyncV2Regen(OptionalText aiImageUuid,
                                                              OnErrorWithException onError = {}) override;
  // The uuid alone does not name an image; imageIdx picks one among those that share it.
  // SetSelectedAiImage below uses the same pair.
  Engine::Task<bool> SetAiImageReport(OptionalText uuid, std::int32_t imageIdx, AIImageReportAPI reportTypeCode,
                                      OnErrorAction onError = {}) override;
  Engine::Task<bool> SetSelectedAiImage(OptionalText uuid, std::int32_t imageIdx, OnErrorAction onError = {}) override;
  Awaitable<std::vector<GlimmetTemplate>> GetGlimmetTemplateList(OnErrorAction onError = {}) override;
  Awaitable<MiboPhotoData> CreateGlimmet(OptionalText text, GlimmetRequestTypeCode requestTypeCode,
                                         OnErrorAction onError = {}) override;
  Awaitable<std::vector<MiboPhotoResource>> GetGlimmetResource(GlimmetGroupCode groupCode, GlimmetTypeCode typeCode,
                                                               OnErrorAction onError = {}) override;
  Awaitable<std::vector<MiboPhotoTemplate>> GetGlimmetTemplateListByPage(GlimmetRequestTypeCode code,
                                                                         std::int32_t pageNo,
                                                                         std::int32_t itemCountPage,
                                                                         OnErrorAction onError = {}) override;
  // Gives the same MiboPhotoData as CreateGlimmet and GetAiImageGlimmetBasicSet, so one reader can
  // handle all three.
  Awaitable<MiboPhotoData> GetGlimmetTemplate(std::int32_t glimmetTemplateSeqNo, OnErrorAction onError = {}) override;
  Awaitable<MiboPhotoData> GetAiImageGlimmetBasicSet(OnErrorAction onError = {}) override;
  // The topic comes before the user's text; both are optional texts and a swap would compile.
  Awaitable<AIChatData> PetChatRequest(OptionalText infoTopic, OptionalText text,
                                       OnErrorWithException onError = {}) override;
  Awaitable<AIServerStatus> GetServerStatus(ServerSeqNos aIServer, OnErrorAction onError = {}) override;
  Engine::Task<bool> SetAiNpcFeedback(OptionalText feedBackTypeCode, OnErrorAction onError = {}) override;
  Engine::Task<bool> SetAiNpcReport(ReportAPI reportTypeCode, OptionalText filePath,
                                    OnErrorAction onError = {}) override;
  // The bytes are taken by value; move them in when they are not needed afterwards.
  Awaitable<MiboPhotoWeb> UploadTempMiboPhoto(Engine::Bytes fileData, AssetTypeCode fileTypeCode, OptionalText filePath,
                                              OnErrorAction onError = {}) override;
  Awaitable<MiboMotionData> GenerateMiboMotion(OptionalText miboMotionFilePath,
                                               OnErrorWithException onError = {}) override;
  Awaitable<ResCreatePetInfo> CreatePetInfo(OptionalText petName, OptionalText petTypeCode,
                                            OptionalText petUserCallName, OnErrorAction onError = {}) override;
  // Adds two "Yn" texts to what CreatePetInfo takes. They are optional texts and not bools, so
  // they can also be left empty.
  Engine::Task<bool> SetPetInfo(OptionalText petName, OptionalText petTypeCode, OptionalText petUserCallName,
                                OptionalText petInitialTalkYn, OptionalText petActivateYn,
                                OnErrorAction onError = {}) override;
  Awaitable<ResGetPetInfo> GetPetInfo(OnErrorAction onError = {}) override;
  // Four numbers of one type in the order collar, cap, cloth, shoes. All are passed on every call,
  // so a change of one piece must repeat the present numbers of the other three.
  Engine::Task<bool> SetPetFashion(std::int32_t petCollarAssetSeqNo, std::int32_t petCapAssetSeqNo,
                                   std::int32_t petClothAssetSeqNo, std::int32_t petShoesAssetSeqNo,
                                   OnErrorAction onError = {}) override;
  Engine::Task<bool> CreateGroupRoom(OptionalText groupRoomName, OnErrorAction onError = {}) override;
  Awaitable<ResGetGroupRoomListByPage> GetGroupRoomListByPage(std::int32_t pageNo, std::int32_t itemCountPage,
                                                              OnErrorAction onError = {}) override;
  // Takes no room number, so the caller cannot choose which room is meant.
  Engine::Task<bool> DeleteGroupRoom(OnErrorAction onError = {}) override;
  Awaitable<ResGetMultiPlayRoomList> GetMultiPlayRoomList(std::int32_t spaceSeqNo, OnErrorAction onError = {}) override;
  // The room is joined by its owner's user number, not by the spaceSeqNo given to
  // GetMultiPlayRoomList.
  Engine::Task<bool> SetJoinMultiPlay(std::int32_t ownerUserSeqNo, OnErrorAction onError = {}) override;


  // A JSON document read into T (defined in MiboNetworkManagerTyped.h).
  template <class T>
  Engine::Task<std::optional<T>> RequestObject(std::string url, OnErrorAction onError = {});
  // The result is a shared pointer and no optional, so null is its only empty state; check it
  // before use.
  Engine::Task<std::shared_ptr<Engine::AudioClip>> RequestAudioClip(std::string url,
                                                                    OnErrorAction onError = {}) override;
  Engine::Task<std::shared_ptr<Engine::Texture2D>> RequestTexture(std::string url, OnErrorAction onError = {}) override;
  // Replaces an existing file; the caller builds savePath from trusted parts (SafePath).
  Engine::Task<bool> RequestFile(std::string url, std::filesystem::path savePath, OnErrorAction onError = {}) override;
  // Without the bearer token, with its own time-out and no reachability check.
  Engine::Task<std::shared_ptr<Engine::AudioClip>> GetAudioClip(std::string url, int timeOutSec,
                                                                OnErrorWithException onError = {}) override;

 private:
  // Private, so Instance is the only way to get a client. A fresh one starts with Product until
  // Instance has read the stored name.
  MiboNetworkManager() = default;

  // The key of a protected request, fetched anew for each; throws ProtectedFieldException when none
  // comes back, so the request is never sent.
  Engine::Task<ResGetPublicKeyForIdSignUp> FetchPublicKey(UsageCodes usage, std::string_view operation);
  // The older phone-bound key text; throws the same way.
  Engine::Task<std::string> FetchPhoneKey(OptionalText phoneNo, std::string_view operation);
  // Takes the request type of SetPhoneNo and SetPhoneNoV2 plus a version number. onError has no
  // default here, so forgetting to pass it on is a compile error.
  Engine::Task<bool> SetPhoneNo_Internal(ReqSetPhoneNo request, int version, OnErrorAction onError);
  // "userSeqNo" of the signed-in user, "0" while signed out.
  QueryField OwnSeqNo() const;

  // The body of an authenticated GET, or nothing after the failure was logged and called back.
  Engine::Task<std::optional<std::string>> DownloadText(std::string url, OnErrorAction onError);
  // Not a coroutine, so the references need to live only as long as the call.
  static void FailDownload(const std::string& message, const OnErrorAction& onError);

  // The one session record of the client. SetServerEnvironment clears it after the new environment
  // is set and before listeners hear of the change.
  UserData userData;
  // Product is also what remains when the stored name cannot be parsed.
  ServerEnvironmentType _serverEnvironment = ServerEnvironmentType::Product;
};

}  // namespace Plimora::Network
