// AnchorStructure and AnchorImageStructureBase: the declared anchor marker of a space and the base of
// image-anchor components; nothing reads them. Owned by their objects; main thread.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "plimora/space/SpaceTypes.h"

namespace ZARARezaz {

class AnchorStructure : public Engine::Component {
 public:
  AnchorType type = AnchorType::ARCoreImage;
  std::string anchoredGeometry;

  AnchorStructure() = default;
  AnchorStructure(const AnchorStructure&) = default;
};

class AnchorImageStructureBase : public Engine::Component {
 public:
  AnchorImageStructureBase() = default;
  AnchorImageStructureBase(const AnchorImageStructureBase&) = default;
};

}  // namespace ZARARezaz
