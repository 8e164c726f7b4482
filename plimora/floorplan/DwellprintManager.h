// DwellprintManager: the twin-home flow: the screens on its own canvas with which a user chooses what
// a home is made of (a packaged template home, a saved decorated home or a bought interior); the
// choice is written as the target home file (the single home, a ground or the family home),
// uploaded, and, when asked, the user is taken into that home. One live flow at a time; the client
// root destroys it with the main screens. Owned by its canvas object; main thread only.
//
//   DwellprintManager::StartDwellprint(returnSpawn);               // from the town's home entrance
//   flow->StartDwellprintUI(HomeKind::DreamHome, false, 2, ground, nullptr);
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Result.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/editing/HomeKind.h"

namespace Plimora {

class DecoratedHomeSelectUI;
class HomeInteriorSelectUIPanel;
class MiboGround;
class SpawnSetting;
class TemplateSelectUI;
class ThumbnailDownloader;

class DwellprintManager : public Engine::Behaviour {
 public:
  static constexpr const char* kCanvas = "Blueprints/UI/Canvas/DwellprintUI_Horizon_Canvas";
  static constexpr const char* kLoading = "Blueprints/UI/Canvas/DwellprintUI_Loading";
  static constexpr const char* kMenuCode = "2202";
  static constexpr const char* kUploadFailedText = "홈을 저장하지 못했습니다.\n잠시 후 다시 시도해주세요.";
  using Action = std::function<void()>;

  // Set on the template.
  Engine::Ref<TemplateSelectUI> _templateSelectUI;
  Engine::Ref<DecoratedHomeSelectUI> _decoatedHomeSelectUI;
  Engine::Ref<HomeInteriorSelectUIPanel> _homeInteriorSelectUIPanel;
  Engine::Ref<ThumbnailDownloader> _thumbnailDownLoader;

  static inline Engine::Event<> OnMoveToHomeStaticEvent;
  static inline Engine::Event<> OnCreateTemplateStaticEvent;
  Engine::Event<> OnCreateTemplateEvent;

  DwellprintManager() = default;
  DwellprintManager(const DwellprintManager& other);

  // Copies the canvas template and starts the flow for the single home; null without the template.
  static DwellprintManager* StartDwellprint(SpawnSetting* returnSpawn);
  void StartDwellprintUI(HomeKind targetKind, bool shouldMoveToHome, std::int32_t enterGroundIdx,
                         MiboGround* targetMiboGround, SpawnSetting* returnSpawn);
  void ShowDwellprintUI();

  // True when no live flow exists (none was made or it was destroyed).
  static bool IsNull() { return !instance_; }
  static DwellprintManager* Instance() { return instance_.get(); }
  // Gives the joystick back and destroys the flow's canvas.
  static void DestroyDwellprintManager();

  // Made on first use under the flow's canvas.
  Engine::GameObject* DwellprintLoadingObj();

  // ---- the canvas's buttons ----
  void OnClickShowTemplate();
  void OnClickShowDecoratedHome();
  void OnClickShowBuyedHome();
  void OnClickTemplateConfirm();
  void CloseDwellprintUI() { DestroyDwellprintManager(); }

  void InActiveAllUI();
  void CreateTemplateFile();
  void CreateTemplateFile(Action OnFinishTwin);
  void CreateTemplateFileAndMoveToHome();
  void OverwriteDecoratedHomeToTwinHome(const std::string& homeJson, Action OnFinishTwin);
  void SaveTwinHome();
  void HandleGroundTwin();
  void MoveToHome();

  HomeKind TargetHomeKind() const { return _targetHomeKind; }
  bool ShouldMoveToHome() const { return _shouldMoveToHome; }
  std::int32_t EnterGroundIdx() const { return _enterGroundIdx; }

  void Awake() override { instance_ = this; }
  void Start() override;

 private:
  // Writes the text as the home file of the target kind; nothing for a flow with no target.
  Engine::Status WriteTargetHomeFile(std::string_view json);
  // Steps after the file is written: the finish action, the events, the overlay, the menu and the upload.
  void FinishTwin(const Action& OnFinishTwin);
  void SetLoading(bool shown);
  static void ShowUploadFailed();
  static void SetJoystick(bool active);

  static inline Engine::Ref<DwellprintManager> instance_;

  bool _shouldMoveToHome = true;
  Engine::Ref<Engine::GameObject> _dwellprintLoadingObj;
  std::int32_t _enterGroundIdx = -1;
  HomeKind _targetHomeKind = HomeKind::Cnt;
  Engine::Ref<MiboGround> _targetMiboGround;
  Engine::Ref<SpawnSetting> _returnSpawner;
};

}  // namespace Plimora
