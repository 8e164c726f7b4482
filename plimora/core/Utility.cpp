/*
 * Implements the device, quit and daily-reward parts of Utility. The reward check compares a
 * stored, encrypted date with today's local date, and the quit request keeps its popup in one
 * static Ref so that repeated requests do not stack.
 */
#include "plimora/core/Utility.h"

#include <sys/utsname.h>

#include <cstdio>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/WallClock.h"
#include "engine/store/PlayerPrefs.h"
#include "plimora/backend/StringUtility.h"
#include "plimora/core/StringDefine.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"

namespace Plimora {
namespace {

Engine::Ref<UI::PlimoraUICommonPopup>& QuitPopup() {
  static Engine::Ref<UI::PlimoraUICommonPopup> popup;
  return popup;
}

// Fixed-width, zero-padded text, so 7 March 2025 gives "20250307" and equal texts mean equal days.
std::string TodayLocal() {
  const Engine::LocalDateTime today = Engine::WallClock::Today();
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02d%02d", today.year, today.month, today.day);
  return text;
}

}  // namespace

Utility::DeviceInfo Utility::GetDeviceInfo() {
  // The engine knows no device model yet; the kernel's own names stand in for it on Linux.
  DeviceInfo info;
  info.deviceTypeCode = GetAppTypeCode();
  utsname system{};
  if (uname(&system) == 0) {
    info.deviceName = system.machine;
    info.deviceVersionName = std::string(system.sysname) + " " + system.release;
  } else {
    info.deviceName = "unknown";
    info.deviceVersionName = "unknown";
  }
  return info;
}

void Utility::ConfirmAndQuitApp() {
  // Nothing here clears the held Ref, so asking again after a cancel depends on it testing false
  // once the popup is gone.
  if (QuitPopup()) return;
  using namespace UI;
  auto* popup = PlimoraUIManager::Instance().RequestGetCommonPopup() |
                setContent(std::string(StringDefine::APPLICATION_QUIT_CONFIRMMESSAGE)) | showCancelButton() |
                addConfirmButtonClicked([] { Engine::Application::Quit(); });
  // Without a popup the Ref stays as it was, and a later call can try again.
  if (!popup) return;
  QuitPopup() = popup;
  popup->Show();
}

bool Utility::CanGetReward(std::string_view targetKey) {
  if (!Engine::PlayerPrefs::HasKey(targetKey)) return true;
  Engine::Result<std::string> stored = Network::StringUtility::AesDecrypt(Engine::PlayerPrefs::GetString(targetKey),
                                                                          Network::StringUtility::DEFAULT_AES_KEY());
  if (!stored) {
    // An unreadable date cannot prove the reward was taken today.
    Engine::Debug::LogWarning("[Utility] CanGetReward: " + stored.status().ToString());
    return true;
  }
  // Whatever stores the date must use the same eight-digit form. Any difference grants the reward,
  // a later date included.
  return *stored != TodayLocal();
}

}  // namespace Plimora
