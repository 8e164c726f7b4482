// The town operations of the awaitable client: the town state and file, its areas and switches,
// visits, a random town, and the interest button.
#include <string>

#include "engine/json/Json.h"
#include "plimora/backend/Endpoint.h"
#include "plimora/backend/FormFields.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkAPI.h"

namespace Plimora::Network {
namespace {

using namespace FormFields;

// The backend takes its flags as one letter: true goes out as "Y" and false as "N", so
// SetTownOpenClose(false) posts userTownOpenYn=N.
std::string YN(bool value) { return PlimoraDataBaseExtension::BoolToString(value); }

}  // namespace

// The result is true only when the backend accepts. Refusal::Absorb keeps a refusal from being
// raised, so the caller sees plain false.
Engine::Task<bool> MiboNetworkManager::SetInterestButton(InterestType type, OnErrorAction onError) {
  // The enumerator's number is itself the code on the wire: InterestType::Heart is sent as "6502".
  // Renumbering the enum would change what the backend receives.
  QueryParameters fields{OwnSeqNo(), {"InterestButtonTypeCode", std::to_string(static_cast<int>(type))}};
  co_return co_await Endpoint::Accepted(Path(NetworkAPI::SetInterestButton), std::move(fields),
                                        userData.accessToken(), std::move(onError), Refusal::Absorb);
}

Awaitable<InterestCount> MiboNetworkManager::GetInterestButtonCount(OnErrorAction onError) {
  QueryParameters fields{OwnSeqNo()};
  co_return co_await Endpoint::Result<InterestCount>(Path(NetworkAPI::GetInterestButtonCount), std::move(fields),
                                                     userData.accessToken(), std::move(onError), Refusal::Absorb);
}

// The number names the owner of the town being clicked, not the signed-in user, so OwnSeqNo() has
// no place here. The count is the caller's text and is forwarded without being parsed or
// range-checked.
Engine::Task<bool> MiboNetworkManager::SetInterestButtonClick(std::int32_t townOwnerUserSeqNo, std::string clickCount,
                                                              OnErrorAction onError) {
  QueryParameters fields{{"townOwnerUserSeqNo", std::to_string(townOwnerUserSeqNo)},
                         {"clickCount", std::move(clickCount)}};
  co_return co_await Endpoint::Accepted(Path(NetworkAPI::SetInterestButtonClick), std::move(fields),
                                        userData.accessToken(), std::move(onError), Refusal::Absorb);
}

// While the flag reads 'Y', ResGetTown::IsOpenToVisitors() is false even for an open town, so an
// edit that ends must send false before visitors' screens offer the town again.
Engine::Task<bool> MiboNetworkManager::SetTownEditStatus(bool isUserTownEdit, OnErrorAction onError) {
  QueryParameters fields{OwnSeqNo(), {"userTownEditYn", YN(isUserTownEdit)}};
  co_return co_await Endpoint::Accepted(Path(NetworkAPI::SetTownEditStatus), std::move(fields),
                                        userData.accessToken(), std::move(onError), Refusal::Absorb);
}

Awaitable<ResGetTown> MiboNetworkManager::GetTown(OptionalText userSeqNo, OnErrorWithException onError) {
  // Null and empty text both mean the signed-in user's own town. For user 1001,
  // GetTown(std::nullopt) and GetTown("") post userSeqNo=1001, while GetTown("57") posts 57.
  // Without the empty() check an empty number would go out.
  QueryParameters fields{userSeqNo && !userSeqNo->empty() ? QueryField("userSeqNo", std::move(userSeqNo)) : OwnSeqNo()};
  co_return co_await Endpoint::Result<ResGetTown>(Path(NetworkAPI::GetTown), std::move(fields),
                                                  userData.accessToken(), std::move(onError), Refusal::Absorb);
}

Engine::Task<bool> MiboNetworkManager::SetTownOpenClose(bool isUserTownOpen, OnErrorAction onError) {
  QueryParameters fields{OwnSeqNo(), {"userTownOpenYn", YN(isUserTownOpen)}};
  co_return co_await Endpoint::Accepted(Path(NetworkAPI::SetTownOpenClose), std::move(fields),
                                        userData.accessToken(), std::move(onError), Refusal::Absorb);
}

// The town's own flags are only read by the visitor's client; the backend is where a visit can be
// refused for real, so its refusal must reach the visitor to be shown rather than vanish.
Awaitable<ResTownVisitLog> MiboNetworkManager::SetTownVisitLog(std::int32_t userSeqNo, OnErrorAction onError) {
  QueryParameters fields{{"userSeqNo", std::to_string(userSeqNo)}};
  // PassOn makes a refusal an exception at the caller's co_await. A failed exchange still goes to
  // onError and yields an empty result, so a caller has both outcomes to handle.
  co_return co_await Endpoint::Result<ResTownVisitLog>(Path(NetworkAPI::SetTownVisitLog), std::move(fields),
                                                       userData.accessToken(), std::move(onError), Refusal::PassOn);
}

// Takes the same field and gives the same record as SetTownVisitLog, but a refusal here is
// absorbed and leaves the result empty.
Awaitable<ResTownVisitLog> MiboNetworkManager::GetTownVisitLog(std::int32_t userSeqNo, OnErrorAction onError) {
  QueryParameters fields{{"userSeqNo", std::to_string(userSeqNo)}};
  co_return co_await Endpoint::Result<ResTownVisitLog>(Path(NetworkAPI::GetTownVisitLog), std::move(fields),
                                                       userData.accessToken(), std::move(onError), Refusal::Absorb);
}

Awaitable<ResTownVisitLog> MiboNetworkManager::GetMyTownVisitLog(OnErrorAction onError) {
  // std::nullopt stands for no fields at all. The form stays empty, and the access token is all
  // this call supplies about who is asking.
  co_return co_await Endpoint::Result<ResTownVisitLog>(Path(NetworkAPI::GetMyTownVisitLog), std::nullopt,
                                                       userData.accessToken(), std::move(onError), Refusal::Absorb);
}

// The shared upload behind CreateTown and SetTown. It builds the web form itself because a file
// part must follow the text field, which a plain field list cannot hold. The parameters are taken
// by value because a coroutine keeps its own copies across a suspension, where a reference could
// dangle.
Engine::Task<bool> MiboNetworkManager::PostMiboTown(std::string networkAPI, MiboTownServerData serverData,
                                                    OnErrorAction onError) {
  QueryParameters fields{OwnSeqNo()};
  Engine::WebForm form = NetworkUtility::GetQuery(fields);
  // SaveData is a JSON string that itself holds JSON, so the town's quotes are escaped once more:
  // {"a":1} becomes {"SaveData":"{\"a\":1}"}.
  const std::string json = Engine::Json::ToJson(serverData);
  // The text is copied byte for byte, so the file's length is the length of its UTF-8 encoding,
  // not its number of characters.
  form.AddBinaryData("userTownFile", Engine::Bytes(json.begin(), json.end()), "usertown.town");
  std::optional<PlimoraDataBase<>> reply = co_await Endpoint::Send<PlimoraDataBase<>>(
      std::move(networkAPI), std::move(form), userData.accessToken(), std::move(onError), Refusal::Absorb);
  // Whether an envelope came back is the whole test; its contents are not looked at here.
  co_return reply.has_value();
}

Engine::Task<bool> MiboNetworkManager::CreateTown(OnErrorAction onError) {
  // A new town starts as the two-character text {} rather than a null SaveData, so the uploaded
  // file reads {"SaveData":"{}"}.
  MiboTownServerData empty{"{}"};
  co_return co_await PostMiboTown(Path(NetworkAPI::CreateTown), std::move(empty), std::move(onError));
}

Engine::Task<bool> MiboNetworkManager::SetTown(MiboTownServerData serverData, OnErrorAction onError) {
  co_return co_await PostMiboTown(Path(NetworkAPI::SetTown), std::move(serverData), std::move(onError));
}

// All four flags go out on each call, so a caller changing one area must fill in the present state
// of the other three. {true, false, true, false} is sent as Y, N, Y, N.
Engine::Task<bool> MiboNetworkManager::SetTownArea(ReqSetTownArea townArea, OnErrorWithException onError) {
  QueryParameters fields{OwnSeqNo(),
                         {"userTownArea1OpenYn", YN(townArea.userTownArea1OpenYn)},
                         {"userTownArea2OpenYn", YN(townArea.userTownArea2OpenYn)},
                         {"userTownArea3OpenYn", YN(townArea.userTownArea3OpenYn)},
                         {"userTownArea4OpenYn", YN(townArea.userTownArea4OpenYn)}};
  co_return co_await Endpoint::Accepted(Path(NetworkAPI::SetTownArea), std::move(fields), userData.accessToken(),
                                        std::move(onError), Refusal::Absorb);
}

Awaitable<ResGetRandomTown> MiboNetworkManager::GetRandomTown(OnErrorAction onError) {
  co_return co_await Endpoint::Result<ResGetRandomTown>(Path(NetworkAPI::GetRandomTown), std::nullopt,
                                                        userData.accessToken(), std::move(onError), Refusal::Absorb);
}

}  // namespace Plimora::Network
