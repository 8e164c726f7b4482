// BlueprintModelStructure: carried by every object template that can be a geometry (wall and floor
// tiles, template houses); holds the record the object was built from. Owned by its object; main
// thread.
#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace ZARARezaz {

struct BlueprintModel;

class BlueprintModelStructure : public Engine::Component {
 public:
  std::shared_ptr<BlueprintModel> blueprintModel;

  BlueprintModelStructure() = default;
  BlueprintModelStructure(const BlueprintModelStructure&) = default;

  // The object's name, placement and active flag into the record; null without one.
  std::shared_ptr<BlueprintModel> Refresh() const;
};

}  // namespace ZARARezaz
