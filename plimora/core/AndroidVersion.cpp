/*
 * Reads the release version from the native activity on Android; on other platforms it returns
 * before any native call is made.
 */
#include "plimora/core/AndroidVersion.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/NativeActivity.h"

namespace Plimora {

std::optional<std::string> AndroidVersion::RELEASE() {
  if (Engine::Application::platform() != Engine::RuntimePlatform::Android) {
    Engine::Debug::Log("Not Android");
    return std::nullopt;
  }
  return Engine::NativeActivity::releaseVersion();
}

}  // namespace Plimora
