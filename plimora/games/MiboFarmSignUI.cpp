/*
 * Steps the sign through its pages, with selectIndex as the state: -1 while closed, otherwise the
 * page shown.
 */
#include "plimora/games/MiboFarmSignUI.h"

namespace Plimora {

void MiboFarmSignUI::Awake() {
  const Engine::Ref<MiboFarmSignUI> self(this);
  if (closeButton)
    closeButton->onClick.AddListener([self] {
      if (self) self->OnClickClose();
    });
  if (nextButton)
    nextButton->onClick.AddListener([self] {
      if (self) self->OnClickNext();
    });
}

void MiboFarmSignUI::Show() {
  gameObject()->SetActive(true);
  selectIndex = 0;
  ChangeInfoPage(0);
  if (buttonText) buttonText->SetText(kNextCaption);
}

void MiboFarmSignUI::ChangeInfoPage(int index) {
  // Each slot is set on or off, so an index outside 0 to 3 hides all the pages.
  for (int i = 0; i < kPages; ++i)
    if (infoList[std::size_t(i)]) infoList[std::size_t(i)]->SetActive(i == index);
}

void MiboFarmSignUI::Hide() {
  selectIndex = -1;
  gameObject()->SetActive(false);
}

void MiboFarmSignUI::OnClickClose() { Hide(); }

void MiboFarmSignUI::OnClickNext() {
  if (selectIndex < 0) return;
  // From page 2 a click shows page 3 and the confirm caption; the next click lands here and
  // closes.
  if (selectIndex == kPages - 1) {
    Hide();
    if (buttonText) buttonText->SetText(kNextCaption);
    return;
  }
  ChangeInfoPage(++selectIndex);
  if (selectIndex == kPages - 1 && buttonText) buttonText->SetText(kConfirmCaption);
}

}  // namespace Plimora
