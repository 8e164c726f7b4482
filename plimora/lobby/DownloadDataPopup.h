// DownloadDataPopup: the plain download-size question: "{0}MB" with the size in whole MiB and a
// confirm button that runs the kept action and hides the popup. Owned by its GameObject; main
// thread only.
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Plimora {

class DownloadDataPopup : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<Engine::Text> _dataText;

  DownloadDataPopup() = default;
  // The kept action belongs to the original.
  DownloadDataPopup(const DownloadDataPopup& other) : Engine::Behaviour(other), _dataText(other._dataText) {}

  // The size in bytes, as a floating-point number.
  void Show(double byteSize, std::function<void()> onClickConfirmAction);
  void OnClickConfrimBtn();

 private:
  std::function<void()> _onClickConfirmAction;
};

}  // namespace Plimora
