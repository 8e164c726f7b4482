// MiboPhotoEditSideScrollUI: one resource list of the editor's side panel, filled once from the
// backend's resources of its group and mirroring the group's choice; the category and background
// lists derive from it. Owned by its GameObject; main thread only.
#pragma once

#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/backend/GlimmetRecords.h"
#include "plimora/photo/GlimmetGroupCode.h"

namespace Plimora {

class MiboPhotoEditSideScrollUI : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Transform> contentsArea;  // with the items' toggle group
  Engine::Ref<Engine::GameObject> item;         // the ResourceItem template
  GlimmetGroupCode contentType = GlimmetGroupCode::Avatar;
  std::vector<Engine::Ref<Engine::GameObject>> contentList;
  std::vector<Network::MiboPhotoResource> resourceList;
  std::optional<Network::GlimmetItemInfo> createdInfo;

  void OnEnable() override;
  virtual void ChangeScrollItemState(bool state);
  virtual void Show();
  virtual void Clear();
  virtual void Refresh();
  void SetType(GlimmetGroupCode type) { contentType = type; }
  GlimmetGroupCode ContentType() const { return contentType; }

  // The type of a created choice; ETC when there is none or it is empty or unknown.
  static Network::GlimmetTypeCode TypeOf(const std::optional<Network::GlimmetItemInfo>& info);

 protected:
  void TakeCreatedInfo();
  // Builds one item per resource; externalOff keeps every item off.
  void BuildItems(std::vector<Network::MiboPhotoResource> resources, Network::GlimmetTypeCode type, bool externalOff);
  Engine::Task<> Fill();
};

}  // namespace Plimora
