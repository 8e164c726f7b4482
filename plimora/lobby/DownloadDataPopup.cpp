#include "plimora/lobby/DownloadDataPopup.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"

namespace Plimora {

void DownloadDataPopup::Show(double byteSize, std::function<void()> onClickConfirmAction) {
  // A size that is no number or below nothing shows as nothing rather than as garbage.
  const double mebibytes = std::isfinite(byteSize) && byteSize > 0 ? std::trunc(byteSize / 1048576.0) : 0;
  if (_dataText) _dataText->SetText(std::to_string(static_cast<long long>(mebibytes)) + "MB");
  gameObject()->SetActive(true);
  _onClickConfirmAction = std::move(onClickConfirmAction);
}

void DownloadDataPopup::OnClickConfrimBtn() {
  if (_onClickConfirmAction) _onClickConfirmAction();
  gameObject()->SetActive(false);
}

}  // namespace Plimora
