// PlimoraUICafeMarlowCanelFailedPopup: the campus cafe's notice that a cancellation was refused
// ("CafeMarlowCancelPopup"); its text and button come from its template. Made by the UI manager and
// destroyed after it closes; owned by its GameObject; main thread only.
#pragma once

#include "plimora/ui/PlimoraUIConfirmCancelPopup.h"

namespace Plimora {

class PlimoraUICafeMarlowCanelFailedPopup : public UI::PlimoraUIConfirmCancelPopup {
 public:
  static constexpr const char* kPopupName = "CafeMarlowCancelPopup";
  static constexpr const char* kBlueprintPath = "_Local/Blueprints/UI/Popup/CafeMarlowCancelPopup";
  static constexpr const char* kContent = "예약 취소에 실패했습니다.\n잠시 후 다시 시도해 주세요.";

  void OnClickedConfirm() override { PlimoraUIConfirmCancelPopup::OnClickedConfirm(); }

  // Its template, listed with the built-in popups (CafeMarlowPopupBlueprints.cpp).
  static void RegisterTemplate();
};

}  // namespace Plimora
