#include "plimora/world/TownInteractionBtnGroup.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "plimora/avatar/PlayerRigTesting.h"
#include "plimora/core/SceneChangeManager.h"
#include "plimora/session/SessionManager.h"

namespace Plimora {
namespace {

class TownInteractionBtnGroupTest : public Testing::PlayerRigTest {
 protected:
  void TearDown() override {
    SessionManager::Instance()->TEST_SetMode(SessionManager::SessionMode::Single);
    PlayerRigTest::TearDown();
  }
  static InteractionBtn* MakeBtn(const char* name, Engine::Transform* row) {
    Engine::GameObject* object = Engine::GameObject::Create(name, row);
    auto* button = object->AddComponent<Engine::Button>();
    auto* btn = object->AddComponent<InteractionBtn>();
    btn->_btn = button;
    object->SetActive(false);
    return btn;
  }
  TownInteractionBtnGroup* MakeRow() {
    Engine::GameObject* root = Engine::GameObject::Create("TownRow");
    root->SetActive(false);
    auto* row = root->AddComponent<TownInteractionBtnGroup>();
    row->_townEditBtn = MakeBtn("TownEditBtn", root->transform());
    row->_interestBtn = MakeBtn("InterestBtn", root->transform());
    root->SetActive(true);
    engine.Frames(1);  // it starts
    return row;
  }
  static bool Shown(const InteractionBtn* btn) { return btn->gameObject()->activeSelf(); }
};

TEST_F(TownInteractionBtnGroupTest, TheTownEditButtonShowsOnlyAloneInTheOwnTownAndOutsideAStore) {
  TownInteractionBtnGroup* row = MakeRow();
  EXPECT_TRUE(Shown(row->TownEditBtn())) << "no session runs";
  row->HideTownEditBtn();
  SessionManager::Instance()->TEST_SetMode(SessionManager::SessionMode::Guest);
  SceneChangeManager::Instance()->OnMoveToTownEvent.Invoke();
  EXPECT_FALSE(Shown(row->TownEditBtn())) << "visiting another user's town";
  SessionManager::Instance()->TEST_SetMode(SessionManager::SessionMode::Single);
  player->OnEnterStore();
  SceneChangeManager::Instance()->OnMoveToTownEvent.Invoke();
  EXPECT_FALSE(Shown(row->TownEditBtn())) << "inside a store";
  player->OnExitStore();
  SceneChangeManager::Instance()->OnMoveToTownEvent.Invoke();
  EXPECT_TRUE(Shown(row->TownEditBtn()));

  row->ShowInterestBtn();
  EXPECT_TRUE(Shown(row->_interestBtn.get()));
  row->HideInterestBtn();
  EXPECT_FALSE(Shown(row->_interestBtn.get()));
}

TEST_F(TownInteractionBtnGroupTest, TheTownEditButtonIsPressableOnlyInTheQuarterViewOnFoot) {
  TownInteractionBtnGroup* row = MakeRow();
  client->SetIsFinishIntro(true);
  const struct {
    const char* label;
    CameraController::CameraState camera;
    bool pressable;
  } cases[] = {{"quarter", CameraController::CameraState::Quarter, true},
               {"first person", CameraController::CameraState::FirstPerson, false},
               {"back", CameraController::CameraState::Back, false},
               {"quarter again", CameraController::CameraState::Quarter, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    rig->ChangeCameraState(c.camera);
    engine.Frames(1);
    EXPECT_EQ(row->TownEditBtn()->Btn()->interactable(), c.pressable);
  }
}

}  // namespace
}  // namespace Plimora
