// ProfileUI_Rich: the profile card that names its user in a rich-text label (see ProfileUIBase).
// Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/RichTextLabel.h"
#include "plimora/ui/ProfileUIBase.h"

namespace Plimora::UI {

class ProfileUI_Rich : public ProfileUIBase {
 public:
  // Set on the template.
  Engine::Ref<Engine::RichTextLabel> profileNameText;

  ProfileUI_Rich() = default;
  ProfileUI_Rich(const ProfileUI_Rich& other) = default;

 protected:
  Engine::TextGraphic* NameLabel() const override { return profileNameText.get(); }
};

}  // namespace Plimora::UI
