/*
 * Exercises the chat panel from typed text to shown bubble against scripted backend replies,
 * checking the stored entries, the visible labels, the requests, the sound and the pet's
 * animation. OpenChat provides a chat with its spacer and greeting; Talk reads the stored
 * conversation and Shown the labels on screen. Each completed message adds two entries, the
 * player's and the pet's, so the expected counts run 4, 6 and 8. A reply has to be scripted before
 * the message it answers.
 */
#include "plimora/companions/aichat/AINPCPetChatPanel.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/audio/AudioCodec.h"
#include "engine/core/WallClock.h"
#include "engine/render/DrawingTest.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/RichTextMarkup.h"
#include "plimora/companions/aichat/AINPCButtonPanel.h"
#include "plimora/companions/aichat/AINPCChatViewController.h"
#include "plimora/companions/aichat/AINPCPetView.h"
#include "plimora/companions/aichat/AINPCTesting.h"

namespace Plimora {
namespace {

using namespace std::chrono_literals;
using Network::NPCTalkCellType;
using State = AINPCPetPanelState;

constexpr const char* kTalk = "Pet/AiNpcTalk";
constexpr const char* kMission = "Mission/SetUserMissionV3";

// A mono tone of 800 samples at 8000 Hz, a tenth of a second. The count of 800 is how a test
// recognises this clip on the audio source.
std::string ToneWav() {
  auto clip = Engine::AudioClip::Create("tone", 800, 1, 8000);
  return std::string(Engine::AsText(*Engine::AudioCodec::Encode(*clip, Engine::AudioFileFormat::Wav)));
}

// Keeps the opened canvas, so that a test can reach its host panel, or destroy it and open another
// chat in the same run.
class AINPCPetChatPanelTest : public Testing::AINPCTest {
 protected:
  AINPCPetChatPanel* OpenChat(const char* category) {
    // Set before the canvas opens, because the greeting is built from the category on entering the
    // chat.
    PetTalkDataManager::Instance().category = category;
    canvas = OpenCanvas(State::Chat);
    AINPCPetPanel* host = canvas->petPanel.get();
    EXPECT_TRUE(ReachStep(host, State::Chat));
    auto* chat = Step<AINPCPetChatPanel>(host);
    EXPECT_TRUE(TickUntil([&] { return chat->chatDataList.size() == 2 && !chat->checkCreateCell; }));
    return chat;
  }
  // An empty wav gives an empty wav_url, so no voice is downloaded. One call can serve several
  // messages, as the mission test uses it.
  void ServeAnswer(const std::string& text, const std::string& wav) {
    backend.Script(kTalk, Dev::Reply::Envelope(200, "ok",
                                               {{"chat", {{"imesg", text}, {"status_code", 200}}},
                                                {"tts", {{"wav_url", wav.empty() ? "" : backend.BaseUrl() + wav}}},
                                                {"scheduler_result", {{"ai_anim_hint", {"happy"}}}}}));
  }
  // Entries after the greeting as "kind:text".
  static std::vector<std::string> Talk(const AINPCChatPanelBase* chat) {
    std::vector<std::string> out;
    for (std::size_t i = 2; i < chat->chatDataList.size(); ++i) {
      const Network::AIChatData& e = chat->chatDataList[i];
      const char* kind = e.cellType == NPCTalkCellType::MyChat ? "me:" : e.cellType == NPCTalkCellType::NPCChat ? "pet:" : "loading:";
      out.push_back(kind + e.Message().value_or(""));
    }
    return out;
  }
  void Type(AINPCPetChatPanel* chat, const std::string& text) { chat->textInputfield->SetText(text); }
  bool Answered(AINPCPetChatPanel* chat, std::size_t entries) {
    return TickUntil([&] {
      // The count alone is not enough: the loading bubble already brings the list to its final
      // number and the answer just replaces it. The unlocked input marks the end of the exchange.
      return chat->chatDataList.size() == entries && !chat->checkCreateCell && chat->textInputfield->interactable();
    });
  }
  // The labels of the bubbles the list shows, in conversation order.
  static std::vector<std::string> Shown(const AINPCChatPanelBase* chat) {
    // Cells are recycled, so their order under the content need not be that of the conversation;
    // the map sorts them by data index.
    std::map<int, std::string> byEntry;
    Engine::Transform* content = chat->scroller->scrollRect()->content();
    for (int i = 0; i < content->childCount(); ++i) {
      Engine::GameObject* cell = content->GetChild(i)->gameObject();
      auto* talk = cell->GetComponent<AINPCTalkCellBase>();
      if (cell->activeSelf() && talk && talk->talkData) byEntry[talk->dataIndex()] = talk->talkData->text();
    }
    std::vector<std::string> texts;
    for (const auto& [index, text] : byEntry) texts.push_back(text);
    return texts;
  }

  Engine::Ref<AINPCCanvas> canvas;
};

TEST_F(AINPCPetChatPanelTest, TheGreetingFollowsTheCategoryBehindASizeZeroSpacer) {
  // The first two categories have a fixed greeting. The third has none of its own and gets the
  // template with the category put in for {0}.
  const std::pair<const char*, const char*> greetings[] = {
      {"대나무", "대나무숲에 왔어. 자, 이제 편하게 이야기해봐!"},
      {"연애", "난 연애 상담 전문이야 ^^ 어떤 이야기부터 시작할까?"},
      {"여행", "난 여행상담 전문이야 ^^ 어떤 이야기부터 시작할까?"},
  };
  for (const auto& [category, greeting] : greetings) {
    SCOPED_TRACE(category);
    AINPCPetChatPanel* chat = OpenChat(category);
    ASSERT_EQ(chat->chatDataList.size(), 2u);
    EXPECT_EQ(chat->chatDataList[0].cellType, NPCTalkCellType::Spacer);
    EXPECT_EQ(chat->chatDataList[0].cellSize, 0);
    EXPECT_EQ(chat->chatDataList[1].Message(), greeting);
    EXPECT_GT(chat->chatDataList[1].cellSize, 0) << "measured once, off the list";
    EXPECT_EQ(chat->scroller->numberOfCells(), 2);
    EXPECT_EQ(Shown(chat), std::vector<std::string>{greeting});
    // The frame after this lets the destruction finish, so that two chats do not overlap.
    Engine::Destroy(canvas->gameObject());
    engine.Frames(1);
  }
}

TEST_F(AINPCPetChatPanelTest, AJustNamedPetIntroducesItselfOnceWithTheGreetingAsSecondBubble) {
  PetManager::Instance()->HeldRecord()->petName = "<b>콩</b>";
  PetManager::Instance()->ChangedPetName = true;
  AINPCPetChatPanel* chat = OpenChat("대나무");
  // The stored entry keeps the {0} mark. The pet's name is put in for the label, where it is
  // escaped, so the tags in this name show as typed.
  EXPECT_EQ(chat->chatDataList[1].Message(), "안녕! 나는 {0}(이)라고 해!");
  // Introduction and greeting share one entry, which is why the chat still opens with two entries
  // and not three.
  EXPECT_EQ(chat->chatDataList[1].secMessage, "대나무숲에 왔어. 자, 이제 편하게 이야기해봐!");
  EXPECT_EQ(Shown(chat), std::vector<std::string>{Engine::RichTextMarkup::Escape("안녕! 나는 <b>콩</b>(이)라고 해!")});
  EXPECT_FALSE(PetManager::Instance()->ChangedPetName);

  // Back to the categories and into the chat again: a fresh conversation, greeted plainly.
  AINPCPetPanel* host = canvas->petPanel.get();
  host->backBtn->onClick.Invoke();
  ASSERT_TRUE(ReachStep(host, State::Category));
  // Leaving the chat empties the list, so the wait for two entries below cannot be met by the old
  // conversation.
  EXPECT_TRUE(chat->chatDataList.empty());
  host->SetState(State::Chat).Forget();
  ASSERT_TRUE(TickUntil([&] { return chat->chatDataList.size() == 2 && !chat->checkCreateCell; }));
  EXPECT_EQ(chat->chatDataList[1].Message(), "대나무숲에 왔어. 자, 이제 편하게 이야기해봐!");
  EXPECT_FALSE(chat->chatDataList[1].secMessage.has_value());
}

TEST_F(AINPCPetChatPanelTest, AnAnswerReplacesTheLoadingBubbleAndASilentFailureTheFallback) {
  Pet* pet = PetManager::CreatePet(PetManager::Instance()->PetRecord()->petType, nullptr);
  pet->SetIsPreviewPet(true);
  PetManager::Instance()->previewPet = pet;
  AINPCPetChatPanel* chat = OpenChat("연애");
  backend.Script("voice/hi.wav", Dev::Reply::Raw(ToneWav(), "audio/wav"));
  // The part up to the colon is expected to be dropped; the bubble shows what follows it.
  ServeAnswer("WouldYouComeAgain:좋아, 또 놀자", "voice/hi.wav");
  Type(chat, "같이 놀자");
  chat->textInputfield->onSubmit.Invoke(chat->textInputfield->text());
  // No frame passes between the submit and this check: Exchange runs up to its first wait inside
  // the call and has locked the input by then.
  EXPECT_FALSE(chat->textInputfield->interactable()) << "one exchange at a time";
  ASSERT_TRUE(TickUntil([&] { return Talk(chat) == std::vector<std::string>{"me:같이 놀자", "loading:         "}; }));
  EXPECT_EQ(pet->GetCurrentAnimationName(), "Talking_01") << "while the message goes";
  ASSERT_TRUE(Answered(chat, 4));
  EXPECT_EQ(Talk(chat), (std::vector<std::string>{"me:같이 놀자", "pet:좋아, 또 놀자"}));
  engine.Frames(1);
  const std::string acted = pet->GetCurrentAnimationName();
  EXPECT_TRUE(acted == "roll" || acted == "shake") << "the answer's hint 'happy' acted out: " << acted;
  const auto sent = backend.LastRequest(kTalk);
  EXPECT_EQ(sent->Field("msgTxt"), "같이 놀자");
  EXPECT_EQ(sent->Field("infoTopic"), "연애");
  ASSERT_NE(chat->audioSource->clip(), nullptr);
  EXPECT_EQ(chat->audioSource->clip()->samples(), 800);
  EXPECT_EQ(chat->textInputfield->text(), "");

  // Refused, then an answer whose voice comes too late: the fallback, then the text without sound.
  backend.Script(kTalk, Dev::Reply::Envelope(500, "down"));
  Type(chat, "안녕?");
  chat->textInputfield->onSubmit.Invoke(chat->textInputfield->text());
  ASSERT_TRUE(Answered(chat, 6));
  EXPECT_EQ(Talk(chat).back(), "pet:잘 못들었어 멍멍");
  // Six seconds is one more than kAudioTimeOutSec, so the download gives up and the answer appears
  // without sound.
  backend.Script("voice/slow.wav", Dev::Reply::Raw(ToneWav(), "audio/wav").WithDelay(6s));
  ServeAnswer("늦었지", "voice/slow.wav");
  Type(chat, "노래해줘");
  chat->textInputfield->onSubmit.Invoke(chat->textInputfield->text());
  ASSERT_TRUE(Answered(chat, 8));
  EXPECT_EQ(Talk(chat).back(), "pet:늦었지");
  // A null clip also shows that the first answer's voice was taken off the source.
  EXPECT_EQ(chat->audioSource->clip(), nullptr);
  for (const Network::AIChatData& entry : chat->chatDataList)
    EXPECT_NE(entry.cellType, NPCTalkCellType::NPCChat_Loading);
}

TEST_F(AINPCPetChatPanelTest, ThePetsViewOnTheStageFilmsThePreviewPetAndTakesItsTouches) {
  Pet* pet = PetManager::CreatePet(PetManager::Instance()->PetRecord()->petType, nullptr);
  for (Engine::Transform* part : pet->gameObject()->GetComponentsInChildren<Engine::Transform>(true))
    part->gameObject()->SetLayer(AINPCButtonPanel::UILayerIndex);
  // Far below the origin, so a camera found within 5 units must have moved to the pet.
  pet->transform()->SetPosition({0, -3000, 0});
  PetManager::Instance()->previewPet = pet;
  AINPCPetChatPanel* chat = OpenChat("대나무");
  AINPCChatViewController* layout = canvas->petPanel->chatViewController.get();
  auto* view = layout->nPCViewPort->GetComponent<AINPCPetView>();
  ASSERT_NE(view, nullptr);
  engine.Frames(1);
  Engine::Camera* camera = view->ViewCamera();
  ASSERT_TRUE(camera->isActiveAndEnabled());
  EXPECT_EQ(view->image->texture(), camera->targetTexture());
  EXPECT_LT(Engine::Vector3::Distance(camera->transform()->position(), pet->transform()->position()), 5.0f);
  ASSERT_NE(chat->NPCTrigger, nullptr);
  EXPECT_EQ(chat->NPCTrigger->gameObject(), layout->nPCViewPort.get()) << "the touches of the pet's view";
  EXPECT_EQ(chat->NPCTrigger->EntryCount(), 1);
  // The wiring checks above need no rendered image, the pixel checks below do.
  PLIMORA_REQUIRE_GRAPHICS();
  engine.Frames(1);
  const Engine::Texture2D shot = Engine::ReadBack(*camera->targetTexture());
  const Engine::Color32 backdrop(camera->backgroundColor());
  // A pixel near the corner should be bare backdrop, while the middle column must hold at least
  // one pixel of another colour; the scan stops at the first one found.
  EXPECT_EQ(Engine::Color32(shot.GetPixel(2, 2)), backdrop);
  bool filmed = false;
  for (int y = 0; y < shot.height() && !filmed; ++y) filmed = Engine::Color32(shot.GetPixel(shot.width() / 2, y)) != backdrop;
  EXPECT_TRUE(filmed) << "the pet is on the chat's stage";

  // Leaving the chat step: nothing filmed behind it.
  canvas->petPanel->SetState(State::Category).Forget();
  ASSERT_TRUE(ReachStep(canvas->petPanel.get(), State::Category));
  engine.Frames(1);
  EXPECT_FALSE(camera->isActiveAndEnabled());
}

TEST_F(AINPCPetChatPanelTest, TheSendButtonCompletesTheChatMissionTheKeyboardSubmitDoesNot) {
  AINPCPetChatPanel* chat = OpenChat("관심사");
  ServeAnswer("응", "");
  chat->sendBtn->onClick.Invoke();  // empty: nothing at all
  engine.Frames(2);
  EXPECT_EQ(chat->chatDataList.size(), 2u);
  EXPECT_TRUE(backend.Requests(kTalk).empty());

  Type(chat, "키보드로");
  chat->textInputfield->onSubmit.Invoke(chat->textInputfield->text());
  ASSERT_TRUE(Answered(chat, 4));
  // A missing request can be proved only after pending ones have had their time, or a late mission
  // request would go unnoticed.
  SettleRequests();
  EXPECT_TRUE(backend.Requests(kMission).empty());

  Type(chat, "버튼으로");
  EXPECT_TRUE(chat->sendBtn->interactable());
  chat->sendBtn->onClick.Invoke();
  ASSERT_TRUE(Answered(chat, 6));
  // The mission request runs apart from the exchange, so an unlocked input does not yet mean that
  // it was sent.
  ASSERT_TRUE(TickUntil([&] { return !backend.Requests(kMission).empty(); }));
  EXPECT_EQ(Talk(chat), (std::vector<std::string>{"me:키보드로", "pet:응", "me:버튼으로", "pet:응"}));
}

// The mark {0} becomes the pet's name in the player's text as well as in the answer, while {1} and
// markup tags stay as typed.
TEST_F(AINPCPetChatPanelTest, ATypedNameMarkShowsThePetsNameAndMarkupStaysText) {
  AINPCPetChatPanel* chat = OpenChat("관심사");
  ServeAnswer("<i>{0}</i> 최고 {1}", "");
  Type(chat, "<b>{0}</b>야 {1}");
  chat->textInputfield->onSubmit.Invoke(chat->textInputfield->text());
  ASSERT_TRUE(Answered(chat, 4));
  engine.Frames(1);
  const std::vector<std::string> shown = Shown(chat);
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[1], Engine::RichTextMarkup::Escape("<b>뭉치</b>야 {1}"));
  EXPECT_EQ(shown[2], Engine::RichTextMarkup::Escape("<i>뭉치</i> 최고 {1}"));
}

TEST_F(AINPCPetChatPanelTest, TheRotationHintShowsOnceADayForThreeSeconds) {
  const Engine::LocalDateTime now{2026, 12, 30, 9, 15};
  // An empty, misformatted or impossible date, such as one with month 13, counts as none and the
  // hint shows. Today's date hides it, and so does a later one, as after the clock was set back.
  const std::pair<const char*, bool> stored[] = {
      {"", true}, {"2026/12/29", true}, {"2026/12/30", false}, {"2027/01/02", false},
      {"12/29/2026", true}, {"2026-12-29 10:00:00", true}, {"2026/13/45", true},
  };
  for (const auto& [text, shows] : stored)
    EXPECT_EQ(AINPCChatPanelBase::ShouldShowRotateGuide(text, now), shows) << text;

  Engine::WallClock::TEST_SetLocal(now, 9h);
  // One day before the clock set above, so the hint is due. Showing it stores the current day,
  // which keeps the second chat below without one.
  Engine::PlayerPrefs::SetString(AINPCChatPanelBase::KEY_AINPC_RotateGuide, "2026/12/29");
  AINPCPetChatPanel* chat = OpenChat("대나무");
  EXPECT_TRUE(chat->rotateGuidePanel->activeSelf());
  EXPECT_EQ(Engine::PlayerPrefs::GetString(AINPCChatPanelBase::KEY_AINPC_RotateGuide), "2026/12/30");
  // 182 frames: three seconds at 60 frames a second, and two more so that the closing has
  // happened.
  engine.Frames(60 * 3 + 2);
  EXPECT_FALSE(chat->rotateGuidePanel->activeSelf());
  // The next chat of the day shows none.
  Engine::Destroy(canvas->gameObject());
  engine.Frames(1);
  chat = OpenChat("대나무");
  EXPECT_FALSE(chat->rotateGuidePanel->activeSelf());
}

}  // namespace
}  // namespace Plimora
