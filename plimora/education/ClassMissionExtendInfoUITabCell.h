// ClassMissionExtendInfoUITabCell: one mission's tab in the class-mission tabs: the mission's name on
// a toggle that joins its parent's toggle group, so that exactly one tab is on. Owned by its
// GameObject in the tab list; main thread only.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"
#include "plimora/ui/ImageItemUIBase.h"

namespace Plimora {

class ClassMissionExtendInfoUITabCell : public UI::ImageItemUIBase<> {
 public:
  ClassMissionExtendInfoUITabCell() = default;
  ClassMissionExtendInfoUITabCell(const ClassMissionExtendInfoUITabCell& other) = default;

  Engine::Toggle* Toggle() const { return _toggle.get(); }

  void Awake() override;

 protected:
  // Teachers type the names.
  void ApplyLabel(const std::shared_ptr<UI::ImageItemData>& model) override;

 private:
  Engine::Ref<Engine::Toggle> _toggle;
};

}  // namespace Plimora
