// The UI's event handler interfaces. A component derives from the ones it wants; the EventSystem
// finds them by type on the object the pointer is over, or on the nearest ancestor that has one
// (an enabled behaviour on an active object). Main thread only.
//
//   class Card : public Engine::Behaviour, public Engine::IPointerClickHandler {
//     void OnPointerClick(Engine::PointerEventData& e) override { Open(); }
//   };
#pragma once

#include "engine/ui/PointerEventData.h"

namespace Engine {

class IEventSystemHandler {
 public:
  virtual ~IEventSystemHandler() = default;
};

#define ENGINE_UI_HANDLER(Name, Method, Data)  \
  class Name : public virtual IEventSystemHandler { \
   public:                                      \
    virtual void Method(Data& eventData) = 0;   \
  };

ENGINE_UI_HANDLER(IPointerEnterHandler, OnPointerEnter, PointerEventData)
ENGINE_UI_HANDLER(IPointerExitHandler, OnPointerExit, PointerEventData)
ENGINE_UI_HANDLER(IPointerDownHandler, OnPointerDown, PointerEventData)
ENGINE_UI_HANDLER(IPointerUpHandler, OnPointerUp, PointerEventData)
ENGINE_UI_HANDLER(IPointerClickHandler, OnPointerClick, PointerEventData)
ENGINE_UI_HANDLER(IInitializePotentialDragHandler, OnInitializePotentialDrag, PointerEventData)
ENGINE_UI_HANDLER(IBeginDragHandler, OnBeginDrag, PointerEventData)
ENGINE_UI_HANDLER(IDragHandler, OnDrag, PointerEventData)
ENGINE_UI_HANDLER(IEndDragHandler, OnEndDrag, PointerEventData)
ENGINE_UI_HANDLER(IDropHandler, OnDrop, PointerEventData)
ENGINE_UI_HANDLER(IScrollHandler, OnScroll, PointerEventData)
ENGINE_UI_HANDLER(IUpdateSelectedHandler, OnUpdateSelected, BaseEventData)
ENGINE_UI_HANDLER(ISelectHandler, OnSelect, BaseEventData)
ENGINE_UI_HANDLER(IDeselectHandler, OnDeselect, BaseEventData)
ENGINE_UI_HANDLER(ISubmitHandler, OnSubmit, BaseEventData)

#undef ENGINE_UI_HANDLER

}  // namespace Engine
