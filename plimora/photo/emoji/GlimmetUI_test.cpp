/*
 * Drives a real emoji composer against a scripted backend that answers both as the emotion model
 * and as the dialog service. A test scripts one reply per path, puts a text into the input field,
 * ticks until the coroutine ends, then checks the recorded requests and what the composer holds or
 * shows. Two routes are covered: the recommendation behind StartRecommand, and keywordExtract,
 * which contacts the two services itself. They differ in request format and in what counts as a
 * failure, so expectations from one do not carry over to the other.
 */
#include "plimora/photo/emoji/GlimmetUI.h"

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Objects.h"
#include "engine/store/DataFolder.h"
#include "plimora/backend/NetworkManagerTesting.h"
#include "plimora/photo/emoji/GlimmetRecommandCell.h"
#include "plimora/photo/emoji/GlimmetRecommandList.h"
#include "plimora/photo/emoji/GlimmetRecommandUI.h"
#include "plimora/photo/emoji/GlimmetStudio.h"
#include "plimora/photo/emoji/GlimmetStudioTesting.h"
#include "plimora/photo/emoji/GlimmetTables.h"

namespace Plimora {
namespace {

using Network::Reply;

// Both routes reach the emotion model under this path. The recommendation sends the text as the
// field glimmetContents, while keywordExtract posts a JSON body.
constexpr const char* kEmotionPath = "Communication/CreateGlimmetContents";
constexpr const char* kDialogPath = "zdialog_aiy/web/getActionGetBroker";

// The label sits inside the backend's envelope, which suits the recommendation. The keywordExtract
// tests script raw JSON instead, because AskEmotionModel looks for "result" at the root of the
// answer.
Reply EmotionReply(const char* label) {
  return Reply::Envelope(200, "ok", {{"result", {{"emotion", label}}}});
}
// The argument is pasted in as ready markup without escaping. An argument without a serviceId
// element still gives well-formed XML with status OK, which is how the tests play an answer
// without entities.
Reply DialogXml(const std::string& ids) {
  return Reply::Raw("<?xml version=\"1.0\" encoding=\"UTF-8\"?><response><status>OK</status>" + ids + "</response>",
                    "text/xml; charset=utf-8");
}

// The composer made from its shipped template, with the shipped tables, the dev backend answering
// the emotion request and playing the dialog service.
class GlimmetUITest : public Network::NetworkManagerTest {
 protected:
  // Settings come first: the file is written and reloaded before sign-in, so that requests go to
  // the scripted backend. Tables and blueprints are registered before the template is
  // instantiated.
  void SetUp() override {
    NetworkManagerTest::SetUp();
    std::string dialogHost = backend.BaseUrl();
    // The two host settings lose the last character of the base URL, while the two base URLs keep
    // it. AskEmotionModel joins host and path directly, with nothing put between them.
    dialogHost.pop_back();
    const std::string json = R"({"productBaseUrl":")" + backend.BaseUrl() + R"(","developBaseUrl":")" +
                             backend.BaseUrl() + R"(","glimmetDialogHost":")" + dialogHost +
                             R"(","glimmetEmotionHost":")" + dialogHost + R"("})";
    ASSERT_TRUE(Engine::DataFolder(folder.path()).WriteFile(std::string(AppSettings::kFileName), json).ok());
    ASSERT_TRUE(AppSettings::Reload().ok());
    SignInAndSettle();
    ASSERT_TRUE(EmojiTesting::AddStudioContent());
    GlimmetTables::Register();
    GlimmetUI::RegisterBlueprints();
    composer = Engine::Instantiate(Engine::Resources::Load<Engine::GameObject>(GlimmetUI::kTemplate))
                   ->GetComponent<GlimmetUI>();
    composer->TryInit();
    // A fixed seed makes the random choices repeat from run to run.
    composer->SetRandom(GlimmetRandom::Seeded(5));
    MemoData memo;
    memo.info.memoReceiveUserSeqNo = "1002";
    composer->SetMemoData(memo);
  }

  // Runs a whole recommendation of the text; false when it did not end.
  bool Recommend(const std::string& text) {
    // The text is set without notifying, so the recommendation starts from the explicit
    // StartRecommand call below.
    composer->_recommandInputField->SetTextWithoutNotify(text);
    bool ended = false;
    // The lambda captures nothing and takes its values as parameters: parameters are kept in the
    // coroutine frame, whereas captures would die with the temporary lambda at the first
    // suspension. A true result means only that the recommendation ended, so callers check
    // IsRecommandFail separately.
    composer->StartCoroutine([](GlimmetUI* ui, bool& ended) -> Engine::Routine {
      co_await ui->StartRecommand();
      ended = true;
    }(composer, ended));
    return TickUntil([&] { return ended; });
  }

  // Runs the self-contained extraction of the text; false when it did not end.
  bool ExtractAlone(const std::string& text) {
    composer->_recommandInputField->SetTextWithoutNotify(text);
    bool ended = false;
    // keywordExtract is a Task and not a Routine, so it is started with Forget instead of
    // StartCoroutine. The flag is set after the co_await, and so also when the extraction gave up
    // early.
    [](GlimmetUI* ui, bool& ended) -> Engine::Task<> {
      co_await ui->keywordExtract();
      ended = true;
    }(composer, ended).Forget();
    return TickUntil([&] { return ended; });
  }

  // Set anew by SetUp for each test. The fixture does not delete it.
  GlimmetUI* composer = nullptr;
};

// One input with outer blanks and a line feed shows the three forms of the text: unchanged for the
// model, line feed turned into a blank for the dialog service, trimmed with the line feed kept for
// the memo.
TEST_F(GlimmetUITest, ARecommendationRendersTheAutomaticEmojiLargeWithFiveAlternatives) {
  backend.Script(kEmotionPath, EmotionReply("joy"));
  // Two serviceId elements, the second without entities, show that the first one decides. Its
  // "NE-AVATAR_VERB_EAT:먹다" loses the "NE-" and becomes the animation id "AVATAR_VERB_EAT/먹다".
  backend.Script(kDialogPath, DialogXml("<serviceId>{NE-AVATAR_VERB_EAT:먹다}</serviceId><serviceId>{}</serviceId>"));
  ASSERT_TRUE(Recommend("  밥\n먹자  "));
  EXPECT_FALSE(composer->IsRecommandFail());

  auto emotion = backend.LastRequest(kEmotionPath);
  ASSERT_TRUE(emotion);
  EXPECT_EQ(emotion->Field("glimmetContents"), "  밥\n먹자  ") << "the model reads the text unchanged";
  auto dialog = backend.LastRequest(kDialogPath);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->method, "GET");
  EXPECT_EQ(dialog->Query("reqmsg"), "  밥 먹자  ") << "line feeds go as blanks";
  EXPECT_EQ(dialog->Query("appID"), AppSettings::Current().glimmetDialogAppId);
  EXPECT_EQ(dialog->Query("devId"), AppSettings::Current().glimmetDialogDeviceId);

  std::shared_ptr<GlimmetData> shown = composer->glimmetData();
  ASSERT_TRUE(shown);
  ASSERT_TRUE(shown->memoData);
  EXPECT_EQ(shown->memoData->info.memoTextContent, "밥\n먹자") << "trimmed, line feed kept";
  EXPECT_EQ(shown->memoData->info.memoReceiveUserSeqNo, "1002") << "the memo being written";
  EXPECT_EQ(shown->animationData->animationID, "AVATAR_VERB_EAT/먹다") << "the first serviceId's entities";
  EXPECT_EQ(composer->emotion_return, "Happy");
  EXPECT_TRUE(composer->RecommandUIObj()->gameObject()->activeSelf());
  EXPECT_EQ(composer->RecommandUIObj()->_recommandInputField->text(), "  밥\n먹자  ");
  EXPECT_TRUE(composer->RecommandUIObj()->recommandGlimmetStudio()->hasAvatar());

  const std::vector<GlimmetRecommandCell*> cells = composer->RecommandUIObj()->_glimmetRecommandList->ShownCells();
  // The count is asserted before the loop, since a loop over an empty list would pass without
  // checking a cell.
  ASSERT_EQ(cells.size(), 5u);
  for (GlimmetRecommandCell* cell : cells) {
    ASSERT_TRUE(cell->glimmetData());
    EXPECT_TRUE(cell->_studio->hasAvatar()) << "each cell renders its alternative";
  }
}

// The cases run on one composer without a reset between them, so each also shows that an earlier
// failure does not block the next attempt.
TEST_F(GlimmetUITest, EveryFailedAnswerEndsTheRecommendationAsFailedAndTheNextOneTriesAgain) {
  struct Case {
    const char* name;
    Reply emotion;
    std::optional<Reply> dialog;
  };
  // An empty dialog reply means that the dialog service must not be asked at all: a refused
  // emotion request ends this route at once. In the other three cases the emotion arrives and the
  // dialog answer is what fails.
  const Case cases[] = {
      {"the emotion request is refused", Reply::Envelope(500, "server error"), std::nullopt},
      {"the dialog service answers an error status", EmotionReply("sadness"), DialogXml("").WithStatus(503)},
      {"the dialog service's body is no XML", EmotionReply("sadness"), Reply::Raw("not <xml")},
      {"the dialog service drops the connection", EmotionReply("anger"), Reply::Drop()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Old requests are dropped so that LastRequest below can see those of the current case alone.
    backend.ClearRecorded();
    backend.Script(kEmotionPath, c.emotion);
    if (c.dialog) backend.Script(kDialogPath, *c.dialog);
    ASSERT_TRUE(Recommend("꽃 줄게"));
    EXPECT_TRUE(composer->IsRecommandFail());
    EXPECT_FALSE(composer->IsKeyExtracting()) << "the flag is cleared on every path";
    EXPECT_FALSE(composer->RecommandUIObj()->gameObject()->activeSelf()) << "nothing is shown";
    EXPECT_EQ(backend.LastRequest(kDialogPath).has_value(), c.dialog.has_value());
  }

  // An answer without entities still yields an emoji here. In keywordExtract the same answer
  // counts as a failure.
  backend.Script(kEmotionPath, EmotionReply("None"));
  backend.Script(kDialogPath, DialogXml("<status2>no entities</status2>"));
  ASSERT_TRUE(Recommend("꽃 줄게"));
  EXPECT_FALSE(composer->IsRecommandFail()) << "an answer without serviceId is no failure";
  EXPECT_EQ(composer->emotion_return, "Idle");
  ASSERT_TRUE(composer->glimmetData());
  EXPECT_TRUE(composer->RecommandUIObj()->gameObject()->activeSelf());

  composer->ResetUI();
  EXPECT_EQ(composer->glimmetData(), nullptr);
  EXPECT_TRUE(composer->RecommandUIObj()->_glimmetRecommandList->ShownCells().empty());
}

TEST_F(GlimmetUITest, ACellShowsItsAlternativeLargeAndASecondTapReturnsToTheAutomaticEmoji) {
  backend.Script(kEmotionPath, EmotionReply("joy"));
  backend.Script(kDialogPath, DialogXml("<serviceId>{NE-AVATAR_VERB_EAT:먹다}</serviceId>"));
  ASSERT_TRUE(Recommend("밥 먹자"));
  GlimmetRecommandUI* panel = composer->RecommandUIObj();
  const std::string automatic = panel->glimmetData()->animationData->animationID;
  GlimmetRecommandList* list = panel->_glimmetRecommandList.get();
  // The second cell is used for the first tap, and its id is read beforehand so that the panel can
  // be compared with it after the tap.
  GlimmetRecommandCell* cell = list->ShownCells()[1];
  const std::string alternative = cell->glimmetData()->animationData->animationID;

  cell->OnClickCell();
  EXPECT_TRUE(cell->isSelected());
  EXPECT_TRUE(cell->_selectedActiveObj->activeSelf());
  EXPECT_EQ(list->CurrentSelectCell(), cell);
  EXPECT_EQ(panel->glimmetData()->animationData->animationID, alternative);
  EXPECT_EQ(panel->glimmetData()->memoData->info.memoTextContent, "밥 먹자") << "the alternative carries the memo";

  // The first tap on the third cell moves the selection away from the second. The next tap hits
  // the cell already selected, which clears the selection and brings back the automatic id.
  list->ShownCells()[2]->OnClickCell();
  EXPECT_FALSE(cell->isSelected()) << "one cell at a time";
  list->ShownCells()[2]->OnClickCell();
  EXPECT_EQ(list->CurrentSelectCell(), nullptr);
  EXPECT_EQ(panel->glimmetData()->animationData->animationID, automatic);
}

// The dialog service is asked whatever the model answers, because AskEmotionModel simply returns
// on failure. So even the refused and the unreadable model answer end without IsRecommandFail and
// with an animation id.
TEST_F(GlimmetUITest, TheSelfContainedExtractionAsksTheModelAndTheDialogServiceItself) {
  struct Case {
    const char* name;
    Reply model;
    const char* emotion;  // composer->emotion_return was "Sad" before
  };
  const Case cases[] = {
      {"a known label is translated", Reply::Raw(R"({"result":{"emotion":"joy"}})", "application/json"), "Happy"},
      {"another label reads as Idle", Reply::Raw(R"({"result":{"emotion":"None"}})", "application/json"), "Idle"},
      {"a refused request keeps the emotion", Reply::Raw("busy").WithStatus(500), "Sad"},
      {"an answer that is no JSON keeps the emotion", Reply::Raw("<html>", "text/html"), "Sad"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    backend.ClearRecorded();
    // "Sad" is the result of none of the scripted labels, so finding it afterwards proves that the
    // emotion was left alone.
    composer->emotion_return = "Sad";
    backend.Script(kEmotionPath, c.model);
    backend.Script(kDialogPath, DialogXml("<serviceId>{NE-AVATAR_VERB_EAT:먹다}</serviceId>"));
    ASSERT_TRUE(ExtractAlone("밥\n\"먹자\""));
    EXPECT_EQ(composer->emotion_return, c.emotion);
    EXPECT_FALSE(composer->IsKeyExtracting());
    EXPECT_FALSE(composer->IsRecommandFail());
    EXPECT_EQ(GlimmetUI::glimmetAnimationData.animationID, "AVATAR_VERB_EAT/먹다");

    auto model = backend.LastRequest(kEmotionPath);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->Header("Content-Type"), "application/json; charset=UTF-8");
    // The body is compared as exact text, including the field order. In the raw string \n and \"
    // are two characters each, so this checks the JSON escapes and not a real line feed.
    EXPECT_EQ(model->body, R"({"user_id":"1","session_id":"1","given":{"service_name":"TextModel_6E_onnx",)"
                           R"("text":"밥\n\"먹자\""}})");
    auto dialog = backend.LastRequest(kDialogPath);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->Query("reqmsg"), "밥\n\"먹자\"") << "line feeds kept";
    // These two parameters must be present but empty, unlike uinfo, which must be missing
    // altogether.
    EXPECT_EQ(dialog->Query("id"), "");
    EXPECT_EQ(dialog->Query("devId"), "");
    EXPECT_EQ(dialog->Query("appID"), AppSettings::Current().glimmetDialogAppId);
    EXPECT_FALSE(dialog->Query("uinfo")) << "no user info";
  }
}

TEST_F(GlimmetUITest, TheSelfContainedExtractionFailsWithoutEntitiesAndWaitsForNothingOffline) {
  backend.Script(kEmotionPath, Reply::Raw(R"({"result":{"emotion":"fear"}})", "application/json"));
  backend.Script(kDialogPath, DialogXml("<status2>no entities</status2>"));
  ASSERT_TRUE(ExtractAlone("꽃 줄게"));
  EXPECT_TRUE(composer->IsRecommandFail()) << "without serviceId no emoji can be made";
  EXPECT_FALSE(composer->IsKeyExtracting());

  backend.ClearRecorded();
  // Reachability is a process-wide setting, so it is put back right after the extraction, ahead of
  // the checks. Offline, keywordExtract returns before its first co_await, which is why neither
  // path may show a request.
  Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
  ASSERT_TRUE(ExtractAlone("꽃 줄게"));
  Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_FALSE(composer->IsKeyExtracting());
  EXPECT_FALSE(backend.LastRequest(kEmotionPath)) << "nothing is asked offline";
  EXPECT_FALSE(backend.LastRequest(kDialogPath));

  // Positive codes become 0, and all others come back unchanged, named or not. A code of 0 is
  // logged like an error, yet returns 0 just as 200 does.
  const std::pair<int, int> checks[] = {{-1000, -1000}, {-1003, -1003}, {-7, -7}, {0, 0}, {200, 0}};
  for (const auto& [code, returned] : checks) EXPECT_EQ(GlimmetUI::ErrorCheck(code), returned) << code;
}

}  // namespace
}  // namespace Plimora
