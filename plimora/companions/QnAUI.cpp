#include "plimora/companions/QnAUI.h"

#include "plimora/companions/NPCDialogUI.h"

namespace Plimora {

void QnAUI::Appear(const std::string& npcName) {
  npcName_ = npcName;
  closing_ = false;
  if (npcImage) npcImage->SetTexture(NPCDialogUI::LoadPicture(npcName));
  ShowPage(0);
}

void QnAUI::ShowPage(int index) {
  for (std::size_t i = 0; i < pages.size(); ++i)
    if (pages[i]) pages[i]->SetActive(static_cast<int>(i) == index);
  currentPage_ = pages.empty() ? -1 : index;
}

Engine::Task<> QnAUI::Disappear() {
  Engine::Ref<QnAUI> self(this);
  closing_ = true;
  co_await Engine::Delay(closeDuration);
  if (self) self->closing_ = false;
}

}  // namespace Plimora
