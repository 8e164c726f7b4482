/*
 * Drives the guide chat through its greeting, the sign check of an edited town and the question
 * list fetched from a scripted backend. The fixture opens a chat for each test that uses it;
 * EditTown then builds signs whose lines travel as JSON in the object's custom name, and the tests
 * press buttons and read the newest bubbles. A sign check is followed to its three results: the
 * highlight on the object, the icon on the minimap and the count in the chat. Town, session state
 * and scripted reply have to be in place before the button press that depends on them.
 */
#include "plimora/companions/aichat/RoadEducationAINimbiChatUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/devbackend/JsonFile.h"
#include "apps/devbackend/Reply.h"
#include "engine/assets/Blueprints.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "plimora/companions/aichat/AIChatTesting.h"
#include "plimora/companions/aichat/NPCCheckTownTalkCellUI.h"
#include "plimora/companions/aichat/NPCFaqTalkCellUI.h"
#include "plimora/core/ColorDefine.h"
#include "plimora/editing/MiboTownEditor.h"
#include "plimora/education/RoadNameAddressErrorIconElementController.h"
#include "plimora/education/RoadSignJsonData.h"
#include "plimora/education/RoadEducationTown.h"
#include "plimora/session/SessionManager.h"
#include "plimora/ui/MinimapController.h"
#include "plimora/ui/SkinSprite.h"

namespace Plimora {
namespace {

// The order of a sign's lines depends on its blueprint: this one takes name, start, end, the
// both-ways sign takes start, name, end, and the house sign takes name and number.
constexpr const char* kStartSign = "Basic/2804_Roads/RoadName/Sign/Road_Sign02";
constexpr const char* kBothWaysSign = "Basic/2804_Roads/RoadName/Sign/Road_Sign05";
constexpr const char* kHouseSign = "Basic/2804_Roads/RoadName/Sign/Road_Sign01";

class RoadEducationAINimbiChatUITest : public Testing::AIChatTest {
 protected:
  void SetUp() override {
    AIChatTest::SetUp();
    chat = OpenChat();
    // A fatal failure in SetUp makes gtest skip the test body, so the tests can use chat without
    // checking it for null.
    ASSERT_NE(chat, nullptr);
  }
  // A town editor holding one placed object per (blueprint, lines) pair, signs or not.
  MiboTownEditor* EditTown(const std::vector<std::pair<const char*, std::vector<std::string>>>& objects) {
    auto* editor = Engine::GameObject::Create("MiboTownEditor")->AddComponent<MiboTownEditor>();
    float x = 0;
    for (const auto& [path, lines] : objects) {
      Engine::GameObject* root = Engine::GameObject::Create(path);
      // Objects stand 10 apart, the first at x 10 and the fifth at x 50, so a minimap mark can be
      // matched to its sign by position alone.
      root->transform()->SetPosition({x += 10, 0, 5});
      Engine::GameObject::Create(EditableObject::kEditColliderName, root->transform())->AddComponent<Engine::BoxCollider>();
      auto* object = root->AddComponent<EditableObject>();
      object->_propClientData.BlueprintPath = path;
      // Objects that are no signs get a custom name too; with no lines it is the JSON of an empty
      // sign, so only the blueprint path tells them apart.
      object->SetCustomName(RoadSignJsonData::ToJson(RoadSignJsonData{lines}));
      editor->EditableObjects().emplace_back(object);
    }
    return editor;
  }
  std::string LastBubble() const { return chat->Cells().empty() ? "" : chat->Cells().back()->Text(); }
  // An unknown key gives "?", which makes a comparison with a real bubble fail visibly instead of
  // matching an empty LastBubble().
  std::string Answer(const char* key) const { return chat->defaultAIChatAnswer->GetAnswer(key).value_or("?"); }

  // Points at the chat opened last; a test that closes and reopens the window has to assign it
  // again.
  RoadEducationAINimbiChatUI* chat = nullptr;
};

TEST(RoadEducationAINimbiChatUIErrorTest, TheColourIsThePositionOfTheFirstFlagInTheOrder) {
  const struct Case {
    // The lowest set bit decides: 8 | 32 has bits 3 and 5 and gives 3, 2 | 64 gives 1, and -1 has
    // every bit set and gives 0.
    int flags, index;
  } cases[] = {{1, 0}, {2, 1}, {4, 2}, {8 | 32, 3}, {16, 4}, {32, 5}, {64, 6}, {2 | 64, 1}, {-1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    EXPECT_EQ(RoadEducationAINimbiChatUI::ErrorColorIndex(c.flags), c.index);
  }
}

TEST_F(RoadEducationAINimbiChatUITest, ANewConversationIsGreetedOnce) {
  chat->SetThreadID("thread-1");
  ASSERT_EQ(chat->Cells().size(), 1u);
  EXPECT_EQ(LastBubble(), Answer(RoadEducationAINimbiChatUI::ANSWERKEY_HELLO)) << "fixed answers keep their lines";
  chat->CloseUI();
  chat = OpenChat();
  // A second thread id alone adds no greeting; the count stays at the one bubble from the first
  // thread.
  chat->SetThreadID("thread-2");
  EXPECT_EQ(chat->Cells().size(), 1u) << "reopening on the same summon";
  chat->ClearItems();
  chat->SetThreadID("thread-3");
  EXPECT_EQ(chat->Cells().size(), 1u);
}

TEST_F(RoadEducationAINimbiChatUITest, TheCheckIsRefusedWithoutAnEditedTownOrWhileASessionRuns) {
  // No thread id is set in this test, so no greeting is expected among the bubbles counted below.
  const std::string refusal = Answer(RoadEducationAINimbiChatUI::ANSWERKEY_FAIL_VERIFY_ROADNAME_ADDRESS);
  chat->OnCheckTownButtonClicked();
  EXPECT_EQ(LastBubble(), refusal) << "no town is edited";

  EditTown({{kStartSign, {"새싹로", "1", "4"}}});
  SessionManager::Instance()->SetIsShutDown(false);
  chat->OnCheckTownButtonClicked();
  EXPECT_EQ(LastBubble(), refusal) << "a class session runs";
  // The direct call has to refuse as well, since the confirm button of an offer made earlier could
  // be pressed after a session has begun.
  chat->VerifyRoadNameAddress();
  EXPECT_EQ(LastBubble(), refusal);
  // The three refusals have the same text, so only the count shows that each call added its own
  // bubble.
  EXPECT_EQ(chat->Cells().size(), 3u);

  // With the session over and the town from EditTown still there, the same button now brings an
  // offer and not a refusal.
  SessionManager::Instance()->SetIsShutDown(true);
  chat->OnCheckTownButtonClicked();
  ASSERT_NE(dynamic_cast<NPCCheckTownTalkCellUI*>(chat->Cells().back()), nullptr) << "the offer";
}

TEST_F(RoadEducationAINimbiChatUITest, WrongSignsAreHighlightedColouredCountedAndMarkedOnTheMinimap) {
  auto* minimap = Engine::GameObject::Create("Minimap");
  // The object stays inactive while its components are added, so the icon controller already has
  // its blueprint when the minimap object is activated.
  minimap->SetActive(false);
  auto* map = minimap->AddComponent<UI::MinimapController>();
  auto* icons = minimap->AddComponent<RoadNameAddressErrorIconElementController>();
  RoadNameAddressErrorIconElementController::RegisterIconBlueprint();
  icons->verifyRoadNameAddressBlueprint =
      Engine::Blueprints::Get(RoadNameAddressErrorIconElementController::kIconBlueprint)
          ->GetComponent<RoadNameAddressErrorIcon>();
  minimap->SetActive(true);
  MiboTownEditor* editor = EditTown({{kStartSign, {"새싹로", "1", "3"}},         // right
                                     {kBothWaysSign, {"2", "새싹 로", "64"}},  // a space and 2 and 64 differ by 62
                                     {kHouseSign, {"", "7"}},                 // no name
                                     {"Basic/Tree", {}},                      // no sign
                                     {kStartSign, {"새싹대", "5", "6"}}});    // last letter, odd sum, end value
  chat->OnCheckTownButtonClicked();
  auto* offer = dynamic_cast<NPCCheckTownTalkCellUI*>(chat->Cells().back());
  ASSERT_NE(offer, nullptr);
  // The button press only makes the offer; confirming it is what runs the check whose results are
  // read below.
  offer->_confirmButton->onClick.Invoke();

  const auto& objects = editor->EditableObjects();
  // Index 3, the tree, is left out because it is no sign. A colour of -1 means that the colour is
  // not compared, as for the correct sign 0.
  const struct Case {
    int object;
    bool highlighted;
    // Object 4 breaks several rules at once (5 + 6 = 11 is odd, for one) but has one colour, index
    // 2, that of its first flag in the order.
    int colour;
  } cases[] = {{0, false, -1}, {1, true, 1}, {2, true, 0}, {4, true, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object);
    EXPECT_EQ(objects[c.object]->Highlighter()->constantOn(), c.highlighted);
    if (c.colour >= 0) {
      EXPECT_EQ(objects[c.object]->Highlighter()->constantColor(), ColorDefine::InputErrorColor(c.colour));
    }
  }
  // Marks are expected in the order of the town's objects, each as a position and a colour index:
  // x 20, 30 and 50 with colours 1, 0 and 2.
  const std::vector<RoadNameAddressErrorIconElementController::ErrorItem> expected = {
      {objects[1]->transform()->position(), 1}, {objects[2]->transform()->position(), 0},
      {objects[4]->transform()->position(), 2}};
  // One mark a wrong sign, where the sign stands, in its error's colour, shown with the minimap.
  ASSERT_EQ(icons->Icons().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    const RoadNameAddressErrorIcon* icon = icons->Icons()[i].get();
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->gameObject()->activeSelf()) << "the minimap is hidden";
    EXPECT_EQ(icon->WorldPosition(), expected[i].first);
    EXPECT_EQ(icon->GetComponent<Engine::Image>()->color(), ColorDefine::InputErrorColor(expected[i].second));
    EXPECT_EQ(icon->GetComponent<UI::SkinSprite>()->path(), RoadNameAddressErrorIconElementController::kIconSprite);
  }
  // Showing and hiding the map has to switch the icons that already exist; no new check runs in
  // between.
  ASSERT_TRUE(map->Show());
  for (const auto& icon : icons->Icons()) EXPECT_TRUE(icon->gameObject()->activeSelf());
  map->Hide();
  for (const auto& icon : icons->Icons()) EXPECT_FALSE(icon->gameObject()->activeSelf()) << "hidden with the minimap";
  const std::vector<AIChatTalkCellUIBase*> cells = chat->Cells();
  ASSERT_GE(cells.size(), 2u);
  EXPECT_NE(dynamic_cast<NPCCheckTownInfoTalkCellUI*>(cells.back()), nullptr);
  // The answer holds a "{0}" for the number of wrong signs, here 3. If the placeholder were
  // absent, find would give npos and replace would throw.
  std::string result = Answer(RoadEducationAINimbiChatUI::ANSWERKEY_VERIFY_ROADNAME_ADDRESS);
  result.replace(result.find("{0}"), 3, "3");
  // The result bubble comes just before the information cell, so it is the last but one.
  EXPECT_EQ(cells[cells.size() - 2]->Text(), result);

  // Once the signs are mended, a check switches every highlight off and says nothing.
  for (int i : {1, 2, 4}) objects[i]->SetCustomName(RoadSignJsonData::ToJson(RoadSignJsonData{std::vector<std::string>{"새싹로", "1", "3"}}));
  // The mended lines are in the order name, start, end, so the both-ways sign and the house sign
  // also need the blueprint that reads them that way. Object 4 has it already.
  objects[1]->_propClientData.BlueprintPath = kStartSign;
  objects[2]->_propClientData.BlueprintPath = kStartSign;
  const std::size_t before = chat->Cells().size();
  // The check is called directly because the button would add an offer bubble and change the count
  // that must stay the same.
  chat->VerifyRoadNameAddress();
  EXPECT_EQ(chat->Cells().size(), before);
  for (int i : {0, 1, 2, 4}) EXPECT_FALSE(objects[i]->Highlighter()->constantOn());
}

TEST_F(RoadEducationAINimbiChatUITest, TheFaqListsTheTeachersQuestionsForTheLoadedTown) {
  // The number set here is what the request must carry as educationTownSeqNo while the town object
  // exists.
  RoadEducationTown::SetTownSeqNo(42);
  auto* town = Engine::GameObject::Create("RoadEducationTown")->AddComponent<RoadEducationTown>();
  ASSERT_FALSE(RoadEducationTown::IsNull());
  const Dev::Json faqs = {{"totalItemCount", 2},
                          {"aiNpcFaqList",
                           Dev::Json::array({{{"faqSeqNo", 1}, {"faqQuestionContent", "<b>왜</b>?"}, {"faqAnswerContent", "그래서요"}},
                                             {{"faqSeqNo", 2}, {"faqQuestionContent", "언제?"}, {"faqAnswerContent", "지금"}}})}};
  backend.Script("ClassRoom/GetAiNpcFaq", Dev::Reply::Envelope(200, "ok", faqs));
  chat->OnFAQButtonClicked();
  auto* faq = dynamic_cast<NPCFaqTalkCellUI*>(chat->Cells().back());
  ASSERT_NE(faq, nullptr);
  // The cell appears at once and is filled when the reply arrives, so frames have to run before
  // its buttons can be looked at.
  ASSERT_TRUE(TickUntil([&] { return faq->QuestionCount() == 2; }));
  EXPECT_EQ(backend.LastRequest("ClassRoom/GetAiNpcFaq")->Field("educationTownSeqNo"), "42");
  std::vector<Engine::Button*> buttons;
  // The buttons are siblings of their template. The search includes inactive objects, so the
  // hidden template is found too and must be filtered out.
  for (Engine::Button* b : faq->faqButtonTemplete->transform()->parent()->gameObject()->GetComponentsInChildren<Engine::Button>(true))
    if (b != faq->faqButtonTemplete.get()) buttons.push_back(b);
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_FALSE(faq->faqButtonTemplete->gameObject()->activeSelf()) << "the template stays as it was";
  // The button shows the question escaped, so its <b> appears as text; the user bubble below
  // carries the question unescaped.
  EXPECT_EQ(buttons[0]->GetComponentInChildren<Engine::Text>(true)->text(), Engine::RichTextMarkup::Escape("<b>왜</b>?"));
  // One press adds two bubbles, first the question as the user's and then its answer as the
  // guide's.
  buttons[0]->onClick.Invoke();
  const std::vector<std::string> bubbles = Bubbles(*chat);
  ASSERT_GE(bubbles.size(), 2u);
  EXPECT_EQ(bubbles[bubbles.size() - 2], "user:<b>왜</b>?");
  EXPECT_EQ(bubbles.back(), "npc:그래서요");

  // An empty list, or none at all, leaves a bubble without buttons.
  Engine::DestroyImmediate(town->gameObject());
  backend.Script("ClassRoom/GetAiNpcFaq", Dev::Reply::HttpError(500, 500, "down"));
  // The capture has to exist before the press, or the error that the wait below looks for could be
  // logged unseen.
  Engine::LogCapture log;
  chat->OnFAQButtonClicked();
  auto* failed = dynamic_cast<NPCFaqTalkCellUI*>(chat->Cells().back());
  // The refusal is logged by the request layer before the cell hears of it.
  ASSERT_TRUE(TickUntil([&] { return log.Contains(Engine::LogType::Error, "ClassRoom/GetAiNpcFaq"); }));
  // A count of 0 also holds before any reply, so the frames give the failure time to reach the
  // cell before the count is read.
  engine.Frames(2);
  EXPECT_EQ(failed->QuestionCount(), 0);
  EXPECT_EQ(backend.LastRequest("ClassRoom/GetAiNpcFaq")->Field("educationTownSeqNo"), "0") << "no town loaded";
}

}  // namespace
}  // namespace Plimora
