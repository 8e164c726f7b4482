/*
 * Drives the real dialog against a scripted backend: the tests open it with Show, pick a reason
 * and press confirm, then inspect the recorded request and what the user sees. They cover a chat
 * report that is accepted or refused, the notice that replaces the popup, picture reports and the
 * report's file name. The fixture prepares the signed-in user, the pet and the panel that the
 * first three share.
 */
#include "plimora/companions/aichat/ReportPanel.h"

#include <gtest/gtest.h>

#include "engine/assets/Blueprints.h"
#include "engine/core/Application.h"
#include "engine/core/Objects.h"
#include "engine/core/WallClock.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Utf16Le.h"
#include "engine/json/JsonValue.h"
#include "plimora/backend/NetworkManagerTesting.h"
#include "plimora/companions/PetManager.h"
#include "plimora/companions/aichat/AIChatBlueprints.h"
#include "plimora/ui/NotificationPanel.h"

namespace Plimora {
namespace {

using Plimora::Dev::Reply;

constexpr const char* kChatReport = "Glimmet/SetAiNpcReport";
constexpr const char* kImageReport = "Glimmet/SetAiImageReport";

Network::AIChatData Line(Network::NPCTalkCellType type, const char* text) {
  Network::AIChatData line;
  line.chat.emplace().imesg = text;
  line.cellType = type;
  return line;
}

// The shipped dialog for a signed-in user whose pet is called 뭉치.
class ReportPanelTest : public Network::NetworkManagerTest {
 protected:
  // Order matters: the user and the scene come before the pet, and the blueprints are registered
  // before the panel is made from one. The nickname is read back from the user data, as the panel
  // does, so expectations hold for whatever name the sign-in gives.
  void SetUp() override {
    NetworkManagerTest::SetUp();
    SignInAndSettle();
    LoadSceneWithPopups();
    AIChatBlueprints::Register();
    Network::ResSignIn::PetInfo pet;
    pet.petName = "뭉치";
    Await(PetManager::Instance()->SetPetData(pet));
    ASSERT_TRUE(PetManager::Instance()->PetRecord());
    panel = Engine::Instantiate(Engine::Blueprints::Get(ReportPanel::kBlueprint))->GetComponent<ReportPanel>();
    nickname = Network::MiboNetworkManager::Instance().GetUserData().nickname().value_or("");
  }
  // Goes through the toggle's notifying setter, so the enabled confirm button also proves that
  // Awake connected the toggles. An ASSERT in a helper leaves only the helper, hence the
  // ASSERT_NO_FATAL_FAILURE around the calls.
  void Pick(std::size_t reason) {
    panel->toggles[reason]->SetIsOn(true);
    ASSERT_TRUE(panel->confirmButton->interactable());
    panel->confirmButton->onClick.Invoke();
  }
  bool Shown() const { return panel->gameObject()->activeSelf(); }

  ReportPanel* panel = nullptr;
  std::string nickname;
};

TEST_F(ReportPanelTest, AChatReportUploadsTheTranscriptAndNeverLeavesTheFile) {
  const std::filesystem::path file = ReportPanel::ReportFilePath(Engine::WallClock::LocalNow(), nickname);
  // Both outcomes run on the same panel, so the second pass also shows that the first left nothing
  // behind.
  for (const bool accepted : {true, false}) {
    SCOPED_TRACE(accepted ? "accepted" : "refused");
    backend.ClearRecorded();
    backend.Script(kChatReport, accepted ? Reply::Envelope(200, "ok") : Reply::Envelope(500, "down"));
    // Of these four entries only the pet's and the player's lines may reach the transcript; the
    // spacer and the loading bubble must be dropped.
    panel->Show({Line(Network::NPCTalkCellType::NPCChat, "안녕! 나는 뭉치야"), Line(Network::NPCTalkCellType::Spacer, ""),
                 Line(Network::NPCTalkCellType::MyChat, "사진 찍자"),
                 Line(Network::NPCTalkCellType::NPCChat_Loading, "...")});
    EXPECT_FALSE(panel->confirmButton->interactable());
    ASSERT_NO_FATAL_FAILURE(Pick(2));
    ASSERT_TRUE(TickUntil([&] { return backend.LastRequest(kChatReport).has_value(); }));
    const auto sent = backend.LastRequest(kChatReport);
    // Toggle 2 is the third entry of reportcode, personal information.
    EXPECT_EQ(sent->Field("reportTypeCode"), "7003");
    const auto* part = sent->File("reportFile");
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->filename, file.filename().string());
    // The upload must be plain Base64 text, without line breaks or other characters.
    EXPECT_EQ(part->bytes.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    // Undoes Encode step by step, Base64 first and UTF-16LE second, to compare the JSON itself,
    // including the order of its fields.
    Engine::Result<Engine::Bytes> wide = Engine::Base64::Decode(part->bytes);
    ASSERT_TRUE(wide);
    Engine::Result<std::string> json = Engine::Utf16Le::ToUtf8(*wide);
    ASSERT_TRUE(json);
    EXPECT_EQ(*json, R"({"reportDetail":"개인정보 노출","chatData":[{"owner":"뭉치","messege":"안녕! 나는 뭉치야"},)"
                     R"({"owner":")" + nickname + R"(","messege":"사진 찍자"}]})");
    ASSERT_TRUE(TickUntil([&] { return !std::filesystem::exists(file); })) << "removed, sent or not";
    // Gives a popup time to appear, so that a count of zero after a refusal means something.
    engine.Frames(2);
    EXPECT_EQ(Shown(), !accepted) << "a refused report keeps the dialog and its choice";
    EXPECT_EQ(OpenPopups().size(), accepted ? 1u : 0u);
    if (accepted) {
      EXPECT_EQ(ContentOf(OpenPopups().front()), ReportPanel::kReceivedText);
      // Closes the popup so that the refused pass starts with none open.
      OpenPopups().front()->OnClickedConfirm();
      EXPECT_FALSE(panel->toggles[2]->isOn());
      EXPECT_FALSE(panel->confirmButton->interactable()) << "the next opening starts over";
    }
    panel->OnclickCancelButton();
  }
}

TEST_F(ReportPanelTest, WithANoticeAReceivedChatReportSlidesItInInsteadOfThePopup) {
  Engine::GameObject* holder = Engine::GameObject::Create("NoticeHolder");
  auto* notice = Engine::GameObject::Create("Notice", holder->transform())->AddComponent<UI::NotificationPanel>();
  // Starts hidden to show that the panel activates the holder itself before opening the notice.
  holder->SetActive(false);
  panel->notification = notice;
  backend.Script(kChatReport, Reply::Envelope(200, "ok"));
  panel->Show({Line(Network::NPCTalkCellType::MyChat, "사진 찍자")});
  ASSERT_NO_FATAL_FAILURE(Pick(0));
  ASSERT_TRUE(TickUntil([&] { return notice->isOn(); }));
  EXPECT_TRUE(holder->activeSelf());
  EXPECT_FALSE(Shown());
  engine.Frames(2);
  EXPECT_TRUE(OpenPopups().empty()) << "the notice, not the popup";
}

// The reason code is the first picture code plus the toggle's position: toggle 0 sends 6905 and
// toggle 2 sends 6907.
TEST_F(ReportPanelTest, APictureReportSendsItsIdIndexAndReason) {
  const struct {
    std::size_t toggle;
    bool accepted;
    const char* code;
    const char* popup;
  } cases[] = {{2, true, "6907", ReportPanel::kReceivedText}, {0, false, "6905", ReportPanel::kFailedText}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    backend.Script(kImageReport, c.accepted ? Reply::Envelope(200, "ok") : Reply::Envelope(500, "down"));
    panel->Show("uuid-9", 3);
    ASSERT_NO_FATAL_FAILURE(Pick(c.toggle));
    // A popup follows success and failure alike here, so its appearance marks the end of the
    // request in both cases.
    ASSERT_TRUE(TickUntil([&] { return !OpenPopups().empty(); }));
    const auto sent = backend.LastRequest(kImageReport);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->Field("aiImageUuid"), "uuid-9");
    EXPECT_EQ(sent->Field("imageIdx"), "3");
    EXPECT_EQ(sent->Field("reportTypeCode"), c.code);
    EXPECT_EQ(ContentOf(OpenPopups().front()), c.popup);
    EXPECT_EQ(Shown(), !c.accepted);
    // Popup and dialog are both closed so that the next case waits for its own popup and begins
    // without a chosen reason.
    OpenPopups().front()->OnClickedConfirm();
    panel->OnclickCancelButton();
    engine.Frames(1);
  }
}

// Needs no fixture, as the name depends only on the date and nickname passed in. Month 3 and day 7
// check the zero padding, and the Korean name checks that multi-byte letters survive.
TEST(ReportFileName, IsTheDayAndANicknameThatCannotLeaveTheFolder) {
  const Engine::LocalDateTime day{2026, 3, 7};
  EXPECT_EQ(ReportPanel::ReportFilePath(day, "미보").filename().string(), "20260307_미보_NPCTalkReportData.txt");
  const std::filesystem::path odd = ReportPanel::ReportFilePath(day, "../a/b:c");
  EXPECT_EQ(odd.filename().string(), "20260307_.._a_b_c_NPCTalkReportData.txt");
  // Dots are kept, but with the slashes replaced the leading ".." is just part of the name and
  // climbs no folder.
  EXPECT_EQ(odd.parent_path(), Engine::Application::persistentDataPath());
}

}  // namespace
}  // namespace Plimora
