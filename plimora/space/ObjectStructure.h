// ObjectStructure: the record of an OBJ model object; `isDirty` asks the next save to export the
// model again into the space's "model" folder. Owned by its object; main thread.
#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace ZARARezaz {

struct Object;

class ObjectStructure : public Engine::Component {
 public:
  bool isDirty = false;
  std::shared_ptr<ZARARezaz::Object> obj;

  ObjectStructure() = default;
  explicit ObjectStructure(std::shared_ptr<ZARARezaz::Object> obj) : obj(std::move(obj)) {}
  ObjectStructure(const ObjectStructure&) = default;

  std::shared_ptr<ZARARezaz::Object> Refresh() const;
};

}  // namespace ZARARezaz
