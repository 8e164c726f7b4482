// SchoolInfoDetailUI: the school information page inside the settings panel: a school member sees
// the school and the role, and may change the school through the school search (not inside a town,
// whose class roster the school decides); a user without a school joins one through the class
// sign-up wizard. Owned by its GameObject; main thread only.
#pragma once

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "plimora/lobby/AuthHelper.h"

namespace Plimora {

class SchoolInfoDetailUI : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<Engine::GameObject> _changeAccountType;
  Engine::Ref<Engine::GameObject> _schoolName;
  Engine::Ref<Engine::Text> _schoolNameText;
  Engine::Ref<Engine::Button> _schoolNameButton;
  Engine::Ref<Engine::GameObject> _schoolAccountType;
  Engine::Ref<Engine::Text> _schoolAccountTypeText;

  SchoolInfoDetailUI() = default;
  SchoolInfoDetailUI(const SchoolInfoDetailUI& other) = default;

  // The page's parts under root, each button bound to its handler.
  static void BuildInto(Engine::GameObject& root, SchoolInfoDetailUI* page);

  void OnEnable() override { UpdateUI(); }
  void UpdateUI();
  // Bound on the template.
  void OnClickChangeAccountTypeButton();
  void OnClickSchoolNameButton();

  Engine::Task<> OnSchoolNameChanged(std::string schoolId, std::string schoolName);
  Engine::Task<> RERegistRoadEducationUI_Complete(AuthHelper::SignUpInfo info);
};

}  // namespace Plimora
