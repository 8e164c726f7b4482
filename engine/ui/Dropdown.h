// Dropdown: a choice among options (a text and an optional image each). The caption shows the chosen
// option; a click opens a list made from the template (a toggle per option, the chosen one on) above
// everything else, with a screen-wide blocker behind it; choosing an item, or tapping the blocker,
// closes it. onValueChanged is raised on a real change only. Owned by its GameObject; main thread only.
//
//   dropdown->AddOptions({"A", "B", "C"});
//   dropdown->onValueChanged.AddListener([](int i) { Use(i); });
//   dropdown->SetValueWithoutNotify(2);   // caption "C"
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextGraphic.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  struct OptionData {
    std::string text;
    std::shared_ptr<Sprite> image;
  };

  Dropdown() = default;
  // Settings and template listeners; an open list belongs to the original.
  Dropdown(const Dropdown& other);

  const std::vector<OptionData>& options() const { return options_; }
  void SetOptions(std::vector<OptionData> options);
  void AddOptions(const std::vector<std::string>& texts);
  void AddOptions(const std::vector<OptionData>& options);
  void ClearOptions();
  int value() const { return value_; }
  void SetValue(int v) { Set(v, true); }
  void SetValueWithoutNotify(int v) { Set(v, false); }
  void RefreshShownValue();

  TextGraphic* captionText() const { return captionText_.get(); }
  void SetCaptionText(TextGraphic* t) { captionText_ = t, RefreshShownValue(); }
  Image* captionImage() const { return captionImage_.get(); }
  void SetCaptionImage(Image* i) { captionImage_ = i, RefreshShownValue(); }
  // The list's template: an inactive object holding an item with a Toggle (and a text, an image).
  RectTransform* listTemplate() const { return template_.get(); }
  void SetTemplate(RectTransform* t) { template_ = t; }

  void Show();
  void Hide();
  bool IsExpanded() const { return static_cast<bool>(list_); }
  GameObject* list() const { return list_.get(); }

  UIEvent<int> onValueChanged;

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;
  void OnDisable() override;

 private:
  void Set(int v, bool notify);
  void Choose(int index);
  GameObject* MakeBlocker();
  void FillItems(GameObject* list);

  std::vector<OptionData> options_;
  int value_ = 0;
  Ref<TextGraphic> captionText_;
  Ref<Image> captionImage_;
  Ref<RectTransform> template_;
  Ref<GameObject> list_, blocker_;
};

}  // namespace Engine
