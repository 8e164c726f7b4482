/*
 * Sizes the image to the texels its uvRect covers, first collapsing the anchors so that sizeDelta
 * is the whole size.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"

namespace Engine {

void RawImage::SetNativeSize() {
  if (!texture_) return;
  RectTransform* rt = rectTransform();
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta({texture_->width() * uvRect_.width, texture_->height() * uvRect_.height});
}

}  // namespace Engine
