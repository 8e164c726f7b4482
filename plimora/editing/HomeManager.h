// HomeManager: the home scene's manager. When the scene starts it picks the local file of the
// scene's home kind, builds the home from a fresh floor plan or loads the saved space through the
// working copy "Home.json", then places the boundary walls, exits, doors, calendar icon, editable
// furniture, spawn, first-visit key and pet; it keeps the player inside, saves and uploads the home
// by kind, owns the home's memo objects and rebuilds the family home before a family edit. One per
// home scene, a scene component; main thread only.
//
//   HomeManager* home = HomeManager::Instance();
//   home->HomeEditor()->StartEditor();
//   home->Save();                        // Home.json and the kind's file, uploaded in Single mode
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "plimora/editing/FurnitureEditor.h"
#include "plimora/editing/HomeKind.h"
#include "plimora/floorplan/FurnitureManager.h"
#include "plimora/floorplan/TileAssembly.h"
#include "plimora/social/CalendarIcon.h"
#include "plimora/social/DefaultSpaceMemoSpawn.h"
#include "plimora/social/SpaceMemoBtn.h"
#include "plimora/social/SpaceMemoListUI.h"
#include "plimora/space/StyleManager.h"
#include "plimora/space/XRSpaceStructure.h"
#include "plimora/world/SpawnSetting.h"

namespace ZARARezaz {
class LoadContext;
}  // namespace ZARARezaz

namespace Plimora {

class HomeExit;
class MemoUI;

class HomeManager : public Engine::Behaviour {
 public:
  static constexpr float DEFAULT_MEMO_HEIGHT = 1.5f;
  static constexpr float kFallHeight = -100;
  static constexpr const char* kStyleType = "01";
  static constexpr const char* kBgmPath = "Sound/BGM/BGM_MiboHomeAndGround";
  static constexpr const char* kSpaceMemoBlueprint = "Blueprints/SpaceMemoObjectBtn";
  static constexpr const char* kCalendarBlueprint = "Blueprints/Furnitures/Calendar";
  static constexpr const char* kCatalogue = "DataAssets/BaseFurnitureGroup";

  // ---- set in the scene ----
  Engine::Ref<Engine::GameObject> _homeRoot;
  Engine::Ref<FurnitureEditor> _furnitureEditor;
  Engine::Ref<TileAssembly> _homeBuilder;
  Engine::Ref<SpawnSetting> _townSpawn;
  Engine::Ref<SpaceMemoListUI> _memoListUI;

  HomeManager() = default;
  HomeManager(const HomeManager& other);

  static HomeManager* Instance() { return _instance.get(); }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // ---- building (HomeManager.cpp) ----
  // The file of the kind: "TwinHome.json", the visited host's ground file or family file.
  std::optional<std::filesystem::path> KindFilePath() const;
  // False, logged and the player sent back to the town, when the kind's file cannot be read.
  bool BuildHome();
  void LoadHome();
  void LoadToJson(const std::shared_ptr<ZARARezaz::LoadContext>& loadContext);
  void StartAssembleTiles(const std::filesystem::path& twinFilePath, std::function<void()> OnFinishAssembleTiles);
  void SetFurnitures();
  void OnFinishBuild();
  void SetHomeLimite();
  void SetHomeSpawn(const Engine::Transform& spawnTransform);
  void AssignEditObj();
  void CheckFirstHomeIn();
  void LoadPet();
  void CheckPlayerHeight();
  void SetExit();
  void SetActiveExit(bool value);
  void InitDoor();
  void OpenAllDoor();
  void CloseAllDoor();
  void ClearHome();
  void PrepareFamilyEdit(std::function<void()> onFailed);
  void OnPreparedFamilyEdit();

  // ---- saving (HomeManagerSave.cpp) ----
  void Save();
  std::string SaveAndGetHomeJson(std::int32_t slotNum);

  // ---- memos and the calendar icon (HomeManagerMemo.cpp) ----
  SpaceMemoBtn* CreateSpaceMemo(Engine::Vector3 pos, Engine::Vector3 euler, std::function<void()> OnClickAction);
  SpaceMemoBtn* CreateDefaultSpaceMemo(Engine::Vector3 pos);
  void CreateDefaultSpaceMemo();
  void MaybeUpdateSpaceMemo();
  bool IsExistNonWritedMemo() const;
  SpaceMemoBtn* NonWritedMemo() const;
  void RemoveNoWirtedMemo();
  void RemoveSpaceMemo(SpaceMemoBtn* spaceMemoBtn);
  void SetActiveAllMemo(bool value);
  void TryAssginDefaultMemoSpawn();
  void OnFinishHomeEdit();
  void MaybeCreateCalendarIcon();
  // The memo writer and reader, made from its template on first use and again once it destroyed
  // its template; bound to the family and the post-it store.
  MemoUI* spaceMemoUI();
  // The reader made ready and every other memo object hidden.
  void PrepareReadMemo(SpaceMemoBtn* btn);
  // Every memo object shown again and both post-it lists asked again.
  void FinishReadMemo();

  // ---- state ----
  HomeKind CurrentHomeKind() const { return _homeKind; }
  bool CanFamilyEdit() const { return _familyEditPrepared; }
  bool IsInitialized() const { return _isinitialize; }
  FurnitureEditor* HomeEditor() const { return _furnitureEditor.get(); }
  SpawnSetting* TownSpawn() const { return _townSpawn.get(); }
  SpawnSetting* HomeSpawn() const { return _homeSpawn.get(); }
  SpaceMemoListUI* MemoListUI() const { return _memoListUI.get(); }
  std::vector<HomeExit*> Exits() const;
  ZARARezaz::XRSpaceStructure* XRSpaceStructure() const { return _xrSpaceStructure.get(); }
  const EditableObjectList& EditObjects() const { return _editObjects; }
  CalendarIcon* Calendar() const { return _calendarIcon.get(); }
  SpaceMemoBtn* DefaultMemo() const { return _defaultBtn.get(); }
  const std::vector<Engine::Ref<SpaceMemoBtn>>& SpaceMemoList() const { return _spaceMemoList; }
  bool HasMirror() const;
  bool HasMemoCreator() const;

 private:
  Engine::Routine InitRoutine(std::function<void()> finishAction);
  void FirstSpawn();
  // The highlight camera takes the main camera's projection now that the player stands at the spawn.
  static void RefreshHighlightCamera();
  // In a running session: until the session has spawned this client's own networked spawner.
  static bool IsLocalPlayerSpawned();
  void OnMemoClosed(SpaceMemoBtn* memo);
  Engine::GameObject* SpaceRoot() const;
  // Back to the town: a home that cannot be built has nowhere to stand.
  void LeaveUnbuiltHome(const std::string& why);
  // The saved scene rebuilt from what is shown, under the space folder; none when it cannot be.
  std::optional<std::string> PrepareAndWrite(const std::string& fileName);
  void UploadByKind();
  static void ReportUploadFailed(const std::string& what);

  static inline Engine::Ref<HomeManager> _instance;

  bool _isinitialize = false;
  bool _familyEditPrepared = false;
  HomeKind _homeKind = HomeKind::Cnt;
  Engine::Ref<ZARARezaz::XRSpaceStructure> _xrSpaceStructure;
  Engine::Ref<DefaultSpaceMemoSpawn> _defaultMemoSpawn;
  Engine::Ref<CalendarIcon> _calendarIcon;
  ZARARezaz::StyleManager _sm;
  std::shared_ptr<FurnitureManager> _fm;
  Engine::Ref<SpawnSetting> _homeSpawn;
  Engine::Ref<SpaceMemoBtn> _defaultBtn;
  EditableObjectList _editObjects;
  std::vector<Engine::Ref<SpaceMemoBtn>> _spaceMemoList;
  Engine::Ref<MemoUI> _spaceMemoUI;
  std::optional<Engine::Coroutine> _initRoutine;
};

}  // namespace Plimora
