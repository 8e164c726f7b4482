/*
 * Switches the unread mark to follow the letter lists, and opens the letter box, which is made at
 * the first click and reused afterwards.
 */
#include "plimora/social/LetterBtnUI.h"

#include "engine/core/Objects.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/social/FriendMemoManager.h"

namespace Plimora {

void LetterBtnUI::Update() {
  const bool unread = FriendMemoManager::Instance()->IsExistNewMessage();
  // Sets the mark only on a change, not on every frame.
  if (Engine::GameObject* mark = _alertPoint.get(); mark && mark->activeSelf() != unread) mark->SetActive(unread);
}

void LetterBtnUI::OnClickLetterBtn() {
  if (!letterBoxUI) {
    Engine::AssetPtr<Engine::GameObject> model =
        ResourceManager::Load<Engine::GameObject>(LetterBoxUI::kTemplate, ".blueprint");
    if (!model) return;
    letterBoxUI = Engine::Instantiate(model)->GetComponent<LetterBoxUI>();
    if (!letterBoxUI) return;
    // Runs once per made box, ahead of its first Init.
    letterBoxUI->AssginNecessaryObj();
  }
  letterBoxUI->gameObject()->SetActive(true);
  letterBoxUI->Init();
}

}  // namespace Plimora
