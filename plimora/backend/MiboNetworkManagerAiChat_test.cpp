/*
 * Runs the AI chat operations of the client against a scripted backend. A table gives for each
 * operation the reply to play, the fields and files that must be sent and the value that must come
 * back, and the shared fixture works through its rows. Separate tests then cover the arrival
 * stamp, the routing of chat failures and a motion whose file is missing. Each chat test scripts
 * its reply before it makes the call, since the call takes its answer from that script.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/Texture2D.h"
#include "plimora/backend/EndpointTableTesting.h"
#include "plimora/backend/FileNotFoundException.h"
#include "plimora/backend/JsonReadException.h"

namespace Plimora::Network {
namespace {

using Json = Engine::JsonValue;

// The reply holds no cellType and no time, as ChatTurn adds them. That is why the row below
// expects a cellType of 1 next to the chat it scripted.
const Json kAnswer = {{"chat",
                       {{"response", {{"sFeel", "happy"}, {"utter", {{"action", {{"mesg", "놀자"}}}}}}},
                        {"imesg", "WouldYouComeAgain:또 놀러 와!"},
                        {"status_code", 200}}},
                      {"tts", {{"wav_url", "tts/1.wav"}}},
                      {"scheduler_result", {{"ai_anim_hint", Json::array({"Jump", "Wag"})}}}};
const Json kStatus = {{"serverSeqNo", 1}, {"serverName", "npc"}, {"serverStatusCode", 9012}};
// Both upload rows play this same reply, so the video row sends "0792" and still gets "0791" back.
// The returned value is compared with the script, not with what was sent.
const Json kGallery = {{"galleryFilePath", "gallery/tmp/1.png"}, {"galleryFileTypeCode", "0791"}};
const Json kMotion = {{"id", 5}, {"userSeqNo", 1001}, {"resultUrl", "motion/5.anim"}};
// Any bytes will do, because the client passes them on without decoding them.
const std::string kVideo = "not really a video";

std::string WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  // The stream is a temporary that closes at the end of this statement, so the bytes are on disk
  // before the path is handed out and read.
  std::ofstream(path, std::ios::binary) << bytes;
  return path.string();
}

// One row calls this twice, for the bytes it sends and for the part it expects, so two encodings
// must come out byte for byte alike.
std::string Png() {
  const std::vector<std::uint8_t> png = Engine::Texture2D(2, 2).EncodeToPNG();
  return std::string(png.begin(), png.end());
}

Engine::Bytes BytesOf(const std::string& text) { return Engine::Bytes(text.begin(), text.end()); }

// The rows are filled by position, so the order of the values matters. The refusal at the end is
// given only where the operation does not use Refusal::Absorb; the rows that leave it out are the
// ones that absorb.
std::vector<EndpointRow> AiChatRows() {
  return {
      {"PetChatRequest",
       "Pet/AiNpcTalk",
       ErrorKind::Exception,
       kAnswer,
       {{"msgTxt", "오늘 뭐 해?"}, {"infoTopic", "날씨"}},
       {},
       Json{{"cellType", 1}, {"chat", kAnswer["chat"]}},
       WithoutResult::Nothing,
       [](RowContext c) { return Yielding(c.client.PetChatRequest("날씨", "오늘 뭐 해?", c.errors.Exception())); },
       Refusal::ToCallback},
      {"GetServerStatus",
       "Common/GetServerStatus",
       ErrorKind::Action,
       kStatus,
       {{"serverSeqNo", "1"}},
       {},
       kStatus,
       WithoutResult::Nothing,
       [](RowContext c) { return Yielding(c.client.GetServerStatus(ServerSeqNos::AINPCTalk, c.errors.Action())); }},
      {"SetAiNpcFeedback",
       "Glimmet/SetAiNpcFeedback",
       ErrorKind::Action,
       "ok",
       {{"feedbackTypeCode", "9301"}},
       {},
       true,
       WithoutResult::True,
       [](RowContext c) { return Yielding(c.client.SetAiNpcFeedback("9301", c.errors.Action())); }},
      {"SetAiNpcReport without a file",
       "Glimmet/SetAiNpcReport",
       ErrorKind::Action,
       "ok",
       {{"reportTypeCode", "7004"}},
       {},
       true,
       WithoutResult::True,
       [](RowContext c) { return Yielding(c.client.SetAiNpcReport(ReportAPI::etc, "", c.errors.Action())); }},
      {"SetAiNpcReport with a file",
       "Glimmet/SetAiNpcReport",
       ErrorKind::Action,
       "ok",
       {{"reportTypeCode", "7002"}},
       {{"reportFile", "talk.log", "대화 기록"}},
       true,
       WithoutResult::True,
       [](RowContext c) {
         // The file has to exist, as SetAiNpcReport really reads it. It is written inside the
         // call, so a repeated run of the row starts from a fresh copy.
         const std::string file = WriteFile(c.folder / "talk.log", "대화 기록");
         return Yielding(c.client.SetAiNpcReport(ReportAPI::noxious, file, c.errors.Action()));
       }},
      {"UploadTempMiboPhoto without a path",
       "MiboPhoto/UploadTempMiboPhoto",
       ErrorKind::Action,
       kGallery,
       {{"galleryFileTypeCode", "0791"}},
       {{"galleryFile", "galleryFile.png", Png()}},
       kGallery,
       WithoutResult::Nothing,
       [](RowContext c) {
         // With no path the client passes an empty file name, yet the part is expected under
         // "galleryFile.png".
         return Yielding(
             c.client.UploadTempMiboPhoto(BytesOf(Png()), AssetTypeCode::Image, std::nullopt, c.errors.Action()));
       }},
      {"UploadTempMiboPhoto with a path",
       "MiboPhoto/UploadTempMiboPhoto",
       ErrorKind::Action,
       kGallery,
       {{"galleryFileTypeCode", "0792"}},
       {{"galleryFile", "clip.mp4", kVideo}},
       kGallery,
       WithoutResult::Nothing,
       [](RowContext c) {
         // Only the name is taken from the path: no file is there.
         const std::string path = (c.folder / "nowhere" / "clip.mp4").string();
         return Yielding(c.client.UploadTempMiboPhoto(BytesOf(kVideo), AssetTypeCode::Video, path, c.errors.Action()));
       }},
      {"GenerateMiboMotion",
       "Glimmet/GenerateMiboMotion",
       ErrorKind::Exception,
       kMotion,
       {},
       {{"miboMotionFile", "dance.mp4", kVideo}},
       kMotion,
       WithoutResult::Nothing,
       [](RowContext c) {
         // GenerateMiboMotion checks that the file exists before it sends, so it must be written
         // first. Only "dance.mp4" is expected in the part, not the folder.
         const std::string file = WriteFile(c.folder / "dance.mp4", kVideo);
         return Yielding(c.client.GenerateMiboMotion(file, c.errors.Exception()));
       },
       Refusal::LogToCallback},
  };
}

class MiboNetworkManagerAiChatTest : public EndpointTableTest {};

TEST_F(MiboNetworkManagerAiChatTest, EveryOperationInEverySituation) { RunEverySituation(AiChatRows()); }

TEST_F(MiboNetworkManagerAiChatTest, APetAnswerIsStampedWithItsArrival) {
  backend.Script("Pet/AiNpcTalk", Reply::Envelope(200, "ok", kAnswer));
  // Taken before the call, this is the lower bound of the stamp; the clock read after the await is
  // the upper one. A stamp between the two can only have been set during the turn.
  const auto before = std::chrono::system_clock::now();
  std::optional<AIChatData> answer = Await(Client().PetChatRequest("날씨", "안녕"));
  ASSERT_TRUE(answer);
  EXPECT_GE(answer->time, before);
  EXPECT_LE(answer->time, std::chrono::system_clock::now());
  EXPECT_EQ(answer->cellType, NPCTalkCellType::NPCChat);
  // The scripted imesg is "WouldYouComeAgain:또 놀러 와!", and the message is only what follows the
  // colon.
  EXPECT_EQ(answer->Message(), "또 놀러 와!");
  EXPECT_EQ(answer->Emotion(), "happy");
}

// Every failure of a chat turn reaches onError alone, as the error it was, and nothing is logged.
TEST_F(MiboNetworkManagerAiChatTest, AChatTurnHandsEveryFailureToOnErrorUnlogged) {
  // The flag tells which exception to expect. The 503 is refused by its code and gives a
  // NetworkException; the 200 passes that check but has no result, so it gives a
  // JsonReadException.
  const std::pair<Reply, bool> cases[] = {{Reply::Envelope(503, "busy"), true}, {Reply::Envelope(200, "ok"), false}};
  for (const auto& [reply, refused] : cases) {
    SCOPED_TRACE(refused ? "refused" : "no answer");
    backend.Script("Pet/AiNpcTalk", reply);
    // The capture has to be in place before the call, and a new one for each case keeps the counts
    // apart.
    Engine::LogCapture log;
    std::vector<std::exception_ptr> errors;
    // The stored pointer keeps the exception alive after the callback returns, so it can be
    // examined once the await is over.
    std::optional<AIChatData> answer =
        Await(Client().PetChatRequest("날씨", "안녕", [&](std::exception_ptr e) { errors.push_back(e); }));
    EXPECT_FALSE(answer);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0);
    // An assertion rather than an expectation, because errors[0] is read next and must exist.
    ASSERT_EQ(errors.size(), 1u);
    try {
      // Rethrowing is the way to see the type behind the pointer. Each handler checks the flag, so
      // the right type in the wrong case fails too, and any other type escapes the test and fails
      // it.
      std::rethrow_exception(errors[0]);
    } catch (const NetworkException& e) {
      EXPECT_TRUE(refused);
      EXPECT_EQ(e.code, 503);
    } catch (const JsonReadException&) {
      EXPECT_FALSE(refused);
    }
  }
}

TEST_F(MiboNetworkManagerAiChatTest, AMotionWithoutItsFileFailsBeforeAnyRequest) {
  ErrorCalls errors;
  // The call itself must not throw: the exception stays in the task until Result is asked for it,
  // which is why the task is ticked to its end first.
  auto noPath = Client().GenerateMiboMotion("", errors.Exception());
  ASSERT_TRUE(TickUntil([&] { return noPath.IsCompleted(); }));
  EXPECT_THROW(noPath.Result(), std::invalid_argument);

  // The folder exists but this file is never written, so the path passes the check for an empty
  // value and fails the one for existence.
  const std::string missing = (folder.path() / "gone.mp4").string();
  auto noFile = Client().GenerateMiboMotion(missing, errors.Exception());
  ASSERT_TRUE(TickUntil([&] { return noFile.IsCompleted(); }));
  try {
    noFile.Result();
    ADD_FAILURE() << "a missing file must end the await";
  } catch (const FileNotFoundException& e) {
    EXPECT_STREQ(e.what(), "File Not Found(miboMotionFilePath)");
    // The exception carries the full path it was given, not just the file name.
    EXPECT_EQ(e.fileName, missing);
  }
  // The counter is shared by both calls, so zero means that neither failure went to the callback.
  EXPECT_EQ(errors.count, 0);
  EXPECT_TRUE(backend.Requests("Glimmet/GenerateMiboMotion").empty());
}

}  // namespace
}  // namespace Plimora::Network
