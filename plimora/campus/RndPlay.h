// RndPlay: the campus document board: the first page of the newest document entry on a panel in the
// world, scaled by the page's proportions, and opened in the full-screen viewer from the button shown
// while the player stands at the board. A newer entry or a new version of its document is downloaded
// again, under a name that carries both. Its stand (RndPlayFeedBack) shows the reactions. An
// interaction; owned by its GameObject; main thread only.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/platform/PdfDocument.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "plimora/backend/RndPlayRecords.h"
#include "plimora/campus/ZurIduzPDFViewer.h"
#include "plimora/world/InteractionBase.h"

namespace Plimora {

class RndPlayFeedBack;

class RndPlay : public InteractionBase {
 public:
  static constexpr const char* kTemplate = "Blueprints/ZurIduz/RndPlay";
  static constexpr const char* kFileName = "RndPlayPDF";
  static constexpr const char* kExtension = ".pdf";

  // Set in the scene.
  Engine::Ref<Engine::MeshRenderer> _renderer;
  Engine::Ref<Engine::GameObject> _fullScreenObj;
  Engine::Ref<ZurIduzPDFViewer> _pdfViewer;
  Engine::Ref<RndPlayFeedBack> _rndPlayUI;

  RndPlay() = default;
  RndPlay(const RndPlay& other)
      : InteractionBase(other),
        _renderer(other._renderer),
        _fullScreenObj(other._fullScreenObj),
        _pdfViewer(other._pdfViewer),
        _rndPlayUI(other._rndPlayUI) {}

  // The board, its stand and their panels.
  static void BuildTemplate(Engine::GameObject& root);
  // The document's file name for an entry: the entry's number and the asset's version; empty when
  // either is no number.
  static std::string DocumentName(const Network::GetRndPlayResult& result);

  void Awake() override;
  void Start() override;

  void UpdateNewestRndPlay();
  void SetRndPlay(const Network::GetRndPlayResult& result);
  void SetFeedback(const Network::GetRndPlayFeedbackResult& feedback);
  void SetPDF(const std::filesystem::path& localPath);
  std::shared_ptr<Engine::Texture2D> GetPDFImage(int index) const;
  void SetTexture(std::shared_ptr<Engine::Texture2D> texture);
  void OnClickFullScreen();

  void OnStartInteraction() override;
  void OnFinshInteraction() override;

  bool HasDocument() const { return _pdfdoc.GetPageCount() > 0; }
  const Engine::PdfDocument& Document() const { return _pdfdoc; }
  const Network::GetRndPlayResult& Result() const { return _result; }
  const std::shared_ptr<Engine::Material>& PageMaterial() const { return _material; }
  const std::filesystem::path& DocumentPath() const { return _pdfPath; }
  Engine::Vector3 OriginScale() const { return _originScale; }

 private:
  std::shared_ptr<Engine::Material> _material;
  Network::GetRndPlayResult _result;
  Engine::PdfDocument _pdfdoc;
  Network::GetRndPlayFeedbackResult _feedback;
  // The document asked for last; a newer entry or version asks again.
  std::string _cachedDocument;
  std::filesystem::path _pdfPath;
  int _currentPDFIdx = 0;
  Engine::Vector3 _originScale = Engine::Vector3::one();
};

}  // namespace Plimora
