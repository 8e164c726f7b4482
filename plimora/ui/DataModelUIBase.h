// DataModelUIBase<TModel>: a cell bound to one model: it keeps its owning panel and the model it
// shows, and derived cells draw the model in OnAssignedModel. The cell is owned by its GameObject
// (under a list panel's items root); the model is shared with whoever built the list. Main thread only.
#pragma once

#include <concepts>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "plimora/ui/PlimoraUIPanelBase.h"

namespace Plimora::UI {

template <class TModel>
  requires std::default_initializable<TModel>
class DataModelUIBase : public Engine::Behaviour {
 public:
  const std::shared_ptr<TModel>& Model() const { return _model; }
  PlimoraUIPanelBase* UIPanelRef() const { return _uiPanelRef.get(); }

  void Init(PlimoraUIPanelBase* panel) { _uiPanelRef = panel; }
  void AssignModel(std::shared_ptr<TModel> model) {
    _model = std::move(model);
    OnAssignedModel(_model);
  }

 protected:
  DataModelUIBase() = default;
  DataModelUIBase(const DataModelUIBase& other) = default;
  virtual void OnAssignedModel(const std::shared_ptr<TModel>& model) = 0;

  std::shared_ptr<TModel> _model;
  Engine::Ref<PlimoraUIPanelBase> _uiPanelRef;
};

}  // namespace Plimora::UI
