// XRSpace: the root of a space model, the record a scene file holds: the model identity, the space's
// name and placement, its anchor, its primal half (the built shell) and its layered half (what is
// placed in it). A plain record tree owned by whoever read or built it; its records are shared with
// the scene components built from them. Main thread.
//
//   ZARARezaz::XRSpace space("MyHome");   // sdk "ZARARezaz", version "0.9.4"
//   std::string json = ZARARezaz::SceneFile::ToJson(space);
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "engine/math/Vector3.h"
#include "plimora/space/MultiLayeredSpace.h"
#include "plimora/space/PrimalSpace.h"
#include "plimora/space/RecordJson.h"
#include "plimora/space/ResourceData.h"
#include "plimora/space/SDKInfo.h"
#include "plimora/space/Transform.h"

namespace ZARARezaz {

class LoadContext;
class XRSpaceStructure;

// The root's anchor is declared as this kind, so a file always holds it as an empty object.
struct Anchor {
  virtual ~Anchor() = default;
};
PLIMORA_JSON_RECORD(Anchor)

struct AnchorImage : Anchor {
  std::shared_ptr<AnchorImageData> data;
};
PLIMORA_JSON_RECORD_DERIVED(AnchorImage, Anchor, data)

struct XRSpace {
  std::string sdk;
  std::string version;
  std::string name;
  std::int32_t spaceVersion = 0;  // builders write 0
  Engine::Vector3 playerPosition;
  float scaleFactor = 0;
  std::shared_ptr<Transform> transform;
  Engine::Vector3 apPosition;
  std::shared_ptr<Anchor> anchor;
  std::shared_ptr<PrimalSpace> primal;
  std::shared_ptr<MultiLayeredSpace> multi;
  std::vector<std::shared_ptr<MultiLayeredSpace>> multiSpaces;

  // Every field zero: what a reader starts from.
  XRSpace() = default;
  explicit XRSpace(std::string name) : sdk(SDKInfo::NAME), version(SDKInfo::VERSION), name(std::move(name)) {}
  // A fresh model of a built space, read back from its root component; local resources are copied
  // into `folder` and changed OBJ models exported there.
  XRSpace(const std::filesystem::path& folder, const XRSpaceStructure& component);

  // Builds the space under parent and returns its root object.
  Engine::GameObject* Instantiate(const std::shared_ptr<LoadContext>& context, Engine::Transform* parent) const;
};
PLIMORA_JSON_RECORD(XRSpace, sdk, version, name, spaceVersion, playerPosition, scaleFactor, transform, apPosition,
                    anchor, primal, multi, multiSpaces)

}  // namespace ZARARezaz
