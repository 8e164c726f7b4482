// QnAUIBlueprint: the layout of the Q&A panels, built into the indoor panel's place: four question
// buttons a page (slot ids count across the pages), the next-page button, the answer view and each
// variant's extra button; the data asset is the caller's to set, or the shipped one. Main thread only.
//
//   NQPlazaQnAUI* staff = QnAUIBlueprint::BuildNQPlaza(*child, 2);
#pragma once

#include "engine/core/GameObject.h"
#include "plimora/companions/QnAUI.h"

namespace Plimora {

class QnAUIBlueprint {
 public:
  static constexpr int kQuestionsPerPage = 4;

  static void BuildInto(Engine::GameObject& root, QnAUI& qna, int pageCount);
  static NQPlazaQnAUI* BuildNQPlaza(Engine::GameObject& root, int pageCount);
  static ReadwellQnAUI* BuildReadwell(Engine::GameObject& root, int pageCount);
  // The panels with the questions the default bundle ships for them, on pages enough for those.
  static NQPlazaQnAUI* BuildShippedNQPlaza(Engine::GameObject& root);
  static ReadwellQnAUI* BuildShippedReadwell(Engine::GameObject& root);
};

}  // namespace Plimora
