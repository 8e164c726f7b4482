// The central reaction to the server's error codes.
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/StringDefine.h"

namespace Plimora::Network {

void NetworkManager::HandleErrorCode(const std::string& errorCode) {
  Engine::Ref<NetworkManager> self(this);
  auto logout = [self] {
    if (self) self->StartCoroutine(self->LogOutRoutine({}));
  };
  if (errorCode == "10108") {
    ShowCommonPopup(std::string(StringDefine::EXPIRED_REFRESH_TOKEN), logout);
  } else if (errorCode == "10110") {
    ShowCommonPopup(std::string(StringDefine::DUPLICATE_SIGNIN), logout);
  } else if (errorCode == "10109") {
    ShowWarningPopup(std::string(StringDefine::CANNOT_LEAVE_BECAUSE_FAMILY_REPRESENT),
                     std::string(StringDefine::CANNOT_LEAVE_BECAUSE_FAMILY_REPRESENT_DETAIL));
  } else if (errorCode == "10611" && !_creatingSpaceStorage) {
    // The storage requests may answer "10611" themselves: one creation at a time, or they would
    // call each other for ever.
    _creatingSpaceStorage = true;
    auto done = [self] {
      if (self) self->_creatingSpaceStorage = false;
    };
    CreateSpaceStorage(
        [self, done] {
          if (self) self->GetSpaceStorage(done, done);
        },
        done);
  }
}

}  // namespace Plimora::Network
