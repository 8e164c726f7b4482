// FarmService: the users' farm files ("MiniGame/GetFarm", "CreateFarm", "SetFarm") and their item
// inventories ("Inventory/GetUserInventory", "UseInventoryItem", counts AES-encrypted; seeds bought
// with coins at the farm's store, "MCoin/SetMCoinItemPurchase") and harvest counts, kept in memory
// from an empty start.
// A user has no farm until one is created: reading or saving it is answered with the code 404 until
// then. Files are written only by the token's user and read by anyone signed in at the address the
// read names. Owned by the Profile; every method is thread-safe.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "apps/devbackend/AccountService.h"
#include "apps/devbackend/FieldCipher.h"
#include "apps/devbackend/RecordedRequest.h"
#include "apps/devbackend/Reply.h"
#include "apps/devbackend/TokenBook.h"

namespace Plimora::Dev {

class DevBackend;

class FarmService {
public:
  // The answer to a farm nobody has created.
  static constexpr int kNoFarmCode = 404;
  // Where a farm's file is read, "?userSeqNo=<owner>" after it.
  static constexpr const char* kFarmFilePath = "files/farms/userfarm.mibofarm";

  FarmService(AccountService& accounts, const FieldCipher& cipher, const TokenBook& tokens,
              const DevBackend& backend)
      : accounts_(accounts), cipher_(cipher), tokens_(tokens), backend_(backend) {}

  Reply Farm(const RecordedRequest& request) const;
  // "MiniGame/CreateFarm" makes (or replaces) the farm; "MiniGame/SetFarm" needs one made before.
  Reply Create(const RecordedRequest& request);
  Reply Save(const RecordedRequest& request);
  Reply FarmFile(const RecordedRequest& request) const;
  Reply Inventory(const RecordedRequest& request) const;
  // Spends the encrypted "useCount" of an item; refused beyond what the user holds.
  Reply UseItem(const RecordedRequest& request);
  // One seed (item 2, 3 or 4 of group "5101", type "5201", store "3") for kSeedPrice coins; refused
  // with kNotEnoughCoinsCode when the balance is short.
  Reply BuySeed(const RecordedRequest& request);
  // "MiniGame/SetFarmHarvest": one more harvest of the bearer, answered with the count so far.
  Reply Harvest(const RecordedRequest& request);

  static constexpr int kSeedPrice = 100;
  static constexpr int kNotEnoughCoinsCode = 11152;

private:
  // The token's user, when the form names no one else.
  std::optional<int> Writer(const RecordedRequest& request) const;
  Reply Write(const RecordedRequest& request, bool create);
  Json InventoryListLocked(int user) const;

  AccountService& accounts_;
  const FieldCipher& cipher_;
  const TokenBook& tokens_;
  const DevBackend& backend_;
  mutable std::mutex mutex_;
  std::map<int, std::string> farmFiles_;
  std::map<int, std::map<int, int>> items_;  // by user: item seq no -> count
  std::map<int, int> harvests_;
};

}  // namespace Plimora::Dev
