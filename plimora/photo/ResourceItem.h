// ResourceItem: one thumbnail of an editor side list: its toggle in the list's group makes its
// resource the group's choice in the data service (none when the list has no item on). Owned by its
// GameObject; main thread only.
#pragma once

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "plimora/backend/GlimmetRecords.h"
#include "plimora/photo/GlimmetGroupCode.h"

namespace Plimora {

class ResourceItem : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Image> backgroundImage;
  GlimmetGroupCode groupCode = GlimmetGroupCode::Avatar;
  Network::MiboPhotoResource resourceInfo;

  void Init(GlimmetGroupCode group, Network::GlimmetTypeCode typeCode, Network::MiboPhotoResource info);
  // Switching on at once stores the choice; the thumbnail follows.
  Engine::Task<> Create(Engine::Transform* parent, bool isOn);
  static ResourceItem* FindActiveItem(Engine::Transform* parent);
  Engine::Toggle* GetToggle() const { return GetComponent<Engine::Toggle>(); }

 private:
  void OnChanged();
};

}  // namespace Plimora
