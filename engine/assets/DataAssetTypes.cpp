/*
 * Maps type names to reader functions and turns a data file's JSON into a new, named DataAsset.
 * Read parses the text, picks the reader by "type" and hands it "value"; the first step that fails
 * decides the status returned.
 */
#include "engine/assets/DataAssetTypes.h"

#include <map>

#include "engine/core/Engine.h"

namespace Engine {
namespace {

std::map<std::string, DataAssetTypes::Reader, std::less<>>& Types() {
  static std::map<std::string, DataAssetTypes::Reader, std::less<>> types;
  static bool hooked = [] {
    AddResetHook([] { types.clear(); });
    return true;
  }();
  (void)hooked;
  return types;
}

}  // namespace

void DataAssetTypes::Add(std::string typeName, Reader reader) { Types()[std::move(typeName)] = std::move(reader); }

// Type names are compared exactly, case included.
bool DataAssetTypes::IsRegistered(std::string_view typeName) { return Types().contains(typeName); }

Result<std::shared_ptr<DataAsset>> DataAssetTypes::Read(std::string_view json, std::string name) {
  Result<JsonValue> doc = Json::Parse(json);
  if (!doc) return doc.status();
  const JsonValue* type = Json::Find(*doc, "type");
  const JsonValue* value = Json::Find(*doc, "value");
  // Past this check both pointers are set and the type is a text, which the get_ref below relies
  // on.
  if (!type || !type->is_string() || !value)
    return Status(StatusCode::MissingField, "a data asset needs a \"type\" text and a \"value\"");
  const auto found = Types().find(type->get_ref<const std::string&>());
  if (found == Types().end())
    return Status(StatusCode::NotFound, "no data asset type '" + type->get<std::string>() + "' is registered");
  Result<std::shared_ptr<DataAsset>> asset = found->second(*value);
  // Keeps the reader's own code and puts the place in front of its message.
  if (!asset) return Status(asset.status().code(), "in \"value\": " + asset.status().message());
  (*asset)->SetName(std::move(name));
  return asset;
}

}  // namespace Engine
