/*
 * Drives the guide chat as a user would: typing, sending, replacing threads, closing and
 * reopening, with a scripted backend that records the requests. Checks look at three places that
 * must agree: the requests sent, the bubbles on screen and the state of the input. The line
 * breaking of bubbles is tested on its own without a panel, and the last test covers the avatar
 * preview. Sending and closing finish in the background, so results are awaited with TickUntil.
 */
#include "plimora/companions/aichat/AINimbiChatUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/devbackend/Reply.h"
#include "engine/core/Log.h"
#include "engine/render/DrawingTest.h"
#include "plimora/avatar/Avatar.h"
#include "plimora/avatar/AvatarManager.h"
#include "plimora/companions/aichat/AIChatTesting.h"

namespace Plimora {
namespace {

using namespace std::chrono_literals;

class AINimbiChatUITest : public Testing::AIChatTest {
 protected:
  // Sets the field's text directly; nothing is sent until OnSendButtonClicked reads it.
  void Type(AINimbiChatUI& chat, const std::string& text) { chat.inputField->InputField()->SetText(text); }
  bool InputUsable(const AINimbiChatUI& chat) const { return chat.inputField->InputField()->interactable(); }
  // Sends what is typed and waits until the answer (or the failure) has come back.
  void SendAndWait(AINimbiChatUI& chat, std::size_t asksBefore) {
    chat.OnSendButtonClicked();
    // Send runs up to its first wait inside the click, so the input is already off when the click
    // returns.
    EXPECT_FALSE(InputUsable(chat)) << "one question in flight";
    // The input comes back on success and on failure alike, so this wait ends in both; the request
    // count proves that a question really went out.
    ASSERT_TRUE(TickUntil([&] { return Sent("ask") > asksBefore && InputUsable(chat); }));
  }
};

TEST(AIChatTalkCellUITest, AnswersAreCutEveryThirtyUtf16Units) {
  const std::string a30(30, 'a'), b30(30, 'b');
  // Breaks fall between pieces, so exactly 30 units get none at the end. An emoji takes two units:
  // after 29 letters it would reach 31, so it moves to the next line whole. A newline in the text
  // counts as a unit and does not restart the count: 10 spaces + 1 + 19 letters make 30, and the
  // other 6 letters follow.
  const struct Case {
    std::string text, lines;
  } cases[] = {{a30 + b30 + "ccccc", a30 + "\n" + b30 + "\nccccc"},
               {a30, a30},
               {"", ""},
               {std::string(29, 'a') + "😀b", std::string(29, 'a') + "\n😀b"},  // the pair stays whole
               {std::string(10, ' ') + "\n" + std::string(25, 'x'), std::string(10, ' ') + "\n" + std::string(19, 'x') +
                                                                       "\n" + std::string(6, 'x')}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(AIChatTalkCellUIBase::BreakLines(c.text, 30), c.lines);
  }
  // Korean syllables are one unit each, however many bytes they take.
  std::string korean;
  for (int i = 0; i < 31; ++i) korean += "가";
  // Each syllable is 3 bytes in UTF-8, so the first 30 fill 90 bytes and the 31st starts the
  // second line.
  EXPECT_EQ(AIChatTalkCellUIBase::BreakLines(korean, 30), korean.substr(0, 90) + "\n가");
}

TEST_F(AINimbiChatUITest, EachMessageIsAskedInTheThreadAndItsAnswerShownInLines) {
  RoadEducationAINimbiChatUI* chat = OpenChat();
  ASSERT_NE(chat, nullptr);
  chat->SetThreadID("thread-7");
  ASSERT_EQ(Bubbles(*chat).size(), 1u) << "the greeting";

  Type(*chat, "");
  chat->OnSendButtonClicked();
  // Gives a request sent by mistake time to reach the backend before the count is checked.
  engine.Frames(2);
  EXPECT_EQ(Sent("ask"), 0u) << "an empty input sends nothing";

  // The tagged end is 8 characters long. It comes back whole as the third line, after two full
  // lines of 30, which shows that the tags are counted and kept as plain characters.
  const std::string answer = std::string(30, 'a') + std::string(30, 'b') + "<b>c</b>";
  backend.Script("ainimbi/ask", Dev::Reply::Document({{"result", "OK"}, {"threadId", "thread-7"}, {"response", answer}}));
  Type(*chat, "도로명이 뭐야?");
  SendAndWait(*chat, 0);
  EXPECT_EQ(backend.LastRequest("ainimbi/ask")->body, R"({"threadId":"thread-7","userMessage":"도로명이 뭐야?"})");
  // The field is emptied before the question is sent, not when the answer arrives.
  EXPECT_EQ(chat->inputField->InputField()->text(), "");
  const std::vector<std::string> bubbles = Bubbles(*chat);
  // The greeting, the question and the answer, in that order.
  ASSERT_EQ(bubbles.size(), 3u);
  EXPECT_EQ(bubbles[1], "user:도로명이 뭐야?");
  EXPECT_EQ(bubbles[2], "npc:" + std::string(30, 'a') + "\n" + std::string(30, 'b') + "\n<b>c</b>");
  const AIChatTalkCellUIBase* last = chat->Cells().back();
  // Text() keeps the raw characters while the label holds the escaped form, so the tags are
  // displayed instead of making the letter bold.
  EXPECT_EQ(last->_text->text(), Engine::RichTextMarkup::Escape(last->Text())) << "an answer is text, not markup";
}

TEST_F(AINimbiChatUITest, AFailedQuestionKeepsTheUsersBubbleAndGivesTheInputBack) {
  RoadEducationAINimbiChatUI* chat = OpenChat();
  chat->SetThreadID("thread-1");
  backend.Script("ainimbi/ask", Dev::Reply::Raw("down", "text/plain", 500));
  Type(*chat, "hello");
  SendAndWait(*chat, 0);
  const std::vector<std::string> bubbles = Bubbles(*chat);
  // The greeting and the question; Send adds an answer bubble only for a reply that is ok.
  ASSERT_EQ(bubbles.size(), 2u);
  EXPECT_EQ(bubbles.back(), "user:hello");
}

TEST_F(AINimbiChatUITest, AReplacedThreadAndTheThreadAtClosingAreClosedOnce) {
  RoadEducationAINimbiChatUI* chat = OpenChat();
  chat->SetThreadID("thread-a");
  // Setting a different id while the first thread is still open is what triggers its close.
  chat->SetThreadID("thread-b");
  ASSERT_TRUE(TickUntil([&] { return Sent("close") == 1; }));
  EXPECT_EQ(backend.LastRequest("ainimbi/close")->body, R"({"threadId":"thread-a"})");
  EXPECT_EQ(Bubbles(*chat).size(), 1u) << "a new thread on a conversation on screen adds no greeting";

  chat->CloseUI();
  ASSERT_TRUE(TickUntil([&] { return Sent("close") == 2; }));
  EXPECT_EQ(backend.LastRequest("ainimbi/close")->body, R"({"threadId":"thread-b"})");
  // Closing clears only the open flag and leaves the id, so the flag, not the id, tells whether a
  // close is still owed.
  EXPECT_EQ(chat->ThreadID(), "thread-b") << "kept after closing";

  chat = OpenChat();
  chat->SetThreadID("thread-c");
  chat->CloseUI();
  // If closing had left the flag set, setting thread-c would have closed thread-b again and the
  // count would pass 3.
  ASSERT_TRUE(TickUntil([&] { return Sent("close") == 3; }));
  EXPECT_EQ(backend.LastRequest("ainimbi/close")->body, R"({"threadId":"thread-c"})") << "thread-b is not closed twice";
}

TEST_F(AINimbiChatUITest, AMissingCellTemplateIsLoggedAndShowsNoBubble) {
  RoadEducationAINimbiChatUI* chat = OpenChat();
  // Templates are matched by exact type, so with this one removed a user bubble has nothing to be
  // copied from, while answers still work.
  std::erase_if(chat->_talkCells, [](const auto& cell) { return dynamic_cast<PlayerChatTalkCellUI*>(cell.get()); });
  Engine::LogCapture log;
  chat->CreatePlayerChat("hi");
  EXPECT_TRUE(log.Contains(Engine::LogType::Error, "PlayerChatTalkCellUI 형식의 Cell UI가 없습니다."));
  // No thread was set in this test, so there is no greeting in the list either.
  EXPECT_TRUE(chat->Cells().empty());
  chat->ClearItems();
  chat->CreateNPCChat("a");
  chat->CreateNPCChat("b");
  chat->ClearItems();
  // Checked without running a frame: the bubbles leave the list at once, ahead of their
  // destruction.
  EXPECT_TRUE(chat->Cells().empty());
}

TEST_F(AINimbiChatUITest, OpeningDressesThePreviewInTheUsersOutfitAndFilmsItOnlyWhileOpen) {
  AvatarSet set;
  set.current = AvatarSave{.avatarId = 0, .hair = 1, .top = 2, .bottom = 1, .shoes = 4, .accessory = 0, .accessories = {}};
  AvatarManager::Instance()->SetAvatarSet(set);
  RoadEducationAINimbiChatUI* chat = OpenChat();
  ASSERT_NE(chat, nullptr);
  // The outfit loads in a task started by opening the panel, so the figure appears some frames
  // later.
  ASSERT_TRUE(TickUntil([&] { return chat->player->CurrentAvatar() != nullptr; }));
  EXPECT_EQ(chat->player->CurrentAvatarInfo().Top(), 2);
  EXPECT_EQ(chat->player->CurrentAvatarInfo().Shoes(), 4);
  Engine::Camera* camera = chat->previewCamera.get();
  ASSERT_NE(camera->targetTexture(), nullptr);
  EXPECT_EQ(chat->previewImage->texture(), camera->targetTexture()) << "the panel shows what the camera films";
  // The figure stands in the world, away from the panel's canvas, right in front of the camera.
  const Engine::Vector3 body = chat->player->CurrentAvatar()->transform()->position();
  // Awake moved the stage, with the figure and the camera on it, out of the panel.
  EXPECT_FALSE(chat->player->transform()->IsChildOf(chat->transform()));
  EXPECT_NEAR(Engine::Vector3::Distance(body, camera->transform()->position()), 5.1f, 0.2f);
  EXPECT_TRUE(camera->isActiveAndEnabled());
  PLIMORA_REQUIRE_GRAPHICS();
  engine.Frames(1);
  const Engine::Texture2D shot = Engine::ReadBack(*camera->targetTexture());
  const Engine::Color32 backdrop(camera->backgroundColor());
  // A pixel near the corner, clear of the figure, must show the camera's background; the search
  // below relies on that colour to tell the figure from empty space.
  EXPECT_EQ(Engine::Color32(shot.GetPixel(4, 4)), backdrop);
  bool figure = false;  // somewhere on the middle column, from the feet up to the hair
  for (int y = 0; y < shot.height() && !figure; ++y) figure = Engine::Color32(shot.GetPixel(shot.width() / 2, y)) != backdrop;
  EXPECT_TRUE(figure) << "the figure is filmed";

  chat->CloseUI();
  EXPECT_FALSE(camera->isActiveAndEnabled()) << "no filming behind a closed panel";
  // Changed while the panel is closed, so only a fresh load at the next opening can bring it in.
  set.current->top = 3;
  AvatarManager::Instance()->SetAvatarSet(set);
  chat = OpenChat();
  // The same camera as before: closing switches the stage off and opening switches it on again,
  // without building a new one.
  EXPECT_TRUE(camera->isActiveAndEnabled());
  ASSERT_TRUE(TickUntil([&] { return chat->player->CurrentAvatarInfo().Top() == 3; })) << "each opening dresses anew";
}

}  // namespace
}  // namespace Plimora
