// MyClassMissionInfoUI: the user's class-mission panel in a class: one mission a page with its name,
// description and the tag of its state, following the class's mission manager every frame. A
// managed panel, owned by its GameObject; main thread only.
#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RichTextLabel.h"
#include "plimora/education/ClassMission.h"
#include "plimora/ui/PageControllerV2.h"
#include "plimora/ui/PlimoraUIPanelBase.h"

namespace Plimora {

class MyClassMissionInfoUI : public UI::PlimoraUIPanelBase {
 public:
  // Set on the template.
  Engine::Ref<Engine::GameObject> _tagMission;
  Engine::Ref<Engine::GameObject> _tagIng;
  Engine::Ref<Engine::GameObject> _tagComplete;
  Engine::Ref<Engine::RichTextLabel> _missionName;
  Engine::Ref<Engine::RichTextLabel> _missionDescription;
  Engine::Ref<UI::PageControllerV2> _pageController;

  MyClassMissionInfoUI() = default;
  MyClassMissionInfoUI(const MyClassMissionInfoUI& other) = default;

  std::int32_t ViewMissionId() const { return viewMissionId; }
  void OnPageChanged(int pageIndex);
  void UpdateUI(const ClassMission* classMission);
  // Opens the class's mission tabs on the mission on display.
  void OnInfoButtonClicked();
  void OnCloseUI() override;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  static void BuildTemplate(Engine::GameObject& root);

 private:
  std::int32_t viewMissionId = 0;
  Engine::EventHandle _pageListener = 0;
};

}  // namespace Plimora
