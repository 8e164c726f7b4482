// JsonFile: reads the dev backend's JSON files and their fields without exceptions, keeping the
// first fault with its file, key and byte offset. Plain helpers; any thread.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/devbackend/Status.h"

namespace Plimora::Dev {

using Json = nlohmann::ordered_json;

Status ReadTextFile(const std::filesystem::path& file, std::string& out);
Status ReadJsonFile(const std::filesystem::path& file, Json& out);
// A member as text, whether written as text or as a number; empty when missing or null.
std::string MemberText(const Json& object, const char* key);

// Typed reads of an object's members; a missing or mistyped member is recorded once in Result().
class JsonFields {
public:
  JsonFields(const Json& object, std::string where);

  std::string Text(const char* key);
  long long Integer(const char* key);
  const Json& Object(const char* key);
  std::vector<std::string> Texts(const char* key);
  const Status& Result() const { return status_; }

private:
  const Json* Member(const char* key, bool (Json::*isType)() const noexcept, const char* typeName);

  const Json& object_;
  std::string where_;
  Status status_;
};

}  // namespace Plimora::Dev
