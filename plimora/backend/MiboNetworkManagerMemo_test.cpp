/*
 * Checks the note operations, and two calls about friend and invite links, against a scripted
 * backend. NoteRow fills in what the bool operations have in common, so a row states just its
 * name, path, fields, files and call, and RunEverySituation plays the table through. A separate
 * test sends one emoji operation with several contents and file names, to pin down how the form
 * names the part and which content type it gives it.
 */
#include <gtest/gtest.h>

#include "plimora/backend/EndpointTableTesting.h"

namespace Plimora::Network {
namespace {

using Json = Engine::JsonValue;

// The signature alone would not do: the text after it is what makes the form treat the content as
// PNG, as the eight-byte case in the last test shows.
const std::string kPngStill = std::string("\x89PNG\r\n\x1a\n", 8) + "still";
// Does not begin with the PNG signature, so it stands for any content sent as
// "application/octet-stream".
const std::string kVideo = "....ftypmp42 video";

Engine::Bytes MemoBytes(const std::string& text) { return Engine::Bytes(text.begin(), text.end()); }

// The scripted result is an empty value and the expected outcome is true, with or without a
// result, because these operations report just whether a reply came. The call is moved into the
// row's lambda, which supplies the client and the error callback when the row runs.
EndpointRow NoteRow(std::string name, std::string path, std::vector<SentField> form, std::vector<SentPart> files,
                    std::function<Engine::Task<bool>(MiboNetworkManager&, OnErrorAction)> call) {
  return {std::move(name),
          std::move(path),
          ErrorKind::Action,
          Json(),
          std::move(form),
          std::move(files),
          Json(true),
          WithoutResult::True,
          [call = std::move(call)](RowContext c) { return Yielding(call(c.client, c.errors.Action())); }};
}

std::vector<EndpointRow> NoteRows() {
  using M = MiboNetworkManager&;
  // Copied into each lambda that uses it, since the rows are run after this function has returned.
  // The backend must receive exactly this text, quotes included.
  const std::string receivers = R"(["11","12"])";
  return {
      NoteRow("CreateMessageV2", "Communication/CreateMessageV2",
              {{"userSeqNo", receivers}, {"messageTextContent", "안녕"}}, {},
              [receivers](M m, OnErrorAction e) { return m.CreateMessageV2(receivers, "안녕", e); }),
      NoteRow("DeleteMessage", "Communication/DeleteMessage",
              {{"messageSeqNo", "9"}, {"messageReceiveUserSeqNo", "1001"}, {"messageSendUserSeqNo", "11"}}, {},
              [](M m, OnErrorAction e) { return m.DeleteMessage("9", "1001", "11", e); }),
      // An absent text is left out.
      NoteRow("CreateMemoV2", "Communication/CreateMemoV2", {{"userSeqNo", receivers}}, {},
              [receivers](M m, OnErrorAction e) { return m.CreateMemoV2(receivers, std::nullopt, e); }),
      NoteRow("CreateMemoGlimmetV2", "Communication/CreateMemoGlimmetV2",
              {{"userSeqNo", "[11,12]"}, {"memoTextContent", "메모"}, {"glimmetFileTypeCode", "9401"}},
              {{"glimmetFile", "glimmetFile.png", kPngStill}},
              [](M m, OnErrorAction e) {
                // No file name and PNG content: the part is named after its field,
                // "glimmetFile.png".
                return m.CreateMemoGlimmetV2("[11,12]", "메모", MemoBytes(kPngStill), GlimmetTemplateTypeCode::Image,
                                             std::nullopt, e);
              }),
      NoteRow("CreateMessageGlimmetV2", "Communication/CreateMessageGlimmetV2",
              {{"userSeqNo", "[11]"}, {"messageTextContent", ""}, {"glimmetFileTypeCode", "9402"}},
              {{"glimmetFile", "clip.mp4", kVideo}},
              [](M m, OnErrorAction e) {
                // The empty text must arrive as an empty field, unlike the absent text of the
                // CreateMemoV2 row, and the given name "clip.mp4" is kept.
                return m.CreateMessageGlimmetV2("[11]", "", MemoBytes(kVideo), GlimmetTemplateTypeCode::Video,
                                                "clip.mp4", e);
              }),
      NoteRow("CreateWorkMemoV2", "Communication/CreateWorkMemoV2",
              {{"userSeqNo", receivers}, {"workMemoTextContent", "회의"}}, {},
              [receivers](M m, OnErrorAction e) { return m.CreateWorkMemoV2(receivers, "회의", e); }),
      NoteRow("CreateWorkMemoGlimmetV2", "Communication/CreateWorkMemoGlimmetV2",
              {{"userSeqNo", receivers}, {"workMemoTextContent", "회의"}, {"glimmetFileTypeCode", "0"}},
              {{"glimmetFile", "glimmetFile.dat", "abc"}},
              [receivers](M m, OnErrorAction e) {
                // Three bytes that are not PNG, without a name, give "glimmetFile.dat"; NonType is
                // sent as "0", without padding.
                return m.CreateWorkMemoGlimmetV2(receivers, "회의", MemoBytes("abc"), GlimmetTemplateTypeCode::NonType,
                                                 std::nullopt, e);
              }),
      NoteRow("SetFriendByURL", "Member/SetFriendByURL", {{"linkOwnerUserSeqNo", "11"}}, {},
              [](M m, OnErrorAction e) { return m.SetFriendByURL("11", e); }),
  };
}

class NoteOperationsTest : public EndpointTableTest {};

TEST_F(NoteOperationsTest, NotesAndFriendLinksSendTheirFieldsAndFilesAndYieldWhetherTheBackendTookThem) {
  std::vector<EndpointRow> rows = NoteRows();
  // Added by hand because this operation yields the reply's result and not a bool, so it yields
  // nothing when the result is missing, which NoteRow cannot express.
  rows.push_back({"SetUserInviteUrl",
                  "Member/SetUserInviteUrl",
                  ErrorKind::Action,
                  {{"url", "https://lnk.example/ab"}},
                  {{"inviteUrl", "https://example.com/invite?user=1001"}},
                  {},
                  {{"url", "https://lnk.example/ab"}},
                  WithoutResult::Nothing,
                  [](RowContext c) {
                    return Yielding(
                        c.client.SetUserInviteUrl("https://example.com/invite?user=1001", c.errors.Action()));
                  }});
  RunEverySituation(rows);
}

TEST_F(NoteOperationsTest, OnlyPngContentTravelsAsAPngImage) {
  struct Case {
    std::string bytes;
    OptionalText fileName;
    std::string sentName;
    std::string contentType;
  };
  // Name and content type are decided separately. PNG content called "named.bin" keeps that name
  // and still travels as "image/png", while the bare eight-byte signature counts as other content
  // and gets ".dat".
  const Case cases[] = {
      {kPngStill, std::nullopt, "glimmetFile.png", "image/png"},
      {kVideo, "clip.mp4", "clip.mp4", "application/octet-stream"},
      {std::string("\x89PNG\r\n\x1a\n", 8), std::nullopt, "glimmetFile.dat", "application/octet-stream"},
      {kPngStill, "named.bin", "named.bin", "image/png"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sentName);
    // All cases use the same path, so without this the second pass would find two requests and
    // fail the count below.
    backend.ClearRecorded();
    backend.Script("Communication/CreateMessageGlimmetV2", Reply::Envelope(200, "ok"));
    // The type code is Image in every case, even for the video bytes, which shows that the content
    // type follows the bytes and not the code.
    EXPECT_TRUE(Await(
        Client().CreateMessageGlimmetV2("[11]", "hi", MemoBytes(c.bytes), GlimmetTemplateTypeCode::Image, c.fileName)));
    const std::vector<Dev::RecordedRequest> sent = backend.Requests("Communication/CreateMessageGlimmetV2");
    // Assertions, not expectations, since the lines below index the first request and its first
    // file.
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].files.size(), 1u);
    EXPECT_EQ(sent[0].files[0].filename, c.sentName);
    EXPECT_EQ(sent[0].files[0].contentType, c.contentType);
  }
}

}  // namespace
}  // namespace Plimora::Network
