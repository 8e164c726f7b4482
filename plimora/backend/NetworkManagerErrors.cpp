// The central reaction to the server's error codes.
#include "plimora/backend/NetworkManager.h"

namespace Plimora::Network {

void NetworkManager::HandleErrorCode(const std::string& errorCode) {
  Engine::Ref<NetworkManager> self(this);
  auto logout = [self] {
    if (self) self->StartCoroutine(self->LogOutRoutine({}));
  };
  if (errorCode == "10108") {
    ShowCommonPopup("토큰이 만료되었습니다.", logout);
  } else if (errorCode == "10110") {
    ShowCommonPopup("다른 기기에서 계정이 로그인되었습니다.", logout);
  } else if (errorCode == "10109") {
    ShowWarningPopup("가족의 호스트는 회원 탈퇴할 수 없습니다",
                     "다른 가족을 호스트로 변경하거나\n가족을 삭제하고 다시 시도하세요.");
  } else if (errorCode == "10611") {
    CreateSpaceStorage(
        [self] {
          if (self) self->GetSpaceStorage({}, {});
        },
        {});
  }
}

}  // namespace Plimora::Network
