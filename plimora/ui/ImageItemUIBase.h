// ImageItemUIBase<TModel>: the icon cell: shows its model's name as its object name, the caption in
// its labels and the icon fetched by address through the image cache of its owning panel (or a
// picture the model carries). A newer model cancels the icon fetch of the older one. Owned by its
// GameObject; main thread only.
//
//   class RoomCell : public Plimora::UI::ImageItemUIBase<RoomData> { ... };
//   cell->AssignModel(std::make_shared<RoomData>(...));
// ImageItemUIBase<> is the cell over the standard model.
#pragma once

#include <concepts>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Text.h"
#include "plimora/ui/DataModelUIBase.h"
#include "plimora/ui/ImageItemData.h"
#include "plimora/ui/MiboCancellationTokenSource.h"

namespace Plimora::UI {

// What every icon cell does the same way, whatever its model type.
struct ImageItemUIShared {
  // The image cache a panel's cells fetch into: named after the panel's own (most derived) type,
  // "Default" without a panel.
  static std::string CacheKey(const PlimoraUIPanelBase* panel);
  static void ApplyName(Engine::GameObject& cell, const ImageItemData& model);
  static void ApplyLabel(Engine::Text* label, Engine::RichTextLabel* labelRich, const ImageItemData& model);
  // Returns at once; the fetch goes on by itself and lands only while `slot` still holds its source.
  static void ApplyIconURL(Engine::Image* icon, const ImageItemData& model, const PlimoraUIPanelBase* panel,
                           std::unique_ptr<MiboCancellationTokenSource>& slot);
};

template <class TModel = ImageItemData>
  requires std::derived_from<TModel, ImageItemData>
class ImageItemUIBase : public DataModelUIBase<TModel> {
 public:
  // Parts set on the template.
  Engine::Ref<Engine::Image> icon;
  Engine::Ref<Engine::Text> label;
  Engine::Ref<Engine::RichTextLabel> labelRich;

  Engine::Image* Icon() const { return icon.get(); }
  Engine::Text* Label() const { return label.get(); }
  Engine::RichTextLabel* LabelRich() const { return labelRich.get(); }

  ImageItemUIBase() = default;
  // A copy starts with no fetch of its own.
  ImageItemUIBase(const ImageItemUIBase& other)
      : DataModelUIBase<TModel>(other), icon(other.icon), label(other.label), labelRich(other.labelRich) {}
  ~ImageItemUIBase() override {
    if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
  }

 protected:
  void OnAssignedModel(const std::shared_ptr<TModel>& model) override {
    ApplyName(model);
    ApplyLabel(model);
    ApplyIconURL(model);
  }
  virtual void ApplyName(const std::shared_ptr<TModel>& model) {
    if (model) ImageItemUIShared::ApplyName(*this->gameObject(), *model);
  }
  virtual void ApplyLabel(const std::shared_ptr<TModel>& model) {
    if (model) ImageItemUIShared::ApplyLabel(label.get(), labelRich.get(), *model);
  }
  virtual void ApplyIconURL(const std::shared_ptr<TModel>& model) {
    if (model) ImageItemUIShared::ApplyIconURL(icon.get(), *model, this->UIPanelRef(), _cancellationTokenSource);
  }

  std::unique_ptr<MiboCancellationTokenSource> _cancellationTokenSource;
};

}  // namespace Plimora::UI
