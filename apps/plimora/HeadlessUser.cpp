#include "apps/plimora/HeadlessUser.h"

#include <cstdio>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/platform/CloudDevice.h"
#include "engine/platform/NativePhone.h"
#include "engine/ui/UIDriver.h"
#include "plimora/core/NativeUtility.h"

namespace Plimora::Headless {

void HeadlessUser::Begin() { Engine::CloudDevice::IssueToken("headless-device-token"); }

void HeadlessUser::Step() {
  if (Engine::NativePhone::HasPendingPermissionRequest()) {
    std::printf("[user] grants the storage permission\n");
    Engine::NativePhone::AnswerPermissions({{std::string(NativeUtility::kStorageWritePermission), 0}});
  }
  // The question lies over the explanation, which stays up until the question is answered.
  if (TapWhenShown("IntroPopupCanvas/AlertAgreePanel/Box/AgreeYesButton")) return;
  if (TapWhenShown("IntroPopupCanvas/AccessRightPopUp/Box/AccessRightConfirmButton")) return;
  if (!tour_) return;
  tour_->Step();
  if (tour_->Finished() && !Engine::Application::quitRequested()) Engine::Application::Quit(tour_->Failures() ? 1 : 0);
}

bool HeadlessUser::TapWhenShown(const std::string& path) {
  Engine::GameObject* button = Engine::UIDriver::Find(path);
  if (!button || !button->activeInHierarchy()) return false;
  std::printf("[user] taps %s\n", button->name().c_str());
  return Engine::UIDriver::Click(button);
}

}  // namespace Plimora::Headless
