/*
 * Opens the inherited page with an empty selection handler, then binds the real one to this page's
 * button.
 */
#include "plimora/photo/TextToMiboPhotoUI.h"

namespace Plimora {

void TextToMiboPhotoUI::Show(OnCreate onClickCreated, OnClick onClickSelected) {
  MiboPhotoCreatorUI::Show(std::move(onClickCreated), {});
  BindSelect(selectPhotoButton.get(), std::move(onClickSelected));
}

}  // namespace Plimora
