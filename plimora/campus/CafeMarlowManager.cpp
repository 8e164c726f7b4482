/*
 * Passes the calendar's requests to the network client for one fixed store and turns exceptions
 * into a logged warning with an empty or false result. A month refresh also replaces the shared
 * order list and completes the gate that readers and later refreshes wait on.
 */
#include "plimora/campus/CafeMarlowManager.h"

#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/PlimoraExceptionExtensions.h"

namespace Plimora {
namespace {

constexpr Network::BhStoreType kStore = Network::BhStoreType::Marlow;

Network::MiboNetworkManager& Client() { return Network::MiboNetworkManager::Instance(); }

// Call it from inside a catch block; elsewhere there is no current exception to describe.
void LogFailure(const char* what) {
  Engine::Debug::LogWarning(std::string("CafeMarlowManager: ") + what + " failed: " +
                            Network::PlimoraExceptionExtensions::Describe(std::current_exception()));
}

}  // namespace

CafeMarlowManager& CafeMarlowManager::Instance() {
  static CafeMarlowManager instance;
  return instance;
}

void CafeMarlowManager::TEST_Reset() {
  // Completed before it is dropped, so that anything awaiting a copy of the gate is released.
  if (waitForGetPurchaseList_) waitForGetPurchaseList_->TrySetResult(PurchaseList{});
  waitForGetPurchaseList_.reset();
  purchaseDetails_.clear();
}

Engine::Task<CafeMarlowManager::PurchaseList> CafeMarlowManager::UpdatePurchaseList(int year, int month) {
  // The gate is read again each frame: a refresh queued behind the same one may have taken it first.
  while (waitForGetPurchaseList_ && !waitForGetPurchaseList_->IsCompleted()) co_await Engine::NextFrame();
  Gate gate;
  // Nothing is awaited between the loop's last check and this line, so on the one thread no other
  // refresh can put its gate in between.
  waitForGetPurchaseList_ = gate;
  // Stays empty when the fetch fails or brings nothing, so the previous month's orders are not
  // kept under the new one.
  PurchaseList fetched;
  try {
    if (std::optional<PurchaseList> orders = co_await Client().GetMyBhStoreItemPurchase(kStore, year, month))
      fetched = std::move(*orders);
  } catch (...) {
    LogFailure("the month's orders");
  }
  // Stored before the gate completes, so that released readers find the new list. A failed fetch
  // comes through here too; otherwise the next refresh would wait forever.
  purchaseDetails_ = std::move(fetched);
  gate.TrySetResult(purchaseDetails_);
  co_return purchaseDetails_;
}

Engine::Task<bool> CafeMarlowManager::CreateBhStoreItemPurchase(std::int32_t bhStoreItemSeqNo,
                                                                std::chrono::local_seconds dateTime,
                                                                Network::OnErrorWithException onError) {
  try {
    co_return co_await Client().CreateBhStoreItemPurchase(kStore, bhStoreItemSeqNo, Network::BhStorePurchaseType::Reservation,
                                                          dateTime, 1, std::move(onError));
  } catch (...) {
    LogFailure("an order");
  }
  co_return false;
}

Engine::Task<bool> CafeMarlowManager::DeleteBhStoreItemPurchase(std::int32_t bhStoreItemSeqNo, std::int32_t purchaseSeqNo) {
  try {
    co_return co_await Client().UpdateBhStoreItemPurchase(kStore, bhStoreItemSeqNo, purchaseSeqNo,
                                                          Network::BhStorePurchaseType::Delete);
  } catch (...) {
    LogFailure("a cancellation");
  }
  co_return false;
}

Network::Awaitable<Network::BhStoreItemList<Network::BhstoreDetail>> CafeMarlowManager::StoreRecord() {
  try {
    co_return co_await Client().GetBhStoreItemList(kStore);
  } catch (...) {
    LogFailure("the store record");
  }
  co_return std::nullopt;
}

Network::Awaitable<std::vector<Network::BhstoreDetail>> CafeMarlowManager::GetBhStoreItemList() {
  std::optional<Network::BhStoreItemList<Network::BhstoreDetail>> store = co_await StoreRecord();
  // None means the store could not be read, while an empty menu comes back as an empty list.
  if (!store) co_return std::nullopt;
  co_return std::move(store->list);
}

Network::Awaitable<std::optional<std::string>> CafeMarlowManager::GetBhStoreNotice() {
  std::optional<Network::BhStoreItemList<Network::BhstoreDetail>> store = co_await StoreRecord();
  if (!store) co_return std::nullopt;
  const Network::OptionalText& notice = store->bhStoreDescriptionContent;
  // The outer value says that the store was read, the inner one whether it has a notice. The type
  // is spelled out because a bare nullopt would empty the outer one.
  co_return std::optional<std::optional<std::string>>(notice && !notice->empty() ? notice : std::nullopt);
}

}  // namespace Plimora
