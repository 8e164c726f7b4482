// SnapPetSelector: the registration's carousel of pet pictures, one per pet type in type order, that
// settles on the picture nearest the view's start once a drag ends (the first of two equally near).
// Shown again, it jumps to the selected picture at once. Lives on the scroll view beside its
// ScrollRect; owned by its GameObject; main thread only.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Plimora {

class SnapPetSelector : public Engine::Behaviour, public Engine::IBeginDragHandler, public Engine::IEndDragHandler {
 public:
  // Set on the template.
  Engine::Ref<Engine::ScrollRect> scrollRect;
  float snapSpeed = 5;

  SnapPetSelector() = default;
  SnapPetSelector(const SnapPetSelector& other)
      : Engine::Behaviour(other), scrollRect(other.scrollRect), snapSpeed(other.snapSpeed) {}

  // The pet type of the selected picture is 7301 + the index.
  int CurrentItemIndex() const { return _currentItemIndex; }
  Engine::GameObject* CurrentItem() const;
  void SetCurrentIndex(int index);
  bool IsDragging() const { return _isDragging; }

  void OnEnable() override;
  void Update() override;
  void OnBeginDrag(Engine::PointerEventData& eventData) override;
  void OnEndDrag(Engine::PointerEventData& eventData) override;
  // Selects the picture nearest the view's start and moves the content a step towards it.
  void SnapToNearestItem();

 private:
  void CollectItems();
  float TargetX(int index) const;

  std::vector<Engine::Ref<Engine::RectTransform>> _items;
  int _currentItemIndex = 0;
  bool _isDragging = false;
  bool _firstUpdate = true;
};

}  // namespace Plimora
