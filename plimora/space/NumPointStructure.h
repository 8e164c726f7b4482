// NumPointStructure: a point-set state: the CSV file, its options and the point loader that builds
// the markers on this object, reporting to the space's load. A save copies a local file into the
// space's "res" folder. Owned by its object; main thread.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace ZARARezaz {

struct ResourceData;
struct NumPointData;
class LoadContext;
class NumPointLoader;

class NumPointStructure : public Engine::Behaviour {
 public:
  std::shared_ptr<ResourceData> resData;
  std::shared_ptr<NumPointData> numPointData;
  std::shared_ptr<LoadContext> loadContext;
  Engine::Ref<NumPointLoader> numPointLoader;

  NumPointStructure() = default;
  NumPointStructure(const NumPointStructure&) = default;

  // `source` becomes the full path; the set loads now unless it waits for anchoring, in which case
  // LoadAction joins the space's anchored callbacks.
  void TryLoad(const std::string& path, std::shared_ptr<NumPointData> data);
  void LoadAction();
  bool isRunOnAnchored() const;
  void Save(const std::filesystem::path& folder);

 private:
  std::filesystem::path sourceFolder_;
};

}  // namespace ZARARezaz
