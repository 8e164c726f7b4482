// SchoolSearchBlueprints: the template pieces of the school search that both the search panel and
// the class sign-up wizard place in their pages: a labelled rich text field with its info line, the
// school-name page and the result list with its row template. Main thread only.
#pragma once

#include <string>

#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "plimora/education/RESchoolNameTextInputUI.h"
#include "plimora/education/RESchoolSearchResult.h"
#include "plimora/ui/PlimoraTextInputUI_Rich.h"

namespace Plimora {

class SchoolSearchBlueprints {
 public:
  // A field on a grey line, with its info line beneath (hidden until it has a text).
  static UI::PlimoraTextInputUI_Rich* BuildRichInput(const std::string& name, Engine::Transform* parent,
                                                     Engine::Vector2 at);
  // The page object named "SchoolNameInput": its question, the field and its confirm button.
  static RESchoolNameTextInputUI* BuildNameInput(Engine::Transform* parent);
  // The list object named "SchoolSearchResult": title, scroll view of rows, search-again button.
  static RESchoolSearchResult* BuildResultList(Engine::Transform* parent);
};

}  // namespace Plimora
