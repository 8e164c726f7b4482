// DataAsset: the base of the app's data records kept as assets (lists of values and of templates,
// settings tables): registered in code under a resource path, or read from a bundle's JSON through
// a type registered with DataAssetTypes. Downloaded data only ever fills records of types the app
// compiled in. An asset held by std::shared_ptr. Main thread only.
//
//   struct DefaultAIChatAnswer : Engine::DataAsset { std::vector<Answer> answers; };
//   PLIMORA_JSON_RECORD(DefaultAIChatAnswer, answers)
//   Engine::DataAssetTypes::Register<DefaultAIChatAnswer>("DefaultAIChatAnswer");
#pragma once

#include "engine/core/Object.h"

namespace Engine {

class DataAsset : public Object {
 public:
  DataAsset() = default;
  DataAsset(const DataAsset& other) = default;
  // Assigning copies the record's fields; the asset keeps its own name and identity.
  DataAsset& operator=(const DataAsset&) { return *this; }
};

}  // namespace Engine
