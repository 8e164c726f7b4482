// QnAUIBlueprint: the layout of the Q&A panels, built into the indoor panel's place: four question
// buttons a page (slot ids count across the pages), the next-page button, the answer view and each
// variant's extra button. The data asset is the place's to set. Main thread only.
//
//   NQPlazaQnAUI* staff = QnAUIBlueprint::BuildNQPlaza(*child, 2);
#pragma once

#include "engine/core/GameObject.h"
#include "plimora/companions/QnAUI.h"

namespace Plimora {

class QnAUIBlueprint {
 public:
  static void BuildInto(Engine::GameObject& root, QnAUI& qna, int pageCount);
  static NQPlazaQnAUI* BuildNQPlaza(Engine::GameObject& root, int pageCount);
  static ReadwellQnAUI* BuildReadwell(Engine::GameObject& root, int pageCount);
};

}  // namespace Plimora
