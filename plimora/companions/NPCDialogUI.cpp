#include "plimora/companions/NPCDialogUI.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Wait.h"
#include "plimora/core/ResourceManager.h"

namespace Plimora {

NPCDialogUI* NPCDialogUI::Show(const std::string& npcName, const std::string& content,
                               const std::string& confirmButtonText, const std::string& cancelButtonText,
                               bool isRightBtn, bool showCancelBtn, Action confirmAction, Action cancelAction,
                               Action onShowAction, Action onCloseAction, bool /*onAnimation*/) {
  if (NPCDialogUI* open = Current()) open->Close();
  auto* box = Engine::GameObject::Create("NPCDialogUI")->AddComponent<NPCDialogUI>();
  box->_npcName = npcName;
  box->_content = content;
  box->_confirmText = confirmButtonText;
  box->_cancelText = cancelButtonText;
  box->_isRightBtn = isRightBtn;
  box->_showCancelBtn = showCancelBtn;
  box->_confirmAction = std::move(confirmAction);
  box->_cancelAction = std::move(cancelAction);
  box->_onCloseAction = std::move(onCloseAction);
  box->_picture = LoadPicture(npcName);
  _current = box;
  if (onShowAction) onShowAction();
  return box;
}

std::shared_ptr<Engine::Texture2D> NPCDialogUI::LoadPicture(const std::string& npcName) {
  if (npcName.empty()) return nullptr;
  // Built-in assets are looked up without regard to case, so one picture serves either spelling.
  return ResourceManager::Load<Engine::Texture2D>(kPictureFolder + npcName, ".png");
}

void NPCDialogUI::OnClickConfirmBtn() {
  if (_isClosed) return;
  Action action = _confirmAction;
  Close();
  if (action) action();
}

void NPCDialogUI::OnClickCancelBtn() {
  if (_isClosed) return;
  Action action = _cancelAction;
  Close();
  if (action) action();
}

void NPCDialogUI::Close() {
  if (_isClosed) return;
  _isClosed = true;
  if (_current.get() == this) _current = nullptr;
  StartCoroutine(CloseAfterDelay());
}

Engine::Routine NPCDialogUI::CloseAfterDelay() {
  co_await Engine::WaitForSeconds(kCloseActionDelay);
  if (_onCloseAction) _onCloseAction();
  Engine::Destroy(gameObject());
}

void NPCDialogUI::OnDestroy() {
  if (_current.get() == this) _current = nullptr;
}

}  // namespace Plimora
