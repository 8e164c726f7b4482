// MiboTownEditorTesting: the town editor's test fixture: the town scene of the town tests with the
// editor bound to the town decorate panel and a props controller, the "Floor" layer named, the edit
// status and family refresh answered by the dev backend, and small props made the way templates
// carry them. Tests only; main thread.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/core/Objects.h"
#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"
#include "engine/net/WebRequest.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/ui/RectTransform.h"
#include "plimora/avatar/Avatar.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/core/ColorDefine.h"
#include "plimora/editing/EditPropsController.h"
#include "plimora/media/ScreenRecorder.h"
#include "plimora/social/MemberManager.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/world/InteractionModule.h"
#include "plimora/world/MiboTownTesting.h"
#include "plimora/world/SpawnSetting.h"

namespace Plimora::Testing {

class MiboTownEditorTest : public MiboTownTest {
 protected:
  using GameObject = Engine::GameObject;
  using Vector3 = Engine::Vector3;
  using Codes = TownItemCategoryCodes;

  static constexpr int kFloor = 8;

  void SetUp() override {
    MiboTownTest::SetUp();
    ASSERT_TRUE(Engine::LayerMask::SetLayerName(kFloor, EditableObject::kFloorLayer));
    backend.Handle("Space/SetTownEditStatus", [](const Dev::RecordedRequest&) { return Reply::Envelope(200, "ok"); });
    // The user's own family, so its refresh keeps the family.
    const Json family = {{"familySeqNo", "77"},
                         {"familyUserCount", "1"},
                         {"familyUserList", Json::array({{{"userSeqNo", std::to_string(kUser)}}})}};
    backend.Handle("Member/GetFamilyUserInformation",
                   [family](const Dev::RecordedRequest&) { return Reply::Envelope(200, "ok", family); });
    ASSERT_NO_FATAL_FAILURE(SignIn());
    ServeTown({"Y", "Y", "Y", "Y"});
    SessionManager::Instance()->SetMode(SessionManager::SessionMode::Single);
    Load("MiboTown", [this] {
      BuildTown();
      for (PlimoraDecorateEditUI* root : LiveObjectsOfType<PlimoraDecorateEditUI>()) {
        editor->_editUI = root->TownDecorateUI();
        GameObject* controls = GameObject::Create("PropsController", root->transform());
        controls->AddComponent<Engine::RectTransform>();
        root->_propsControllerUI = controls->AddComponent<EditPropsController>();
      }
      editor->townEditButton = GameObject::Create("TownEditButton");
    });
    ASSERT_NE(editor->EditUI(), nullptr);
    editor->EditUI()->gameObject()->SetActive(false);  // hidden until a session, as its template has it
    UI::PlimoraUIManager::Instance().RequestGetUI<PlimoraDecorateEditUI>(true);
    ASSERT_TRUE(FramesUntilReply([&] { return editor->LoadedTownData().has_value(); }));
    Rig()->ChangeCameraState(CameraController::CameraState::Quarter);
  }
  void TearDown() override {
    // The panel's menu is left while the backend still answers: a report cut off would hold back the
    // client's later ones.
    // A test may have let the editor go with its scene: only a live one is asked.
    if (MiboTownEditor* live = MiboTownEditor::Instance(); live && live->EditUI())
      live->EditUI()->gameObject()->SetActive(false);
    EXPECT_TRUE(FramesUntilReply([] { return Engine::WebRequest::TEST_InFlight() == 0; }));
    MemberManager::Instance()->familySeqNo = MemberManager::kNoFamily;
    SessionManager::Instance()->SetMode(SessionManager::SessionMode::Single);
    MiboTownTest::TearDown();
  }

  CameraController* Rig() const { return client->CameraController(); }
  Engine::Camera* Camera() const { return Rig()->camera(); }
  Player* Me() const { return client->Player(); }

  // A prop as its template carries it: a root with an "EditCollider" child whose box floats a little
  // above its base, listed in the editor.
  EditableObject* Prop(const std::string& name, Vector3 at, Codes type = Codes::Prop, bool solid = false,
                       Vector3 size = Vector3::one()) {
    GameObject* root = GameObject::Create(name);
    root->transform()->SetPosition(at);
    auto* box = GameObject::Create(EditableObject::kEditColliderName, root->transform())
                    ->AddComponent<Engine::BoxCollider>();
    box->SetSize(size);
    box->SetCenter({0, 0.1f + size.y / 2, 0});
    auto* prop = root->AddComponent<EditableObject>();
    prop->PropData().Type = static_cast<std::int32_t>(type);
    prop->PropData().IsSolid = solid;
    editor->EditableObjects().emplace_back(prop);
    return prop;
  }
  static Engine::BoxCollider* Floor(Vector3 center = {0, -0.1f, 0}, Vector3 size = {60, 0.2f, 60}) {
    GameObject* slab = GameObject::Create("FloorSlab");
    slab->SetLayer(kFloor);
    slab->transform()->SetPosition(center);
    auto* box = slab->AddComponent<Engine::BoxCollider>();
    box->SetSize(size);
    return box;
  }
  void StartSession(bool interest = false) {
    editor->OnStartEditor(interest);
    ASSERT_TRUE(engine.FramesUntil([this] { return editor->IsEditing(); }));
  }
  std::size_t StatusReports(const char* flag) const {
    std::size_t n = 0;
    for (const auto& sent : backend.Requests("Space/SetTownEditStatus"))
      if (sent.Field("userTownEditYn") == flag) ++n;
    return n;
  }
  void PointAt(Vector3 world) {
    const Vector3 screen = Camera()->WorldToScreenPoint(world);
    Engine::InputDriver::MoveMouse({screen.x, screen.y});
    engine.Frames(1);
  }
  // One drag of the target from where it stands to `world`, then the release.
  void Drag(EditableObject* prop, Vector3 world) {
    editor->SetTargetProp(prop);
    PointAt(prop->transform()->position());
    editor->OnMoveButtonDown();
    PointAt(world);
    editor->UpdateSelectedPropPosition();
    engine.Frames(1);  // the per-frame placement test
    editor->OnMoveButtonUp();
  }
  Engine::GameObject* RecordButton() const {
    ScreenRecorder* recorder = client->Recorder();
    return recorder ? recorder->_recordButton.get() : nullptr;
  }
};

}  // namespace Plimora::Testing
