/*
 * Turns files into text or JSON and reads typed members, reporting faults as Status values.
 * ReadJsonFile builds on ReadTextFile and parses a second time only after a failure, to learn the
 * position. The JsonFields getters that read a member all go through Member, which keeps the first
 * fault in status_ and lets later reads continue with empty results. Callers can therefore read a
 * whole object and check Result() once.
 */
#include "apps/devbackend/JsonFile.h"

#include <fstream>
#include <sstream>

namespace Plimora::Dev {
namespace {

// Gives Object something to refer to when the member is missing. A JsonFields built on it records
// its own fault instead of crashing.
const Json kNull;

// Finds where a text stops being JSON, which the non-throwing parse does not tell.
struct ErrorSpot : nlohmann::json_sax<Json> {
  std::size_t position = 0;
  std::string message;
  // The callbacks for values drop what they get and return true, which tells the parser to go on.
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t pos, const std::string&, const nlohmann::detail::exception& e) override {
    position = pos;
    message = e.what();
    return false;
  }
};

}  // namespace

Status ReadTextFile(const std::filesystem::path& file, std::string& out) {
  // Binary mode prevents newline translation, so byte offsets in the text match those in the file.
  std::ifstream in(file, std::ios::binary);
  if (!in) return Status::Error("cannot open", file.string());
  std::ostringstream text;
  // For an empty file this sets the fail bit of text, but str() is still empty and the function
  // returns Ok.
  text << in.rdbuf();
  out = std::move(text).str();
  return Status::Ok();
}

Status ReadJsonFile(const std::filesystem::path& file, Json& out) {
  std::string text;
  if (Status s = ReadTextFile(file, text); !s) return s;
  // With exceptions off, a failed parse yields a discarded value, which is left in out; callers
  // must look at the status before using it.
  out = Json::parse(text, nullptr, false);
  if (!out.is_discarded()) return Status::Ok();
  ErrorSpot spot;
  Json::sax_parse(text, &spot);
  // The parser counts the offending byte itself.
  return Status::Error(spot.message, file.string(), spot.position > 0 ? spot.position - 1 : 0);
}

// Keeps a reference to the object, which must outlive this reader.
JsonFields::JsonFields(const Json& object, std::string where) : object_(object), where_(std::move(where)) {
  if (!object_.is_object()) status_ = Status::Error("not a JSON object", where_);
}

const Json* JsonFields::Member(const char* key, bool (Json::*isType)() const noexcept, const char* typeName) {
  // The constructor has already recorded this fault.
  if (!object_.is_object()) return nullptr;
  auto it = object_.find(key);
  if (it != object_.end() && ((*it).*isType)()) return &*it;
  // Written only while the status is still good, so a later fault cannot hide the first one.
  if (status_) status_ = Status::Error(std::string("\"") + key + "\" must be " + typeName, where_);
  return nullptr;
}

std::string JsonFields::Text(const char* key) {
  const Json* v = Member(key, &Json::is_string, "a text");
  return v ? v->get<std::string>() : std::string();
}

// Signed and unsigned integers both pass, but a number written as 3.0 is a float and is refused.
long long JsonFields::Integer(const char* key) {
  const Json* v = Member(key, &Json::is_number_integer, "an integer");
  return v ? v->get<long long>() : 0;
}

// The reference points into the object being read or to kNull, so it must not be kept longer than
// that object.
const Json& JsonFields::Object(const char* key) {
  const Json* v = Member(key, &Json::is_object, "an object");
  return v ? *v : kNull;
}

std::vector<std::string> JsonFields::Texts(const char* key) {
  std::vector<std::string> out;
  const Json* v = Member(key, &Json::is_array, "a list of texts");
  if (!v) return out;
  for (const Json& item : *v) {
    if (!item.is_string()) {
      if (status_) status_ = Status::Error(std::string("\"") + key + "\" must be a list of texts", where_);
      // One wrong item drops the texts collected so far, so no caller sees half a list.
      return {};
    }
    out.push_back(item.get<std::string>());
  }
  return out;
}

std::string MemberText(const Json& object, const char* key) {
  const auto it = object.find(key);
  if (it == object.end() || it->is_null()) return "";
  // Numbers come back as written by dump(), 12 as "12"; booleans, arrays and objects come back as
  // their JSON text too.
  return it->is_string() ? it->get<std::string>() : it->dump();
}

}  // namespace Plimora::Dev
