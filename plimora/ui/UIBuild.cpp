#include "plimora/ui/UIBuild.h"

#include "plimora/ui/SkinSprite.h"
#include "plimora/ui/UISkin.h"

namespace Plimora::UI::UIBuild {

Engine::RectTransform* Place(Engine::GameObject& object, Engine::Vector2 size, Engine::Vector2 position,
                             Engine::Vector2 anchorMin, Engine::Vector2 anchorMax) {
  auto* rect = Engine::RectTransform::Of(object.transform());
  if (!rect) rect = object.AddComponent<Engine::RectTransform>();
  rect->SetPlacement(anchorMin, anchorMax, size, position);
  return rect;
}

Engine::RectTransform* Child(std::string name, Engine::Transform* parent, Engine::Vector2 size,
                             Engine::Vector2 position, Engine::Vector2 anchorMin, Engine::Vector2 anchorMax) {
  Engine::GameObject* child = Engine::GameObject::Create(std::move(name), parent);
  return Place(*child, size, position, anchorMin, anchorMax);
}

Engine::RectTransform* Stretch(Engine::GameObject& object) { return Place(object, {0, 0}, {0, 0}, {0, 0}, {1, 1}); }

Engine::RectTransform* StretchChild(std::string name, Engine::Transform* parent) {
  return Child(std::move(name), parent, {0, 0}, {0, 0}, {0, 0}, {1, 1});
}

Engine::Image* Fill(Engine::GameObject& object, Engine::Color color) {
  auto* image = object.AddComponent<Engine::Image>();
  image->SetColor(color);
  return image;
}

Engine::Image* Icon(Engine::GameObject& object, std::string_view iconName) {
  Engine::Image* image = Fill(object, UISkin::kPaper);
  SkinSprite::Name(*image, UISkin::IconPath(iconName));
  image->SetPreserveAspect(true);
  return image;
}

Engine::Image* Frame(Engine::GameObject& object, Engine::Color tint, std::string_view frame) {
  Engine::Image* image = Fill(object, tint);
  SkinSprite::Name(*image, std::string(frame), Engine::Image::Type::Sliced);
  return image;
}

Engine::Text* MakeLabel(std::string name, Engine::Transform* parent, std::string text, Engine::Vector2 size,
                        int fontSize) {
  Engine::RectTransform* rect = Child(std::move(name), parent, size);
  auto* label = rect->gameObject()->AddComponent<Engine::Text>();
  label->SetFontSize(fontSize);
  label->SetAlignment(Engine::TextAnchor::MiddleCenter);
  // Words stand on paper unless their caller says otherwise.
  label->SetColor(UISkin::kInk);
  label->SetRaycastTarget(false);
  label->SetText(std::move(text));
  return label;
}

Engine::Button* MakeButton(std::string name, Engine::Transform* parent, std::string caption, Engine::Vector2 size,
                           Engine::Vector2 position) {
  const bool iconOnly = caption.empty();
  const std::string iconName = name;
  Engine::RectTransform* rect = Child(std::move(name), parent, size, position);
  Engine::Image* background = iconOnly ? Icon(*rect->gameObject(), iconName)
                                       : Frame(*rect->gameObject(), UISkin::kPrimary);
  auto* button = rect->gameObject()->AddComponent<Engine::Button>();
  button->SetTargetGraphic(background);
  Engine::Text* label = MakeLabel("Text", rect, std::move(caption), size);
  label->SetColor(iconOnly ? UISkin::kInk : UISkin::kOnPrimary);
  Stretch(*label->gameObject());
  return button;
}

}  // namespace Plimora::UI::UIBuild
