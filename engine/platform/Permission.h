// Permission: the phone's runtime permissions by name: whether one is granted, and the dialog that
// asks the user for one, answered granted, denied, or denied with "don't ask again". This is the
// headless stand-in: the phone's answers come from PermissionDriver; the callback runs on the main
// thread at the start of the frame after the answer. The phone remembers a grant and a refusal for
// good and answers later requests for them without a dialog. Any thread; callbacks on the main thread.
//
//   if (!Engine::Permission::HasUserAuthorizedPermission(Engine::Permission::kMicrophone))
//     Engine::Permission::RequestUserPermission(std::string(Engine::Permission::kMicrophone),
//         [](const std::string&, Engine::PermissionResult r) { granted = r == Engine::PermissionResult::Granted; });
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class PermissionResult { Granted, Denied, DeniedAndDontAskAgain };

std::string_view PermissionResultName(PermissionResult result);

class Permission {
 public:
  static constexpr std::string_view kMicrophone = "android.permission.RECORD_AUDIO";
  // The gallery's write permissions, one per media kind, as the platforms that ask first split them.
  static constexpr std::string_view kGalleryWriteImages = "gallery.write.images";
  static constexpr std::string_view kGalleryWriteVideos = "gallery.write.videos";

  using Callback = std::function<void(const std::string& permission, PermissionResult result)>;

  static bool HasUserAuthorizedPermission(std::string_view permission);
  // Shows the dialog, unless the phone already holds a grant or a refusal for good: then the callback
  // hears that in the next frame without asking.
  static void RequestUserPermission(std::string permission, Callback callback);
};

}  // namespace Engine
