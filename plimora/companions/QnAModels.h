// QnAModels: the packaged question-and-answer data of an NPC's Q&A panel: per question slot (0-based
// across the pages, also the id its button sends) the title, the answer and extra entries a variant
// reads ("ButtonName", "URL"). A data asset held by std::shared_ptr; main thread only.
#pragma once

#include <map>
#include <string>

#include "engine/assets/DataAsset.h"

namespace Plimora {

struct QnAModel {
  std::string title;  // line feeds allowed
  std::string content;
  std::map<std::string, std::string> additionalInfo;
};

class QnAModels : public Engine::DataAsset {
 public:
  std::map<int, QnAModel> models;
};

}  // namespace Plimora
