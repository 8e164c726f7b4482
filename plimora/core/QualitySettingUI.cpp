/*
 * Shows the stored quality level on three toggles and stores and applies the one the user ticks.
 * OnEnable ticks first and adds its listeners afterwards, so showing the page stores and applies
 * nothing; OnDisable removes them, so that showing it again does not double them.
 */
#include "plimora/core/QualitySettingUI.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/QualitySettings.h"
#include "engine/store/PlayerPrefs.h"

namespace Plimora {

int QualitySettingUI::StoredQualityLevel() {
  return Engine::PlayerPrefs::GetInt(kQualityLevelKey, Engine::QualitySettings::GetQualityLevel());
}

void QualitySettingUI::OnEnable() {
  // A level outside 0 to 2 ticks nothing.
  switch (StoredQualityLevel()) {
    case 2:
      if (high) high->SetIsOn(true);
      break;
    case 1:
      if (medium) medium->SetIsOn(true);
      break;
    case 0:
      if (low) low->SetIsOn(true);
      break;
    default:
      break;
  }
  // The listeners hold a Ref and test it, so a call after the page is destroyed does nothing.
  Engine::Ref<QualitySettingUI> self(this);
  for (const Engine::Ref<Engine::Toggle>& toggle : {low, medium, high})
    if (toggle) toggle->onValueChanged.AddListener([self](bool isOn) {
        if (self) self->OnToggleGraph(isOn);
      });
}

void QualitySettingUI::OnDisable() {
  for (const Engine::Ref<Engine::Toggle>& toggle : {low, medium, high})
    if (toggle) toggle->onValueChanged.RemoveAllListeners();
}

void QualitySettingUI::OnToggleGraph(bool isOn) {
  // Ticking one toggle of the group also switches another off; only the switched-on call goes
  // further.
  if (!isOn) return;
  int level = 0;
  if (low && low->isOn()) {
    level = 0;
  } else if (medium && medium->isOn()) {
    level = 1;
  } else if (high && high->isOn()) {
    level = 2;
  }
  Engine::PlayerPrefs::SetInt(kQualityLevelKey, level);
  // A failed save is only logged; the level is still applied below.
  if (Engine::Status saved = Engine::PlayerPrefs::Save(); !saved.ok())
    Engine::Debug::LogError("[QualitySettingUI] " + saved.ToString());
  if (level != Engine::QualitySettings::GetQualityLevel()) Engine::QualitySettings::SetQualityLevel(level);
}

}  // namespace Plimora
