// TalkTesting: what the NPC and furniture interaction tests share: the overlay with its action strip
// and the town's row (TownRowTest), a home scene with its row and decorating panel, the client root's
// player, and an NPC body whose animator knows the greeting. Tests only; main thread.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIDriver.h"
#include "plimora/avatar/AvatarAndPetDecorateEditUIPanel.h"
#include "plimora/avatar/CameraController.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/core/Client.h"
#include "plimora/session/SessionManager.h"
#include "plimora/ui/HomeInteractionBtnGroup.h"
#include "plimora/ui/ScreenUITesting.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/world/TownInteractionBtnGroup.h"
#include "plimora/world/TownRowTesting.h"

namespace Plimora::Testing {

class TalkTest : public TownRowTest {
 protected:
  // A home scene with its row and the decorating panel; the overlay stays from the town.
  UI::HomeInteractionBtnGroup* LoadHome() {
    UI::HomeInteractionBtnGroup* row = nullptr;
    Load("MiboHome", [&] {
      SceneCanvas("HomeCanvas", 0, [&](Engine::Transform* canvas) {
        decorate = PanelUnder<AvatarAndPetDecorateEditUIPanel>(canvas, "AvatarAndPetDecorateEditUIPanel", false);
        row = UI::HomeInteractionBtnGroup::BuildTemplate(*Engine::GameObject::Create("HomeBtnGroup", canvas), false);
      });
    });
    Client::Instance()->CameraController()->ChangeCameraState(CameraController::CameraState::Quarter);
    SessionManager::Instance()->Empty();
    engine.Frames(1);
    return row;
  }
  // The decorating panel on a canvas of the current scene.
  void PlaceDecoratePanel() {
    SceneCanvas("SceneCanvas", 0, [&](Engine::Transform* canvas) {
      decorate = PanelUnder<AvatarAndPetDecorateEditUIPanel>(canvas, "AvatarAndPetDecorateEditUIPanel", false);
    });
  }
  // Where the local player stands now.
  static Engine::Vector3 PlayerAt() { return Client::Instance()->Player()->playerController->transform()->position(); }
  // A place to sit or lie, facing +x.
  static Engine::Transform* Place(Engine::Transform* parent, Engine::Vector3 at) {
    Engine::GameObject* place = Engine::GameObject::Create("PlayerPosition", parent);
    place->transform()->SetPosition(at);
    place->transform()->SetRotation(Engine::Quaternion::Euler(0, 90, 0));
    return place->transform();
  }
  // An animator standing in "Wave", which also knows the greeting and the idle pose.
  static Engine::Animator* Body(Engine::GameObject& npc) {
    auto controller = std::make_shared<Engine::RuntimeAnimatorController>("Npc");
    Engine::AnimatorControllerLayer& base = controller->AddLayer("Base Layer");
    for (const char* state : {"Wave", "Idle", "Shake_Hand"}) base.AddState(state).loop = true;
    auto* animator = npc.AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    return animator;
  }
  static bool InState(Engine::Animator* animator, const char* state) {
    return animator->GetCurrentAnimatorStateInfo(0).IsName(state);
  }
  static bool Shown(const UI::ActionUIButton* button) { return button && button->gameObject()->activeInHierarchy(); }
  static std::string IconName(const UI::ActionUIButton* button) {
    return button && button->Sprite() ? button->Sprite()->name() : std::string();
  }
  static bool Shown(const Engine::Component* part) { return part && part->gameObject()->activeSelf(); }

  AvatarAndPetDecorateEditUIPanel* decorate = nullptr;
};

}  // namespace Plimora::Testing
