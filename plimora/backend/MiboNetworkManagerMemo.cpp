// The V2 note operations of the awaitable client: letters, post-its and work memos sent to several
// receivers at once, plain or with one rendered emoji file, and deleting a letter. userSeqNo(s): the
// receivers as a JSON array text, passed on unchanged.
#include <string>

#include "plimora/backend/Endpoint.h"
#include "plimora/backend/FormFields.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkAPI.h"

namespace Plimora::Network {

using namespace FormFields;

namespace {

// The emoji part keeps the caller's file name; without one, and for the content type, the form's
// rule applies: "image/png" and ".png" for PNG content, "application/octet-stream" and ".dat" else.
Engine::WebForm GlimmetV2Form(OptionalText userSeqNos, std::string textKey, OptionalText text,
                              GlimmetTemplateTypeCode typeCode, Engine::Bytes glimmetFile, OptionalText fileName) {
  // The three emoji notes differ in the key of their text, hence textKey as a parameter; the other
  // two keys are fixed. An absent text leaves its field out, while an empty one is sent as an
  // empty value.
  QueryParameters fields{{"userSeqNo", std::move(userSeqNos)},
                         {std::move(textKey), std::move(text)},
                         CodeField("glimmetFileTypeCode", typeCode)};
  Engine::WebForm form = NetworkUtility::GetQuery(fields);
  // The bytes are moved into the form, so glimmetFile must not be read after this line.
  form.AddBinaryData("glimmetFile", std::move(glimmetFile), fileName.value_or(std::string()));
  return form;
}

// Shared sending step of the three emoji notes. The coroutine keeps just the view of path, not its
// characters, so callers must pass text that outlives the task, as the NetworkAPI constants do.
// The form and the token are owned by value.
Engine::Task<bool> SendGlimmetV2(std::string_view path, Engine::WebForm form, OptionalText accessToken,
                                 OnErrorAction onError) {
  std::optional<PlimoraDataBase<>> reply = co_await Endpoint::Send<PlimoraDataBase<>>(
      Path(path), std::move(form), std::move(accessToken), std::move(onError), Refusal::Absorb);
  // Having a reply is the whole answer; its content is not examined, so an absorbed refusal and a
  // failed call both end as false.
  co_return reply.has_value();
}

}  // namespace

// The plain letter: two text fields and no file, so it goes through Endpoint::Accepted, which
// gives the bool directly, and not through the form helpers above.
Engine::Task<bool> MiboNetworkManager::CreateMessageV2(OptionalText userSeqNo, OptionalText messageTextContent,
                                                       OnErrorAction onError) {
  QueryParameters fields{{"userSeqNo", std::move(userSeqNo)}, {"messageTextContent", std::move(messageTextContent)}};
  co_return co_await Endpoint::Accepted(Path(NetworkAPI::CreateMessageV2), std::move(fields), userData.accessToken(),
                                        std::move(onError), Refusal::Absorb);
}

// Names the letter by three numbers: its own, its receiver's and its sender's. The texts are
// passed on without a check here, so an absent one drops its field from the request and leaves the
// decision to the backend.
Engine::Task<bool> MiboNetworkManager::DeleteMessage(OptionalText messageSeqNo, OptionalText messageReceiveUserSeqNo,
                                                     OptionalText messageSendUserSeqNo, OnErrorAction onError) {
  QueryParameters fields{{"messageSeqNo", std::move(messageSeqNo)},
                         {"messageReceiveUserSeqNo", std::move(messageReceiveUserSeqNo)},
                         {"messageSendUserSeqNo", std::move(messageSendUserSeqNo)}};
  co_return co_await Endpoint::Accepted(Path(NetworkAPI::DeleteMessage), std::move(fields), userData.accessToken(),
                                        std::move(onError), Refusal::Absorb);
}

// Same shape as CreateMessageV2, but with the text under memoTextContent and a path of its own;
// the two keys must not be swapped.
Engine::Task<bool> MiboNetworkManager::CreateMemoV2(OptionalText userSeqNo, OptionalText memoTextContent,
                                                    OnErrorAction onError) {
  QueryParameters fields{{"userSeqNo", std::move(userSeqNo)}, {"memoTextContent", std::move(memoTextContent)}};
  co_return co_await Endpoint::Accepted(Path(NetworkAPI::CreateMemoV2), std::move(fields), userData.accessToken(),
                                        std::move(onError), Refusal::Absorb);
}

Engine::Task<bool> MiboNetworkManager::CreateMemoGlimmetV2(OptionalText userSeqNos, OptionalText messageTextContent,
                                                           Engine::Bytes glimmetFile, GlimmetTemplateTypeCode typeCode,
                                                           OptionalText fileName, OnErrorAction onError) {
  // The parameter is called messageTextContent, yet the text goes out as "memoTextContent", the
  // key that the plain post-it uses too.
  Engine::WebForm form = GlimmetV2Form(std::move(userSeqNos), "memoTextContent", std::move(messageTextContent),
                                       typeCode, std::move(glimmetFile), std::move(fileName));
  // The token is read as the request is handed over, and the form is moved, so this method cannot
  // send it twice.
  co_return co_await SendGlimmetV2(NetworkAPI::CreateMemoGlimmetV2, std::move(form), userData.accessToken(),
                                   std::move(onError));
}

// Differs from CreateMemoGlimmetV2 in two places that have to change together: the text key and
// the path. For the text "hi" and receiver 11 the fields are userSeqNo "[11]", messageTextContent
// "hi" and the type code, followed by the file part.
Engine::Task<bool> MiboNetworkManager::CreateMessageGlimmetV2(OptionalText userSeqNos, OptionalText messageTextContent,
                                                              Engine::Bytes glimmetFile,
                                                              GlimmetTemplateTypeCode typeCode, OptionalText fileName,
                                                              OnErrorAction onError) {
  Engine::WebForm form = GlimmetV2Form(std::move(userSeqNos), "messageTextContent", std::move(messageTextContent),
                                       typeCode, std::move(glimmetFile), std::move(fileName));
  co_return co_await SendGlimmetV2(NetworkAPI::CreateMessageGlimmetV2, std::move(form), userData.accessToken(),
                                   std::move(onError));
}

Engine::Task<bool> MiboNetworkManager::CreateWorkMemoV2(OptionalText userSeqNos, OptionalText workMemoTextContent,
                                                        OnErrorAction onError) {
  // The key stays the singular "userSeqNo" even though the value lists several receivers, such as
  // ["11","12"].
  QueryParameters fields{{"userSeqNo", std::move(userSeqNos)}, {"workMemoTextContent", std::move(workMemoTextContent)}};
  co_return co_await Endpoint::Accepted(Path(NetworkAPI::CreateWorkMemoV2), std::move(fields), userData.accessToken(),
                                        std::move(onError), Refusal::Absorb);
}

// Takes the type code as the caller gives it, without comparing it to the file's content: NonType
// is sent as "0" and the file goes along all the same.
Engine::Task<bool> MiboNetworkManager::CreateWorkMemoGlimmetV2(OptionalText userSeqNos,
                                                               OptionalText workMemoTextContent,
                                                               Engine::Bytes glimmetFile,
                                                               GlimmetTemplateTypeCode typeCode, OptionalText fileName,
                                                               OnErrorAction onError) {
  Engine::WebForm form = GlimmetV2Form(std::move(userSeqNos), "workMemoTextContent", std::move(workMemoTextContent),
                                       typeCode, std::move(glimmetFile), std::move(fileName));
  // The result is true as soon as the backend's reply arrives, as with the other two emoji notes,
  // because all three share SendGlimmetV2.
  co_return co_await SendGlimmetV2(NetworkAPI::CreateWorkMemoGlimmetV2, std::move(form), userData.accessToken(),
                                   std::move(onError));
}

}  // namespace Plimora::Network
