#include "apps/devbackend/GlimmetTemplateService.h"

#include <algorithm>

namespace Plimora::Dev {
namespace {

constexpr const char* kFileMembers[] = {"glimmetTemplateFilePath",          "glimmetTemplateBgFilePath",
                                        "glimmetTemplateFgFilePath",        "glimmetTemplateOriginalFilePath",
                                        "glimmetTemplateListImageFilePath", "glimmetTemplateAnimationAosFilePath",
                                        "glimmetTemplateAnimationIosFilePath"};

}  // namespace

Status GlimmetTemplateService::Load(const Json& document, const std::string& where) {
  if (!document.is_object() || !document.contains("templates") || !document["templates"].is_array())
    return Status::Error("wants {\"templates\": [...]}", where);
  for (const Json& entry : document["templates"]) {
    if (!entry.is_object() || !entry.contains("glimmetTemplateSeqNo") || !entry["glimmetTemplateSeqNo"].is_number_integer())
      return Status::Error("a template wants its glimmetTemplateSeqNo", where);
    templates_.push_back(entry);
  }
  std::ranges::stable_sort(templates_, {}, [](const Json& t) { return t.value("glimmetTemplateSortNo", 0); });
  return Status::Ok();
}

std::vector<std::pair<std::string, GlimmetTemplateService::Answer>> GlimmetTemplateService::Routes() {
  return {{"Communication/GetGlimmetTemplateList", [this](const RecordedRequest&) { return List(); }}};
}

Reply GlimmetTemplateService::List() const {
  const std::string base = baseUrl_();
  Json list = Json::array();
  for (Json entry : templates_) {
    for (const char* member : kFileMembers) {
      const std::string path = MemberText(entry, member);
      if (path.rfind("files/", 0) == 0) entry[member] = base + path;
    }
    list.push_back(std::move(entry));
  }
  return accounts_.Success({{"glimmetTemplateTotalCount", list.size()}, {"glimmetTemplateList", list}});
}

}  // namespace Plimora::Dev
