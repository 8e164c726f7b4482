// NumPointLoader: builds a point set from a CSV file under its own object: one labelled, coloured
// marker per row of four values (label, x, y, z), centred on the object's origin with a box
// collider around them, and reports to the space's load, also when the load fails. Owned by its
// object; main thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Status.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/space/CSVReader.h"

namespace ZARARezaz {

class LoadContext;
struct NumPointData;

class NumPointLoader : public Engine::Behaviour {
 public:
  CSVReader::Rows points;
  std::string tempObjName = "Components/NumPoint";
  Engine::Ref<Engine::GameObject> rootObject;
  std::vector<Engine::Ref<Engine::GameObject>> pointObjects;
  std::shared_ptr<LoadContext> loadContext;

  NumPointLoader() = default;
  NumPointLoader(const NumPointLoader&) = default;

  // A missing file, a four-value row whose position is not numbers, a missing marker template or
  // a marker without its controller, or a set with nothing to measure fails the load.
  Engine::Status Load(const std::string& path, std::shared_ptr<NumPointData> npData);
  Engine::Status createPointObjects(Engine::GameObject& root, const Engine::GameObject& pointTemplate,
                                    const CSVReader::Rows& pts, const NumPointData& data);
  Engine::Status OnLoad(const NumPointData& npData);
  Engine::Status ResetForInteraction(Engine::GameObject& go, const NumPointData& npData);
  void OnAnchored();
  bool isForceShowOnAnchored() const;

 private:
  Engine::Status Build(const std::string& path, const NumPointData& npData);
};

}  // namespace ZARARezaz
