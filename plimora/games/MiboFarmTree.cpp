/*
 * Runs a planted tree from creation or loading to harvest. Created and Loaded bind it to its soil
 * and manager, copy a record into the members and mark it spawned; from then on Update counts down
 * to the next level and the next condition. The state lives twice, in the members and in the
 * manager's record of the same id, and UpdateData copies the first into the second before handing
 * it on. A condition halts both countdowns until care clears it. Harvest deletes the record first,
 * and OnDie frees the soil at the end.
 */
#include "plimora/games/MiboFarmTree.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/core/WallClock.h"
#include "engine/math/Random.h"
#include "plimora/backend/DateTimeText.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/core/Utility.h"
#include "plimora/games/MiboFarm.h"
#include "plimora/games/MiboFarmTreeConditionUI.h"
#include "plimora/games/MiboFarmTreeManager.h"
#include "plimora/games/MiboFarmUI.h"
#include "plimora/games/MissionInteraction.h"
#include "plimora/games/Soil.h"
#include "plimora/games/UserPoint.h"
#include "plimora/session/SessionManager.h"

namespace Plimora {
namespace {

// With no session manager the tree counts as the owner's.
bool TreeOnGuestCopy() {
  const SessionManager* sessions = SessionManager::GetInstance();
  return sessions && sessions->Mode() == SessionManager::SessionMode::Guest;
}

// The coin usage of a harvest, by the tree's kind.
const char* HarvestUsageCode(MiboFarmTreeType type) {
  switch (type) {
    case MiboFarmTreeType::Apple: return "0822";
    case MiboFarmTreeType::Grape: return "0823";
    case MiboFarmTreeType::Peach: return "0824";
    default: return "0821";
  }
}

}  // namespace

MiboFarmTree::MiboFarmTree(const MiboFarmTree& other) = default;
MiboFarmTree::~MiboFarmTree() = default;

// The draw stays below GROW_THRESHOLD of 60, so a countdown started together with a level runs out
// before that level ends.
double MiboFarmTree::RandomConditionCountdown() { return Engine::Random::Range(10, 50); }

MiboFarmTreeManager* MiboFarmTree::FarmManager() const { return _manager.get(); }
Soil* MiboFarmTree::OwnerSoil() const { return _ownerSoil.get(); }

// Looked up by id at each use instead of being kept, since the record leaves the list at harvest;
// callers must expect null.
MiboFarmTreeData* MiboFarmTree::TreeData() const { return _manager ? _manager->GetTreeData(_id) : nullptr; }

void MiboFarmTree::Bind(Soil& soil) {
  _ownerSoil = &soil;
  // Without a manager above the soil the tree still grows, but has no record, saving or condition
  // screen; the other methods check for that.
  _manager = soil.GetComponentInParent<MiboFarmTreeManager>(true);
  _miboFarm = _manager ? _manager->Farm() : nullptr;
  if (!animatorHandler) animatorHandler = GetComponent<TreeAnimatorHandler>();
}

void MiboFarmTree::Created(std::int32_t id, Soil& soil, MiboFarmTreeType type) {
  Bind(soil);
  const MiboFarmTreeData record(id, static_cast<std::int32_t>(type), INIT_LEVEL, TreeCondition(),
                                Engine::WallClock::LocalNow().ToString(), RandomConditionCountdown(),
                                GROW_THRESHOLD);
  InitTreeValues(record);
  if (animatorHandler) animatorHandler->Init(_id, currentLevel);
  if (_manager) _manager->AddData(record);
  _isSpawned = true;
}

void MiboFarmTree::InitTreeValues(const MiboFarmTreeData& record) {
  // An unknown kind number becomes coffee, and an unreadable start time becomes a default date, so
  // a damaged record still loads.
  treeType = MiboFarmTreeTypeOf(record.Type).value_or(MiboFarmTreeType::Coffee);
  _id = record.Id;
  currentLevel = record.Level;
  _isDry = record.Condition.IsWithered;
  _isSick = record.Condition.IsSick;
  _isDamaged = record.Condition.IsDamaged;
  _initTime = Network::DateTimeText::Parse(std::string_view(record.InitialTime)).value_or(Engine::LocalDateTime{});
  // A stored countdown of 0 or less has already run out, so a new one is drawn.
  _conditionEventTriggerTime =
      record.ConditionEventTriggerTime > 0 ? record.ConditionEventTriggerTime : RandomConditionCountdown();
  _growEventTriggerTime = record.GrowEventTriggerTime;
}

void MiboFarmTree::Loaded(const MiboFarmTreeData& record, const std::string& lastSavedTime, Soil& soil) {
  Bind(soil);
  InitTreeValues(record);
  if (!TreeOnGuestCopy()) {
    // An empty or unreadable save time is no time away.
    if (const std::optional<Engine::LocalDateTime> saved = Network::DateTimeText::Parse(std::string_view(lastSavedTime))) {
      const auto away = Engine::WallClock::LocalNow().SinceEpoch() - saved->SinceEpoch();
      const float seconds = std::chrono::duration<float>(away).count();
      // Whole minutes away become levels: level 2 after 150 s gains floor(2.5) = 2 and loads at 4,
      // while level 3 after 400 s would reach 9 and is clamped to 5. Exactly 60 s gives nothing,
      // nor does a save time in the future, whose difference is negative.
      if (seconds > GROW_THRESHOLD && currentLevel <= 4 && IsHealthy()) {
        const auto grown = currentLevel + static_cast<std::int32_t>(std::floor(seconds / float(GROW_THRESHOLD)));
        currentLevel = std::clamp(grown, 0, MAX_LEVEL);
        UpdateData();
      }
    }
  }
  if (animatorHandler) animatorHandler->Init(_id, currentLevel);
  InitTreeCondition();
  _isSpawned = true;
}

// Shows a loaded condition again. The record already holds it, hence no save.
void MiboFarmTree::InitTreeCondition() {
  if (_isDry)
    SetWithered(false);
  else if (_isSick)
    SetSick(false);
  else if (_isDamaged)
    SetDamaged(false);
}

void MiboFarmTree::Update() {
  if (!_isSpawned || _isHarvested || TreeOnGuestCopy()) return;
  // An unhealthy tree stops both countdowns where they are, and they go on from there after care.
  if (currentLevel >= MAX_LEVEL || !IsHealthy()) return;
  const double delta = Engine::Time::deltaTime();
  UpdateGrow(delta);
  UpdateConditionEvent(delta);
}

void MiboFarmTree::UpdateGrow(double delta) {
  // Tested before the subtraction, so the level comes one frame after the countdown drops below
  // zero, and this frame's delta already counts towards the next level.
  if (_growEventTriggerTime < 0) Grow();
  _growEventTriggerTime -= delta;
}

void MiboFarmTree::UpdateConditionEvent(double delta) {
  // The flag allows one event per level; Grow sets it again.
  if (currentLevel > 3 || !_canUpdateConditionEvent || !IsHealthy()) return;
  if (_conditionEventTriggerTime < 0) {
    ChangeConditionRandomly();
    _canUpdateConditionEvent = false;
    return;
  }
  _conditionEventTriggerTime -= delta;
  // Only the record in memory follows each frame; the farm is not saved here.
  if (MiboFarmTreeData* record = TreeData()) record->ConditionEventTriggerTime = _conditionEventTriggerTime;
}

// Four calls lead from level 1 to 5, about four minutes without a condition. UpdateData comes last
// so that the record gets the new level together with both fresh countdowns.
void MiboFarmTree::Grow() {
  ++currentLevel;
  if (MiboFarmTreeData* record = TreeData()) record->Level = currentLevel;
  if (animatorHandler) animatorHandler->PlayGrowAnimation(currentLevel);
  _conditionEventTriggerTime = RandomConditionCountdown();
  _canUpdateConditionEvent = true;
  _growEventTriggerTime = GROW_THRESHOLD;
  if (currentLevel == MAX_LEVEL) UpdateConditionUI();
  UpdateData();
}

void MiboFarmTree::ChangeConditionRandomly() {
  // With no records the share is 0, which avoids a division by zero. With 3 of 10 trees sick or
  // damaged the share is 0.3 and the tree can only wither; with 2 of 10 any of the three
  // conditions may come.
  const std::size_t records = _manager && _manager->TempTreesData() ? _manager->TempTreesData()->size() : 0;
  const double sickShare = records ? double(_manager->GetSickOrDamagedTreesCount()) / double(records) : 0;
  if (sickShare >= kSickShareForWater) {
    SetWithered(true);
  } else {
    switch (Engine::Random::Range(0, 3)) {
      case 0: SetWithered(true); break;
      case 1: SetSick(true); break;
      default: SetDamaged(true); break;
    }
  }
  UpdateConditionUI();
}

// The record's flag is set even when save is false; save only decides whether the farm is written
// too. SetSick and SetDamaged work alike.
void MiboFarmTree::SetWithered(bool save) {
  _isDry = true;
  if (MiboFarmTreeData* record = TreeData()) record->Condition.IsWithered = true;
  if (animatorHandler) animatorHandler->PlayWitheredAnimation();
  if (save) UpdateData();
}

void MiboFarmTree::SetSick(bool save) {
  _isSick = true;
  if (MiboFarmTreeData* record = TreeData()) record->Condition.IsSick = true;
  if (animatorHandler) animatorHandler->PlaySickAnimation();
  if (save) UpdateData();
}

void MiboFarmTree::SetDamaged(bool save) {
  _isDamaged = true;
  if (MiboFarmTreeData* record = TreeData()) record->Condition.IsDamaged = true;
  if (animatorHandler) animatorHandler->PlayDamagedAnimation();
  if (save) UpdateData();
}

void MiboFarmTree::WriteRecord() {
  MiboFarmTreeData* record = TreeData();
  if (!record) return;
  record->Level = currentLevel;
  record->Condition = TreeCondition(_isDry, _isSick, _isDamaged);
  record->ConditionEventTriggerTime = _conditionEventTriggerTime;
  record->GrowEventTriggerTime = _growEventTriggerTime;
}

void MiboFarmTree::UpdateData() {
  if (TreeOnGuestCopy() || !_manager) return;
  WriteRecord();
  // After a harvest the record is gone, so a late call saves nothing.
  if (MiboFarmTreeData* record = TreeData()) _manager->UpdateData(*record);
}

void MiboFarmTree::OnWater() {
  _isDry = false;
  AfterCare();
}

void MiboFarmTree::OnHeal() {
  _isSick = false;
  AfterCare();
}

void MiboFarmTree::OnKillBug() {
  _isDamaged = false;
  AfterCare();
}

// Runs after the care method has cleared its flag, so UpdateData writes the cured state.
void MiboFarmTree::AfterCare() {
  if (animatorHandler) animatorHandler->PlayRecoveryAnimation();
  DeactivateConditionUI();
  UpdateData();
}

void MiboFarmTree::OnHarvest() {
  // The harvested flag keeps a second click during the animation from paying again.
  if (_isHarvested || !IsFullyGrown() || TreeOnGuestCopy()) return;
  Harvest().Forget();
}

Engine::Task<> MiboFarmTree::Harvest() {
  // The tree may be destroyed during either wait, so self is tested after each one before a member
  // is touched.
  Engine::Ref<MiboFarmTree> self(this);
  if (animatorHandler) animatorHandler->PlayHarvestAnimation();
  DeactivateConditionUI();
  // The record goes (and the farm is saved without it) before anything is paid, so that no failure
  // after this point brings the grown tree back to be harvested again.
  _isHarvested = true;
  if (_manager) _manager->DeleteData(_id);
  if (MiboFarmUI* overlay = _manager ? _manager->FarmUI() : nullptr) overlay->ShowRewardNotification(treeType);
  if (UserPoint* coins = UserPoint::Instance())
    coins->AddPoint(HarvestUsageCode(treeType), Utility::GetTreeNameByTreeType(static_cast<int>(treeType)) + " 수확");
  // Stays empty when the request fails: the missions are then not reported, but the tree still
  // goes and frees its soil.
  std::optional<std::int32_t> harvests;
  try {
    harvests = co_await Network::MiboNetworkManager::Instance().SetFarmHarvest();
  } catch (const std::exception& error) {
    Engine::Debug::LogError(std::string("[MiboFarmTree] the harvest was not counted: ") + error.what());
  }
  if (!self) co_return;
  if (harvests) {
    // The second mission is asked only when the count is exactly 5, the first at each counted
    // harvest.
    if (*harvests == 5 && missionInteractions.size() > 1 && missionInteractions[1])
      missionInteractions[1]->RequestMissionState();
    if (!missionInteractions.empty() && missionInteractions[0]) missionInteractions[0]->RequestMissionState();
  }
  // The harvest animation plays out before the tree goes.
  co_await Engine::WaitForSeconds(kHarvestSeconds);
  if (self) self->OnDie();
}

void MiboFarmTree::OnDie() {
  _isSpawned = false;
  if (_ownerSoil) _ownerSoil->OnResetSoil();
}

void MiboFarmTree::OnStartInteraction() {
  if (TreeOnGuestCopy() || !_manager) return;
  // Selection must come first, since UpdateConditionUI ignores a tree that is not the selected
  // one.
  _manager->SetSelectedTree(this);
  ActivateConditionUI();
}

void MiboFarmTree::OnFinshInteraction() { DeactivateConditionUI(); }

void MiboFarmTree::ActivateConditionUI() {
  MiboFarmTreeConditionUI* screen = _manager ? _manager->ConditionUI() : nullptr;
  if (!screen) return;
  if (!IsHealthy() || IsFullyGrown()) screen->gameObject()->SetActive(true);
  UpdateConditionUI();
}

void MiboFarmTree::DeactivateConditionUI() {
  MiboFarmTreeConditionUI* screen = _manager ? _manager->ConditionUI() : nullptr;
  if (!screen) return;
  // The listeners go before the screen is hidden, so no button stays bound to a tree the player
  // has left.
  screen->ClearEvents();
  if (screen->gameObject()->activeSelf()) screen->gameObject()->SetActive(false);
}

void MiboFarmTree::UpdateConditionUI() {
  MiboFarmTreeConditionUI* screen = _manager ? _manager->ConditionUI() : nullptr;
  // The trees of a manager share one screen; without this test a tree growing elsewhere would take
  // over its buttons.
  if (!screen || !_manager || _manager->SelectedTree() != this) return;
  screen->UpdateButtonEvent(*this);
  screen->UpdateButtonInteractable(treeType, TreeCondition(_isDry, _isSick, _isDamaged), IsFullyGrown(), _isHarvested);
}

}  // namespace Plimora
