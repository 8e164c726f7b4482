// SpaceStorageArray: the five decorated-home slots of a space-storage reply in index order; element
// i is server slot i + 1 and local slot i. Plain records; any thread.
#pragma once

#include <array>
#include <string>

#include "engine/json/JsonRecord.h"
#include "plimora/backend/GetSpaceStorageResult.h"
#include "plimora/backend/OptionalText.h"

namespace Plimora::Network {

struct SpaceStorage {
  OptionalText spaceStorageOpenYn;
  OptionalText spaceStorageFilePath;
  OptionalText spaceStorageImageFilePath;

  // Only the exact text "Y" counts as open; an absent, empty or lower-case value reads as closed.
  bool IsOpen() const { return spaceStorageOpenYn.value_or("") == "Y"; }
};
PLIMORA_JSON_RECORD(SpaceStorage, spaceStorageOpenYn, spaceStorageFilePath, spaceStorageImageFilePath)

struct SpaceStorageArray {
  // Matches the five initializers in the constructor below. A smaller number would not compile,
  // and a larger one would leave the extra slots closed and without paths.
  static constexpr int kSlots = 5;
  std::array<SpaceStorage, kSlots> spaceStorages;

  // Gives five closed slots without paths. It has to be declared because the constructor below
  // suppresses the implicit one.
  SpaceStorageArray() = default;
  // Turns the numbered fields into elements, so spaceStorage3OpenYn ends up in spaceStorages[2].
  // The three values of a slot follow the member order of SpaceStorage; the members share one
  // type, so a swapped pair would still compile.
  explicit SpaceStorageArray(const GetSpaceStorageResult& result)
      : spaceStorages{SpaceStorage{result.spaceStorage1OpenYn, result.spaceStorage1FilePath,
                                   result.spaceStorage1ImageFilePath},
                      SpaceStorage{result.spaceStorage2OpenYn, result.spaceStorage2FilePath,
                                   result.spaceStorage2ImageFilePath},
                      SpaceStorage{result.spaceStorage3OpenYn, result.spaceStorage3FilePath,
                                   result.spaceStorage3ImageFilePath},
                      SpaceStorage{result.spaceStorage4OpenYn, result.spaceStorage4FilePath,
                                   result.spaceStorage4ImageFilePath},
                      SpaceStorage{result.spaceStorage5OpenYn, result.spaceStorage5FilePath,
                                   result.spaceStorage5ImageFilePath}} {}
};
PLIMORA_JSON_RECORD(SpaceStorageArray, spaceStorages)

}  // namespace Plimora::Network
