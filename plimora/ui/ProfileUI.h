// ProfileUI: the profile card that names its user in a plain label (see ProfileUIBase). Owned by
// its GameObject; main thread only.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "plimora/ui/ProfileUIBase.h"

namespace Plimora::UI {

class ProfileUI : public ProfileUIBase {
 public:
  // Set on the template.
  Engine::Ref<Engine::Text> profileNameText;

  ProfileUI() = default;
  ProfileUI(const ProfileUI& other) = default;

 protected:
  Engine::TextGraphic* NameLabel() const override { return profileNameText.get(); }
};

}  // namespace Plimora::UI
