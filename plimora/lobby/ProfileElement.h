// ProfileElement: one cell of the profile picture picker: the picture, its selection mark and the
// button that reports a press with the cell. Made from "_Local/Blueprints/UI/ProfileElement"; owned
// by its GameObject; main thread only.
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"

namespace Plimora {

class ProfileElement : public Engine::Behaviour {
 public:
  static constexpr const char* kTemplatePath = "_Local/Blueprints/UI/ProfileElement";

  // Set on the template.
  Engine::Ref<Engine::RawImage> _profileRawImg;
  Engine::Ref<Engine::GameObject> _selectImg;
  Engine::Ref<Engine::Button> _btn;

  Engine::Event<ProfileElement*> OnClickEvent;

  ProfileElement() = default;
  // Settings only; listeners belong to the original.
  ProfileElement(const ProfileElement& other)
      : Engine::Behaviour(other),
        _profileRawImg(other._profileRawImg),
        _selectImg(other._selectImg),
        _btn(other._btn) {}

  bool IsSelect() const { return _selectImg && _selectImg->activeSelf(); }
  const std::shared_ptr<Engine::Texture2D>& CurTexture() const { return _curTexture; }

  void Init(std::shared_ptr<Engine::Texture2D> texture);
  void OnSelected();
  void UnSelect();

  void Awake() override;

  static void RegisterTemplate();
  static void BuildTemplate(Engine::GameObject& root);

 private:
  std::shared_ptr<Engine::Texture2D> _curTexture;
};

}  // namespace Plimora
