// QnAModels: the packaged question-and-answer data of an NPC's Q&A panel: per question slot (0-based
// across the pages, also the id its button sends) the title, the answer and extra entries a variant
// reads ("ButtonName", "URL"). A data asset of the default bundle, its slots the keys of "models"
// ({"models": {"0": {"title": ...}}}); held by std::shared_ptr; main thread only.
#pragma once

#include <map>
#include <string>

#include "engine/assets/DataAsset.h"
#include "engine/json/JsonRecord.h"

namespace Plimora {

struct QnAModel {
  std::string title;  // line feeds allowed
  std::string content;
  std::map<std::string, std::string> additionalInfo;
};

class QnAModels : public Engine::DataAsset {
 public:
  // The plaza staff's and the partner e-book service's questions.
  static constexpr const char* kNQPlazaPath = "Data/NQPlazaQnA";
  static constexpr const char* kReadwellPath = "Data/ReadwellQnA";

  std::map<int, QnAModel> models;

  static void Register();
  // Pages of `perPage` slots enough for the highest slot, at least one.
  int PageCount(int perPage) const;
};

PLIMORA_JSON_RECORD(QnAModel, title, content, additionalInfo)
PLIMORA_JSON_RECORD(QnAModels, models)

}  // namespace Plimora
