/*
 * Serves the bundle list of a loaded version document, with sizes and checksums brought up to date
 * from the files on disk. Load checks the document and keeps it; Newest and ForVersion check their
 * request fields and then send what ResourceList builds. The stored document is never changed by a
 * request, so each reply reflects the files as they are at that moment.
 */
#include "apps/devbackend/VersionService.h"

#include <zlib.h>

#include <charconv>
#include <cstdint>

#include "apps/devbackend/DevBackend.h"

namespace Plimora::Dev {
namespace {

constexpr std::size_t kBundleCount = 5;

Status CheckEntry(const Json& entry, const std::string& where) {
  JsonFields f(entry, where);
  f.Text("resourceAssetFilePath");
  f.Integer("resourceAssetVersionNo");
  f.Integer("resourceAssetHashContent");
  f.Text("resourceAssetFileSize");
  return f.Result();
}

// Checks characters only and converts nothing, so a number of any length passes; missing or empty
// text does not.
bool IsDigits(const std::optional<std::string>& text) {
  return text && !text->empty() && text->find_first_not_of("0123456789") == std::string::npos;
}

// Reads the leading digits, so "12 KB" counts as 12. Text that does not start with a digit, or a
// number too large for 64 bits, leaves 0.
std::uint64_t SizeOf(const Json& entry) {
  std::string text = entry.value("resourceAssetFileSize", std::string());
  std::uint64_t size = 0;
  std::from_chars(text.data(), text.data() + text.size(), size);
  return size;
}

}  // namespace

VersionService::VersionService(const ProfileSettings& settings, const DevBackend& backend) : settings_(settings), backend_(backend) {}

Status VersionService::Load(const Json& version, const std::string& where) {
  JsonFields f(version, where);
  for (const char* key : {"releaseVersionNo", "majorVersionNo", "minorVersionNo"}) f.Integer(key);
  if (!f.Result()) return f.Result();
  auto list = version.find("assetList");
  if (list == version.end() || !list->is_array() || list->size() != kBundleCount)
    return Status::Error("\"assetList\" must hold one entry per bundle type, five in all", where);
  for (const Json& entry : *list)
    if (Status s = CheckEntry(entry, where + " assetList"); !s) return s;
  // Reached only once every check has passed, so a failed load leaves the previous document in
  // place.
  version_ = version;
  return Status::Ok();
}

Reply VersionService::Newest(const RecordedRequest& request) const {
  // A missing field compares unequal to the setting and is refused as well.
  if (request.Field("appTypeCode") != settings_.appTypeCode) return Refused("appTypeCode must be " + settings_.appTypeCode);
  return Reply::Envelope(settings_.codes.success, settings_.successMessage, ResourceList());
}

// The numbers have to be present but do not influence the list.
Reply VersionService::ForVersion(const RecordedRequest& request) const {
  for (const char* key : {"releaseVersionNo", "majorVersionNo", "minorVersionNo"})
    if (!IsDigits(request.Field(key))) return Refused(std::string(key) + " must be decimal digits");
  return Newest(request);
}

Json VersionService::ResourceList() const {
  Json out = version_;
  std::uint64_t total = 0;
  for (Json& entry : out["assetList"]) {
    std::string path = entry["resourceAssetFilePath"].get<std::string>();
    // Full addresses are not looked up locally and keep the values from the document.
    if (path.rfind("http", 0) != 0) {
      // Makes "/a/b" and "a/b" name the same file.
      if (!path.empty() && path.front() == '/') path.erase(0, 1);
      std::string bytes;
      auto file = backend_.FileFor(path);
      // A file that is not found or cannot be read also keeps the document's values.
      if (file && ReadTextFile(*file, bytes)) {
        entry["resourceAssetHashContent"] = std::uint32_t(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
        entry["resourceAssetFileSize"] = std::to_string(bytes.size());
      }
    }
    // Added after the update above, so the total matches the sizes sent.
    total += SizeOf(entry);
  }
  out["totalResourceAssetFileSize"] = std::to_string(total);
  return out;
}

Reply VersionService::Refused(const std::string& message) const { return Reply::Envelope(settings_.codes.invalidRequest, message); }

}  // namespace Plimora::Dev
