/*
 * Fetches the newest entry, then its feedback and its PDF, and shows the first page as the texture
 * of a renderer in the scene. Start begins the chain, SetRndPlay splits it into the two requests,
 * and SetPDF and SetFeedback finish them in whichever order they answer. _cachedDocument names the
 * document last asked for, and _pdfdoc and _pdfPath hold the one on display. UpdateNewestRndPlay
 * can run again, and an unchanged document is not downloaded twice.
 */
#include "plimora/campus/RndPlay.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/campus/RndPlayFeedBack.h"
#include "plimora/media/PDFPageImage.h"

namespace Plimora {
namespace {

bool IsNumber(const std::string& text) {
  // The unsigned char matters: isdigit is undefined for the negative values a plain char may hold.
  // Empty text counts as no number.
  return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

}  // namespace

std::string RndPlay::DocumentName(const Network::GetRndPlayResult& result) {
  if (result.rndPlayAssetList.empty()) return {};
  const std::string& version = result.rndPlayAssetList.front().assetVersionNo;
  // Both parts become a file name, and digits alone cannot bring in a path separator. Entry 12
  // with version 3 gives kFileName followed by "_12_3"; an empty result means there is no usable
  // name.
  if (!IsNumber(result.rndPlaySeqNo) || !IsNumber(version)) return {};
  return std::string(kFileName) + "_" + result.rndPlaySeqNo + "_" + version;
}

void RndPlay::Awake() {
  if (!_renderer) return;
  std::vector<std::shared_ptr<Engine::Material>> materials = _renderer->materials();
  if (!materials.empty()) _material = materials.back();
  // Kept as the base for each later scaling, so the pages' proportions do not multiply up.
  _originScale = _renderer->transform()->localScale();
}

void RndPlay::Start() { UpdateNewestRndPlay(); }

void RndPlay::UpdateNewestRndPlay() {
  Network::NetworkManager::Instance()->GetNewestRndPlay(
      [self = Engine::Ref<RndPlay>(this)](const Network::GetRndPlayResult& result) {
        if (self) self->SetRndPlay(result);
      },
      {});
}

void RndPlay::SetRndPlay(const Network::GetRndPlayResult& result) {
  // Stored before the feedback request, because SetFeedback takes the user's own feedback code
  // from it.
  _result = result;
  if (result.rndPlayAssetList.empty()) return;
  const Engine::Ref<RndPlay> self(this);
  Network::NetworkManager* network = Network::NetworkManager::Instance();
  network->GetRndPlayFeedback(
      result.rndPlaySeqNo,
      [self](const Network::GetRndPlayFeedbackResult& feedback) {
        if (self) self->SetFeedback(feedback);
      },
      {});
  const std::string name = DocumentName(result);
  if (name.empty()) {
    Engine::Debug::LogWarning("[RndPlay] the entry " + result.rndPlaySeqNo + " names its document by no number");
    return;
  }
  if (name == _cachedDocument) return;
  // Set before the download begins, so another fetch in the meantime does not start the same one
  // again. The failure callback clears it only if the name still matches, leaving a newer
  // download's name alone.
  _cachedDocument = name;
  network->DownloadFile(
      result.rndPlayAssetList.front().assetFilePath, name, Engine::Application::persistentDataPath(),
      [self](const std::filesystem::path& path) {
        if (self) self->SetPDF(path);
      },
      [self, name] {
        // The next fetch tries again.
        if (self && self->_cachedDocument == name) self->_cachedDocument.clear();
      },
      kExtension);
}

void RndPlay::SetFeedback(const Network::GetRndPlayFeedbackResult& feedback) {
  _feedback = feedback;
  if (_rndPlayUI) _rndPlayUI->Init(feedback, _result.myFeedbackTypeCode);
}

void RndPlay::SetPDF(const std::filesystem::path& localPath) {
  // Opened into a local first, so a file without pages leaves the current document and its page on
  // display.
  Engine::PdfDocument document(localPath);
  if (document.GetPageCount() < 1) {
    Engine::Debug::LogWarning("[RndPlay] no pages in " + localPath.filename().string());
    return;
  }
  // Only the newest document stays in the data folder.
  if (!_pdfPath.empty() && _pdfPath != localPath) {
    std::error_code ignored;
    // The error_code overload reports a failed removal instead of throwing, and the new document
    // is shown regardless.
    std::filesystem::remove(_pdfPath, ignored);
  }
  _pdfPath = localPath;
  _pdfdoc = std::move(document);
  _currentPDFIdx = 0;
  SetTexture(GetPDFImage(_currentPDFIdx));
}

std::shared_ptr<Engine::Texture2D> RndPlay::GetPDFImage(int index) const { return PDFPageImage::Render(_pdfdoc, index); }

void RndPlay::SetTexture(std::shared_ptr<Engine::Texture2D> texture) {
  // A missing texture changes nothing, and the width test keeps the division below from dividing
  // by zero.
  if (!texture || texture->width() <= 0 || !_renderer) return;
  if (!_renderer->gameObject()->activeInHierarchy()) _renderer->gameObject()->SetActive(true);
  // Worked out before the texture is moved into the material. A page 800 wide and 600 high gives
  // 0.75, so an original y scale of 2 becomes 1.5 while x stays.
  const float aspect = float(texture->height()) / float(texture->width());
  if (_material) _material->SetMainTexture(std::move(texture));
  _renderer->transform()->SetLocalScale({_originScale.x, _originScale.y * aspect, _originScale.z});
}

void RndPlay::OnClickFullScreen() {
  if (_pdfViewer && HasDocument()) _pdfViewer->Show(_pdfdoc);
}

void RndPlay::OnStartInteraction() {
  // The full-screen control appears only when there is a document for OnClickFullScreen to pass to
  // the viewer.
  if (_fullScreenObj) _fullScreenObj->SetActive(HasDocument());
}

void RndPlay::OnFinshInteraction() {
  if (_fullScreenObj) _fullScreenObj->SetActive(false);
  if (_rndPlayUI) _rndPlayUI->Hide();
}

}  // namespace Plimora
