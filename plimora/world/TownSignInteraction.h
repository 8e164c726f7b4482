// TownSignInteraction: a placed town sign with a title and a body. Its title tag floats above it;
// the owner alone in the town edits the two texts, which go into the prop's custom name as
// {"title":…,"content":…} and up with the town; in a session everyone reads them. Owned by its
// GameObject under the placed prop; main thread only.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "plimora/world/RoadSignInteraction.h"
#include "plimora/world/TownSignBlueTitleUI.h"

namespace Plimora {

class TownSignInteraction : public RoadSignInteraction {
 public:
  struct TownSignContent {
    std::string title;
    std::string content;
  };

  TownSignContent _signContent;
  Engine::Ref<TownSignBlueTitleUI> _blueTitleUI;

  TownSignInteraction() = default;
  // A copy makes its own title tag when it wakes.
  TownSignInteraction(const TownSignInteraction& other) : RoadSignInteraction(other) {}

  void Init() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnStartInteraction() override;
  void OnFinshInteraction() override;
  void OnButtonClicked() override;

 private:
  void OnConfirmInput(const std::string& title, const std::string& content);

  Engine::EventHandle _titleClickHandle = 0;
};

}  // namespace Plimora
