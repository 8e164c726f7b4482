// The cafe store operations of the awaitable client: a store's menu, a purchase for a day, status
// changes, and the purchases of a month, the user's own or all of them.
#include <chrono>
#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "plimora/backend/Endpoint.h"
#include "plimora/backend/FormFields.h"
#include "plimora/backend/JsonReadException.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkAPI.h"

namespace Plimora::Network {
namespace {

using namespace FormFields;

// The day alone, "yyyy-MM-dd".
std::string Day(std::chrono::local_seconds dateTime) {
  // Rounding down to whole days drops the time: 15:30 on 5 March 2024 becomes 2024-03-05. No time
  // zone is applied, so the day is the one the caller's local time names.
  const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(dateTime)};
  // Ten characters and the closing zero fit with room to spare, and snprintf would cut a longer
  // text rather than write past the end.
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return text;
}

// Both month queries send exactly these fields. Year and month go out unpadded, so March is "3"
// and not "03".
QueryParameters MonthFields(BhStoreType type, std::int32_t year, std::int32_t month) {
  return {CodeField("bhStoreSeqNo", type), Number("purchaseYear", year), Number("purchaseMonth", month)};
}

// The screens take the list out of the month, so a 200 reply without one is the reply's fault.
Awaitable<std::vector<PurchaseDetail>> PurchasesOfMonth(std::string_view path, QueryParameters fields,
                                                        std::optional<std::string> accessToken,
                                                        OnErrorAction onError) {
  using Month = BhStoreItemPurchaseList<PurchaseDetail>;
  // path is a view that owns no text, so whatever it points to must still be there when this
  // coroutine runs. The text of both callers comes from NetworkAPI.
  std::optional<PlimoraDataBase<Month>> reply = co_await Endpoint::Call<PlimoraDataBase<Month>>(
      Path(path), std::move(fields), std::move(accessToken), std::move(onError), Refusal::Absorb);
  // An empty return means there was no accepted reply. A month without purchases is different: it
  // comes back as a list with nothing in it.
  if (!reply) co_return std::nullopt;
  // This goes to whoever awaits the task and not to onError, which has already been moved into the
  // call above.
  if (!reply->result)
    throw JsonReadException(Engine::Status(Engine::StatusCode::MissingField, "$.result: the reply holds no month"));
  // Only the list leaves this function; the store, the month and the count that came around it are
  // dropped.
  co_return std::move(reply->result->list);
}

}  // namespace

// The menu is logged as it came, before its code is judged.
Awaitable<BhStoreItemList<BhstoreDetail>> MiboNetworkManager::GetBhStoreItemList(BhStoreType type,
                                                                                 OnErrorAction onError) {
  using Reply = PlimoraDataBase<BhStoreItemList<BhstoreDetail>>;
  Engine::WebForm form = NetworkUtility::GetQuery({CodeField("bhStoreSeqNo", type)});
  // The request is made directly and not through Endpoint::Call, because the log line has to come
  // between the arrival of the reply and the check of its code. onError is copied, as a refusal
  // below still needs it.
  std::optional<Reply> reply = co_await NetworkUtility::Request<Reply>(
      userData.accessToken(), Path(NetworkAPI::GetBhStoreItemList), std::move(form), onError);
  if (!reply) co_return std::nullopt;
  Engine::Debug::Log(Engine::Json::ToJson(reply->result));
  if (!PlimoraDataBaseExtension::IsValid(reply->code)) {
    // A refused code yields nothing even when the reply carried a menu, so a 403 with a full list
    // still ends as an empty return.
    Endpoint::Refuse(*reply, Refusal::Absorb, onError);
    co_return std::nullopt;
  }
  // An accepted reply without a result gives an empty return here, where PurchasesOfMonth would
  // throw.
  co_return std::move(reply->result);
}

Engine::Task<bool> MiboNetworkManager::CreateBhStoreItemPurchase(BhStoreType type, std::int32_t itemSeqNo,
                                                                 BhStorePurchaseType bhStorePurchaseType,
                                                                 std::chrono::local_seconds dateTime,
                                                                 std::int32_t ItemCount, OnErrorWithException onError) {
  // Only the day of dateTime is sent, so two times on the same day make the same request. The item
  // number and the count go out as given, with no range check here.
  QueryParameters fields{CodeField("bhStoreSeqNo", type), Number("bhStoreItemSeqNo", itemSeqNo),
                         CodeField("bhStoreItemPurchaseStatusCode", bhStorePurchaseType),
                         {"purchaseDatetime", Day(dateTime)}, Number("bhStoreItemCount", ItemCount)};
  co_return co_await Endpoint::Accepted(Path(NetworkAPI::CreateBhStoreItemPurchase), std::move(fields),
                                        userData.accessToken(), std::move(onError), Refusal::ToCallback);
}

Awaitable<std::vector<PurchaseDetail>> MiboNetworkManager::GetMyBhStoreItemPurchase(BhStoreType type,
                                                                                    std::int32_t purchaseYear,
                                                                                    std::int32_t purchaseMonth,
                                                                                    OnErrorAction onError) {
  // This is no coroutine but hands on the task of PurchasesOfMonth, so the access token is read at
  // the moment of the call.
  return PurchasesOfMonth(NetworkAPI::GetMyBhStoreItemPurchase, MonthFields(type, purchaseYear, purchaseMonth),
                          userData.accessToken(), std::move(onError));
}

Engine::Task<bool> MiboNetworkManager::UpdateBhStoreItemPurchase(BhStoreType type, std::int32_t bhStoreItemSeqNo,
                                                                 std::int32_t purchaseSeqNo,
                                                                 BhStorePurchaseType bhStoreItemPurchaseStatusCode,
                                                                 OnErrorAction onError) {
  // Unlike the creation of a purchase, this request also names the user by number. Deleting goes
  // through here as well: it is a status like the others, sent as "5500" for
  // BhStorePurchaseType::Delete.
  QueryParameters fields{OwnSeqNo(), CodeField("bhStoreSeqNo", type), Number("bhStoreItemSeqNo", bhStoreItemSeqNo),
                         Number("purchaseSeqNo", purchaseSeqNo),
                         CodeField("bhStoreItemPurchaseStatusCode", bhStoreItemPurchaseStatusCode)};
  // Only acceptance is reported. Whatever the reply holds as its result is not returned, so a
  // caller who needs the new state has to query the month again.
  co_return co_await Endpoint::Accepted(Path(NetworkAPI::UpdateBhStoreItemPurchase), std::move(fields),
                                        userData.accessToken(), std::move(onError), Refusal::Absorb);
}

Awaitable<std::vector<PurchaseDetail>> MiboNetworkManager::GetBhStoreItemPurchase(BhStoreType type,
                                                                                  std::int32_t purchaseYear,
                                                                                  std::int32_t purchaseMonth,
                                                                                  OnErrorAction onError) {
  // The path is all that differs from GetMyBhStoreItemPurchase; the fields and the token are the
  // same, so neither request names a user in its fields.
  return PurchasesOfMonth(NetworkAPI::GetBhStoreItemPurchase, MonthFields(type, purchaseYear, purchaseMonth),
                          userData.accessToken(), std::move(onError));
}

}  // namespace Plimora::Network
