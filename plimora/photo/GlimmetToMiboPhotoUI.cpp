/*
 * Opens the page whose photo text comes from the data service: the create button's state is set
 * once here, while the text is read again at click time.
 */
#include "plimora/photo/GlimmetToMiboPhotoUI.h"

#include "plimora/photo/MiboPhotoDataManager.h"

namespace Plimora {

void GlimmetToMiboPhotoUI::Show(OnCreate onClickCreated, OnClick onClickSelected) {
  gameObject()->SetActive(true);
  const auto written = [] { return MiboPhotoDataManager::Instance().InputText(); };
  if (createPhotoButton) createPhotoButton->SetInteractable(!written().empty());
  if (onClickCreated) BindCreate(std::move(onClickCreated), written);
  BindSelect(selectPhotoButton.get(), std::move(onClickSelected));
}

}  // namespace Plimora
