// GlimmetTemplateService: the shorts booth's template list ("Communication/GetGlimmetTemplateList")
// from the profile's optional glimmettemplates.json, in sort order. A file address written relative
// ("files/...") is answered under the backend's own base, so a profile can name the files it serves.
// Without the file the list is empty. Owned by the Profile; thread-safe once loaded.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "apps/devbackend/AccountService.h"
#include "apps/devbackend/JsonFile.h"
#include "apps/devbackend/RecordedRequest.h"
#include "apps/devbackend/Reply.h"

namespace Plimora::Dev {

class GlimmetTemplateService {
public:
  using Answer = std::function<Reply(const RecordedRequest&)>;
  GlimmetTemplateService(const AccountService& accounts, std::function<std::string()> baseUrl)
      : accounts_(accounts), baseUrl_(std::move(baseUrl)) {}

  // {"templates": [{"glimmetTemplateSortNo", "glimmetTemplateSeqNo", "glimmetTemplateFilePath", ...}]}
  Status Load(const Json& document, const std::string& where);
  std::vector<std::pair<std::string, Answer>> Routes();

private:
  Reply List() const;

  const AccountService& accounts_;
  std::function<std::string()> baseUrl_;
  std::vector<Json> templates_;  // read-only once loaded
};

}  // namespace Plimora::Dev
