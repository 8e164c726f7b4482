// BlueprintlModelExtend: the furniture template a doorway or template geometry uses instead of its
// built-in one, when `blueprintPath` is set. A plain record shared by the records that hold it; main
// thread.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/json/JsonRecord.h"
#include "plimora/space/RecordJson.h"

namespace ZARARezaz {

struct BlueprintlModelExtend {
  std::string blueprintPath;

  // A new scene copy of "Blueprints/Furnitures/" + blueprintPath, or null when there is no such
  // template (the resource loader logs it).
  Engine::GameObject* GetLoadedObject() const;
};
PLIMORA_JSON_RECORD(BlueprintlModelExtend, blueprintPath)

}  // namespace ZARARezaz
