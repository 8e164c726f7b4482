/*
 * Checks that the road-sign check and a running realtime session exclude each other. One test
 * connects a session, opens the chat on an edited town with a wrong sign, sees both ways into the
 * check refused, then ends the session and runs the check through its offer. The sign's highlight
 * serves as evidence of whether the verifier ran.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "plimora/companions/aichat/AIChatBlueprints.h"
#include "plimora/companions/aichat/NPCCheckTownTalkCellUI.h"
#include "plimora/companions/aichat/RoadEducationAINimbiChatUI.h"
#include "plimora/editing/MiboTownEditor.h"
#include "plimora/education/RoadSignJsonData.h"
#include "plimora/session/SessionTesting.h"
#include "plimora/ui/BundleTesting.h"

namespace Plimora {
namespace {

// A class session on the realtime server, the town's editor with one wrong sign and the guide chat
// of the session's town.
class RoadEducationAINimbiChatUISessionTest : public Testing::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    AIChatBlueprints::Register();
    UI::Testing::LoadDefaultBundle();
  }
  // After the session's scene has loaded: a scene change takes panels and editors with it.
  void OpenChatOnEditedTown() {
    // Makes CanVerify's first condition true, so the refusals in the test can come only from the
    // session.
    auto* editor = Engine::GameObject::Create("MiboTownEditor")->AddComponent<MiboTownEditor>();
    Engine::GameObject* sign = Engine::GameObject::Create("Sign");
    Engine::GameObject::Create(EditableObject::kEditColliderName, sign->transform())->AddComponent<Engine::BoxCollider>();
    auto* object = sign->AddComponent<EditableObject>();
    object->_propClientData.BlueprintPath = "Basic/2804_Roads/RoadName/Sign/Road_Sign02";
    // The sign's content is stored as JSON in its custom name; these values are ones the verifier
    // reports as wrong, which the last expectation depends on.
    object->SetCustomName(RoadSignJsonData::ToJson(RoadSignJsonData{std::vector<std::string>{"새싹대", "1", "4"}}));
    editor->EditableObjects().emplace_back(object);
    chat = UI::PlimoraUIManager::Instance().RequestGetUI<RoadEducationAINimbiChatUI>(true);
    ASSERT_NE(chat, nullptr);
    // The fallback "?" differs from the empty text the chat shows for a missing key, so a missing
    // answer fails the comparison instead of matching it.
    refusal = chat->defaultAIChatAnswer->GetAnswer(RoadEducationAINimbiChatUI::ANSWERKEY_FAIL_VERIFY_ROADNAME_ADDRESS)
                  .value_or("?");
  }
  std::string LastBubble() const { return chat->Cells().empty() ? "" : chat->Cells().back()->Text(); }

  RoadEducationAINimbiChatUI* chat = nullptr;
  std::string refusal;
};

TEST_F(RoadEducationAINimbiChatUISessionTest, TheCheckIsRefusedWhileTheClassSessionRunsAndOfferedOnceItEnds) {
  Connect("road-class");
  ASSERT_TRUE(Connected("road-class"));
  // Called only once connected, since the session's scene load would remove the editor and the
  // panel.
  OpenChatOnEditedTown();
  ASSERT_NE(chat, nullptr);

  chat->OnCheckTownButtonClicked();
  EXPECT_EQ(LastBubble(), refusal);
  // Calls the check directly, as the confirm button of an offer made before the session would.
  chat->VerifyRoadNameAddress();
  EXPECT_EQ(LastBubble(), refusal) << "the confirm of an earlier offer is refused too";
  // Both refusals show the same text, so the unlit sign is what proves that no check took place.
  const auto* sign = MiboTownEditor::Instance()->EditableObjects().front().get();
  EXPECT_FALSE(sign->Highlighter()->constantOn()) << "the verifier never ran";

  Sessions().ShutDown({}, false);
  // The shutdown finishes over several ticks, and CanVerify refuses until it is complete.
  ASSERT_TRUE(TickUntil([&] { return Sessions().IsShutdown(); }));
  chat->OnCheckTownButtonClicked();
  auto* offer = dynamic_cast<NPCCheckTownTalkCellUI*>(chat->Cells().back());
  ASSERT_NE(offer, nullptr);
  // Presses the real button, which covers the path from the bubble's click through its stored
  // action to the verification.
  offer->_confirmButton->onClick.Invoke();
  EXPECT_TRUE(sign->Highlighter()->constantOn()) << "the wrong sign is marked once the session is over";
}

}  // namespace
}  // namespace Plimora
