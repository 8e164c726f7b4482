// DataAssetTypes: the data-asset types a bundle's JSON may name. A data file is
// {"type": "<registered name>", "value": {...the record's fields...}}; its value is read into a new
// object of that type by the type's JSON record mapping, and a file naming no registered type, or
// one whose value does not fit, is refused. Registered once at start-up (cleared when the engine
// resets); main thread only.
//
//   Engine::DataAssetTypes::Register<ShopTable>("ShopTable");
//   Engine::Result<std::shared_ptr<Engine::DataAsset>> a = Engine::DataAssetTypes::Read(text, "shop");
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/assets/DataAsset.h"
#include "engine/base/Result.h"
#include "engine/json/Json.h"

namespace Engine {

class DataAssetTypes {
 public:
  using Reader = std::function<Result<std::shared_ptr<DataAsset>>(const JsonValue& value)>;

  template <class T>
    requires std::is_base_of_v<DataAsset, T> && JsonRecord<T>
  static void Register(std::string typeName) {
    Add(std::move(typeName), [](const JsonValue& value) -> Result<std::shared_ptr<DataAsset>> {
      auto asset = std::make_shared<T>();
      Status error;
      JsonPath root(error);
      if (!JsonCodec<T>::Read(value, *asset, root)) return error;
      return std::shared_ptr<DataAsset>(std::move(asset));
    });
  }
  static bool IsRegistered(std::string_view typeName);

  // Reads a data file; the asset takes `name`.
  static Result<std::shared_ptr<DataAsset>> Read(std::string_view json, std::string name);

 private:
  static void Add(std::string typeName, Reader reader);
};

}  // namespace Engine
