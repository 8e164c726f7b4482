// MissionUI: the mission panel: the frame with the three type tabs and their rows (MissionCommonUI),
// and the short reward window (MissionOutputUI), which a mission that becomes done shows and a
// completed surprise mission uses too. The first time the panel comes up it loads the three lists
// once the user is signed in. Opened through the UI manager; owned by its GameObject under a panel
// canvas; main thread only.
//
//   if (auto* missions = UI::PlimoraUIManager::Instance().RequestGetUI<MissionUI>(true)) missions->Show();
#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/backend/MissionRecords.h"
#include "plimora/ui/PlimoraUIPanelBase.h"

namespace Plimora {

class MissionCommonUI;
class MissionOutputUI;

class MissionUI : public UI::PlimoraUIPanelBase {
 public:
  // Set on the template.
  Engine::Ref<MissionCommonUI> commonUI;
  Engine::Ref<MissionOutputUI> outputUI;

  MissionUI() = default;
  MissionUI(const MissionUI& other) : UI::PlimoraUIPanelBase(other), commonUI(other.commonUI), outputUI(other.outputUI) {}

  // Opens the frame on its first tab.
  void Show();
  void ShowRewardWindow(const Network::UserMission& mission);
  void ShowRewardWindow(const std::string& rewardText, const std::string& rewardImage);

  void Start() override;
  void OnDestroy() override;

  // The panel's template as the app ships it (MissionUIBlueprint.cpp).
  static void BuildTemplate(Engine::GameObject& root);

 private:
  static Engine::Task<> LoadLists();

  Engine::EventHandle succeeded_ = 0;
  bool started_ = false;
};

}  // namespace Plimora
