/*
 * Polls the resource service after each frame and turns its finished-bundle count into a stage
 * text and flags, and its byte share into the slider and percentage. FinishProgress writes the end
 * state and sets _isFinish, after which LateUpdate returns early and leaves those final values
 * alone. Widgets that are not set are skipped.
 */
#include "plimora/lobby/ResouceLoadProgress.h"

#include <algorithm>
#include <cmath>

#include "plimora/core/ResourceManager.h"
#include "plimora/lobby/AssetDownloadUI.h"

namespace Plimora {

std::string ResouceLoadProgress::StageText(std::int32_t finished) {
  switch (finished) {
    case 1: return "웬들 타운을 구성 중 입니다";
    case 2: return "펫이 마중하러 달려가고 있어요";
    case 3: return "웬들 타운에 다와가요";
    default: return {};
  }
}

void ResouceLoadProgress::SetDebugLog(const std::string& text) {
#ifndef NDEBUG
  if (_introDebug) _introDebug->SetText(text);
#else
  (void)text;
#endif
}

// LateUpdate calls this on each frame while the count stays at 2 or 3, so ChangeToHighlight runs
// repeatedly on the same flag.
void ResouceLoadProgress::Highlight(std::size_t flag) {
  if (flag < _flags.size() && _flags[flag]) _flags[flag]->ChangeToHighlight();
}

void ResouceLoadProgress::ShowCount(const std::string& stage) {
  const ResourceManager* resources = ResourceManager::GetInstance();
  // Without the service the count reads 0. With two bundles of five finished, the label ends in
  // "...2/5".
  const std::int32_t finished = resources ? resources->FinishedDownLoadCnt() : 0;
  if (_downLoadProgress)
    _downLoadProgress->SetText(stage + "..." + std::to_string(finished) + "/" +
                               std::to_string(ResourceManager::MaxDownLoadCnt()));
}

void ResouceLoadProgress::LateUpdate() {
  const ResourceManager* resources = ResourceManager::GetInstance();
  // Until the total is above zero the widgets keep the values they had.
  if (_isFinish || !resources || ResourceManager::MaxDownLoadCnt() <= 0) return;
  const std::int32_t finished = resources->FinishedDownLoadCnt();
  if (finished == 2) Highlight(0);
  if (finished == 3) Highlight(1);
  ShowCount(StageText(finished));
  // The byte share already covers every bundle; mixing in the bundle count would leave 0..1.
  const float value = std::clamp(resources->DownloadProgress(), 0.0f, 1.0f);
  if (_progressbar) _progressbar->SetValue(value);
  // Rounded down, so 0.999 shows 99% and 100% appears only at a full share.
  if (_progressPersent)
    _progressPersent->SetText(std::to_string(static_cast<int>(std::floor(value * 100))) + "%");
  if (_remainTimeText) {
    const std::uint64_t seconds = resources->DownloadRemainSec();
    _remainTimeText->SetText("남은 다운로드 시간은 " + AssetDownloadUI::RemainTimeText(seconds) + " 입니다.");
    // An empty duration hides the whole line, because the sentence around it would be left with a
    // gap.
    _remainTimeText->gameObject()->SetActive(!AssetDownloadUI::RemainTimeText(seconds).empty());
  }
}

void ResouceLoadProgress::FinishProgress() {
  ShowCount("환영합니다");
  if (_progressbar) _progressbar->SetValue(1);
  if (_progressPersent) _progressPersent->SetText("100%");
  Highlight(2);
  _isFinish = true;
}

}  // namespace Plimora
