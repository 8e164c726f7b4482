// PlimoraUIWriteYoutubeURLPopup: the popup in which the owner of a media screen types a video-site
// link. Its confirm button only takes a click while the field holds text; confirming hands the text
// to onClickConfirmButtonEvent and closes the popup. Owned by its GameObject on the popup canvas;
// main thread only.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"
#include "plimora/ui/PlimoraUIConfirmPopup.h"

namespace Plimora {

class PlimoraUIWriteYoutubeURLPopup : public UI::PlimoraUIConfirmPopup {
 public:
  static constexpr const char* kPopupName = "PlimoraUIWriteYoutubeURLPopup";
  static constexpr const char* kBlueprintPath = "_Local/Blueprints/UI/Popup/PlimoraUIWriteYoutubeURLPopup";

  // Set on the template.
  Engine::Ref<Engine::InputField> urlInputfield;
  Engine::Event<const std::string&> onClickConfirmButtonEvent;

  PlimoraUIWriteYoutubeURLPopup() = default;
  PlimoraUIWriteYoutubeURLPopup(const PlimoraUIWriteYoutubeURLPopup& other) = default;

  void Awake() override;
  void OnDestroy() override;
  void OnClickedConfirm() override;

  static void RegisterTemplate();

 private:
  void OnTextChanged(const std::string& text);

  Engine::EventHandle textChanged_ = 0;
};

}  // namespace Plimora
