// MiboGround: a ground plot of the town (category 2801): its name and new flag live in its editable
// object's custom name as {"Ground":{...}}, its door opens when its home file is on the device, it
// leads into its dream home or the family home, and it converts between own ground and family ground
// with the home files, the backend grounds and a town save. Outside the town scene a plot only shows.
// Owned by its GameObject; main thread only.
//
//   ground->Init(editableObject);          // the town editor, when it makes the plot
//   ground->ChangeToFamilyGround([] { ... });
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "plimora/editing/GroundData.h"

namespace Plimora {

class EditableObject;
class GroundBlueTitleUI;
class GroundInteraction;
class SceneChangeArea;
class SpawnSetting;

class MiboGround : public Engine::Behaviour {
 public:
  static constexpr const char* kGroundKey = "Ground";
  static constexpr const char* kNoFamilyGround = "가족 그라운드가\n 존재하지 않습니다.";
  static constexpr const char* kEnterFromFamilyHome = "내 타운에 설치한\n가족 홈에서 입장할 수 있습니다.";

  // Set on the template; may be missing.
  Engine::Ref<SceneChangeArea> _miboGroundDoor;
  // Found among the plot's children when it wakes, unless the template set it.
  Engine::Ref<GroundInteraction> _groundIntercation;
  // Made from its template when the plot starts, unless the plot's layout placed one.
  Engine::Ref<GroundBlueTitleUI> _groundStateUI;
  Engine::Ref<EditableObject> _editableObject;
  bool _isFamilyGround = false;
  GroundData _groundData;
  bool _showOnly = false;

  MiboGround() = default;
  MiboGround(const MiboGround& other) = default;

  void Awake() override;
  void Start() override;
  void Update() override;

  // ---- state (MiboGround.cpp) ----
  void Init(EditableObject* editableObject);
  SpawnSetting* ReturnSpawn() const;
  // The placed id of the editable object, -1 without one; the index of the plot's ground home file.
  std::int32_t BuildedIdx() const;
  bool IsFamilyGround() const { return _isFamilyGround; }
  const std::string& GroundName() const { return _groundData.groundName; }
  void SetGroundName(std::string name);
  bool IsNew() const { return _groundData.isNew; }
  void SetIsNew(bool isNew);
  // The home this plot leads into is on the device (the visited host's when visiting).
  bool CanEnterGround() const;
  // Then the door shows exactly when the plot can be entered.
  void SetFamilyGround(bool isFamilyGround);
  void ShowGroundSettingUI(std::function<void()> onFinish);
  void ShowStateUI();
  void HideStateUI();
  void ShowNoFaimlyGroundPopup();

  // ---- entering (MiboGround.cpp) ----
  void EnterToHome();
  void GoToHome();

  // ---- conversions (MiboGroundConversion.cpp): onSuccess runs once the town save took the change ----
  void ChangeToFamilyGround(std::function<void()> onSuccess);
  void ChangeToNormalGround(std::function<void()> onSuccess);

 private:
  void ReadCustomName();
  void WriteCustomName();
  void SetDoorActive(bool active);
  void ConvertHomeToFamily(std::function<void()> onConverted, std::function<void()> onFailed);
  static Engine::Task<> SetFamilyGroundAndSave(Engine::Ref<MiboGround> self, bool value,
                                               std::function<void()> onSaved);
  // Refreshes the signed-in user's grounds, then runs `then` whichever way the fetch went.
  static void FetchGroundsThen(std::function<void()> then);
};

}  // namespace Plimora
