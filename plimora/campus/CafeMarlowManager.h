// CafeMarlowManager: the client side of the campus cafe's store ("Marlow") for the cafe calendar:
// its menu and notice, the employee's orders of the month last refreshed, and orders and
// cancellations for a day. Month refreshes run one after another behind a gate that readers wait
// on. One per process, made on first use and kept for the run; main thread only.
//
//   std::vector<Network::PurchaseDetail> may = co_await CafeMarlowManager::Instance().UpdatePurchaseList(2024, 5);
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "plimora/backend/BhStoreRecords.h"
#include "plimora/backend/NetworkBase.h"

namespace Plimora {

class CafeMarlowManager {
 public:
  using PurchaseList = std::vector<Network::PurchaseDetail>;
  using Gate = Engine::TaskCompletionSource<PurchaseList>;

  static CafeMarlowManager& Instance();

  // The orders of the last month refreshed; empty before the first refresh and after a failed one.
  const PurchaseList& PurchaseDetails() const { return purchaseDetails_; }
  // The refresh under way or last finished; none before the first.
  const std::optional<Gate>& WaitForGetPurchaseList() const { return waitForGetPurchaseList_; }

  // Waits for a refresh under way, then fetches and stores the month; the stored list.
  Engine::Task<PurchaseList> UpdatePurchaseList(int year, int month);
  // One unit of the item for the day of dateTime as a reservation; a refusal or transport error
  // reaches onError. False for every failure.
  Engine::Task<bool> CreateBhStoreItemPurchase(std::int32_t bhStoreItemSeqNo, std::chrono::local_seconds dateTime,
                                               Network::OnErrorWithException onError);
  // Sets the order's status to Delete; false when it was not accepted.
  Engine::Task<bool> DeleteBhStoreItemPurchase(std::int32_t bhStoreItemSeqNo, std::int32_t purchaseSeqNo);
  // The store's menu; none when the store record could not be read.
  Network::Awaitable<std::vector<Network::BhstoreDetail>> GetBhStoreItemList();
  // The store's notice (none inside when it has none); none when the store record could not be read.
  Network::Awaitable<std::optional<std::string>> GetBhStoreNotice();

  // A test starts with no orders and no refresh.
  void TEST_Reset();

 private:
  CafeMarlowManager() = default;
  Network::Awaitable<Network::BhStoreItemList<Network::BhstoreDetail>> StoreRecord();

  PurchaseList purchaseDetails_;
  std::optional<Gate> waitForGetPurchaseList_;
};

}  // namespace Plimora
