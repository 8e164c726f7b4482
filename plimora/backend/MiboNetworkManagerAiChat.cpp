// The AI companion and creation-tool operations of the awaitable client: one pet chat turn, the
// state of an AI server, the AI NPC feedback and report, the temporary upload of a studio photo or
// video, and the motion made from a recorded video.
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/async/AsyncFile.h"
#include "engine/core/Log.h"
#include "plimora/backend/DecimalText.h"
#include "plimora/backend/Endpoint.h"
#include "plimora/backend/FormFields.h"
#include "plimora/backend/FileNotFoundException.h"
#include "plimora/backend/JsonReadException.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkAPI.h"
#include "plimora/backend/NetworkException.h"

namespace Plimora::Network {
namespace {

using namespace FormFields;

// An absent value and an empty string count alike as not given, so SetAiNpcReport attaches nothing
// for "" and GenerateMiboMotion rejects "" just as it rejects std::nullopt.
bool Given(const OptionalText& text) { return text && !text->empty(); }

// The code keeps its leading zero, which std::to_string would drop: AssetTypeCode::Image has to
// arrive as "0791", not "791".
QueryField FourDigits(std::string key, std::int32_t code) { return {std::move(key), DecimalText::FourDigits(code)}; }

// The whole file, read off the frame loop, as a part named after the file.
Engine::Task<void> AttachFile(Engine::WebForm& form, std::string part, const std::filesystem::path& file) {
  // The form and the path are references held across this suspension, so they must outlive the
  // read. Both callers await at once and keep the two as locals in their own coroutine frames.
  Engine::Result<Engine::Bytes> bytes = co_await Engine::AsyncFile::ReadAllBytes(file);
  // A failed read is thrown to the awaiting caller and does not pass through onError. As both
  // callers attach before they send, no request goes out in that case.
  if (!bytes) throw std::runtime_error(file.string() + ": " + bytes.status().ToString());
  form.AddBinaryData(std::move(part), std::move(*bytes), file.filename().string());
}

// Only a 200 reply with its answer counts; everything else is thrown for the caller to catch.
Engine::Task<std::optional<AIChatData>> ChatTurn(std::optional<std::string> accessToken, Engine::WebForm form,
                                                 OnErrorWithException onError) {
  // Request hands the envelope back with its code still unjudged, which is why the checks below
  // are made here. An empty reply throws nothing, so PetChatRequest then returns nothing without
  // calling onError itself.
  std::optional<PlimoraDataBase<AIChatData>> reply = co_await NetworkUtility::Request<PlimoraDataBase<AIChatData>>(
      std::move(accessToken), Path(NetworkAPI::AiNpcTalk), std::move(form), std::move(onError));
  if (!reply) co_return std::nullopt;
  // The code is judged before the result, since a refusal may well carry no result. A 503 "busy"
  // without one thus surfaces as a NetworkException holding 503, not as a JsonReadException.
  if (!PlimoraDataBaseExtension::IsValid(reply->code)) throw NetworkException(reply->code, reply->message);
  if (!reply->result)
    throw JsonReadException(Engine::Status(Engine::StatusCode::MissingField, "$.result: the reply holds no answer"));
  // Both fields are filled in by the client: the time is its own clock at arrival, and whatever
  // the reply held in either is overwritten.
  reply->result->time = std::chrono::system_clock::now();
  reply->result->cellType = NPCTalkCellType::NPCChat;
  co_return std::move(reply->result);
}

}  // namespace

// Every failure goes to onError alone; the chat panel shows it in its own way.
Awaitable<AIChatData> MiboNetworkManager::PetChatRequest(OptionalText infoTopic, OptionalText text,
                                                         OnErrorWithException onError) {
  // Keeps the exception alive past its handler, so onError gets the very object that was thrown
  // and can rethrow it to learn its type.
  std::exception_ptr failure;
  try {
    Engine::WebForm form = NetworkUtility::GetQuery({{"msgTxt", std::move(text)}, {"infoTopic", std::move(infoTopic)}});
    // The await has to stay inside the try, as that is where a failed turn rethrows. onError is
    // passed as a copy because it is still needed below if the turn throws.
    co_return co_await ChatTurn(userData.accessToken(), std::move(form), onError);
  } catch (...) {
    failure = std::current_exception();
  }
  // Without a callback the failure is dropped, and the caller sees only an empty answer.
  if (onError) onError(failure);
  co_return std::nullopt;
}

Awaitable<AIServerStatus> MiboNetworkManager::GetServerStatus(ServerSeqNos aIServer, OnErrorAction onError) {
  // Sent as a plain number without padding, unlike the four-digit codes: ServerSeqNos::AINPCTalk
  // goes out as "1".
  QueryParameters fields{{"serverSeqNo", std::to_string(static_cast<std::int32_t>(aIServer))}};
  co_return co_await Endpoint::Result<AIServerStatus>(Path(NetworkAPI::GetServerStatus), std::move(fields),
                                                      userData.accessToken(), std::move(onError), Refusal::Absorb);
}

Engine::Task<bool> MiboNetworkManager::SetAiNpcFeedback(OptionalText feedBackTypeCode, OnErrorAction onError) {
  QueryParameters fields{{"feedbackTypeCode", std::move(feedBackTypeCode)}};
  std::optional<PlimoraDataBase<std::string>> reply = co_await Endpoint::Call<PlimoraDataBase<std::string>>(
      Path(NetworkAPI::SetAiNpcFeedback), std::move(fields), userData.accessToken(), std::move(onError),
      Refusal::Absorb);
  // Only the presence of an accepted reply counts. Its result is not looked at, so a 200 without
  // one still gives true.
  co_return reply.has_value();
}

Engine::Task<bool> MiboNetworkManager::SetAiNpcReport(ReportAPI reportTypeCode, OptionalText filePath,
                                                      OnErrorAction onError) {
  Engine::WebForm form =
      NetworkUtility::GetQuery({FourDigits("reportTypeCode", static_cast<std::int32_t>(reportTypeCode))});
  if (Given(filePath)) {
    const std::filesystem::path file(*filePath);
    // The whole file is in the form before anything is sent, so a report whose file can't be read
    // ends here with an exception instead of going out without it.
    co_await AttachFile(form, "reportFile", file);
  }
  std::optional<PlimoraDataBase<std::string>> reply = co_await Endpoint::Send<PlimoraDataBase<std::string>>(
      Path(NetworkAPI::SetAiNpcReport), std::move(form), userData.accessToken(), std::move(onError), Refusal::Absorb);
  co_return reply.has_value();
}

Awaitable<MiboPhotoWeb> MiboNetworkManager::UploadTempMiboPhoto(Engine::Bytes fileData, AssetTypeCode fileTypeCode,
                                                                OptionalText filePath, OnErrorAction onError) {
  Engine::WebForm form =
      NetworkUtility::GetQuery({FourDigits("galleryFileTypeCode", static_cast<std::int32_t>(fileTypeCode))});
  // The path only lends its file name; nothing is opened, and the content is fileData alone.
  // Without a path the name is empty, and the test expects the part to arrive as
  // "galleryFile.png".
  const std::string fileName = filePath ? std::filesystem::path(*filePath).filename().string() : std::string();
  form.AddBinaryData("galleryFile", std::move(fileData), fileName);
  std::optional<PlimoraDataBase<MiboPhotoWeb>> reply = co_await Endpoint::Send<PlimoraDataBase<MiboPhotoWeb>>(
      Path(NetworkAPI::UploadTempMiboPhoto), std::move(form), userData.accessToken(), std::move(onError),
      Refusal::Absorb);
  if (!reply) co_return std::nullopt;
  // The result may itself be empty after an accepted reply, so a caller can't tell that case from
  // a failed request by the return value alone.
  co_return std::move(reply->result);
}

// A missing path or file ends the await before anything is sent.
Awaitable<MiboMotionData> MiboNetworkManager::GenerateMiboMotion(OptionalText miboMotionFilePath,
                                                                 OnErrorWithException onError) {
  // As this is a coroutine, the exception does not leave the call itself but comes out when the
  // task is awaited or its result is read. onError is not told.
  if (!Given(miboMotionFilePath)) throw std::invalid_argument("miboMotionFilePath");
  const std::filesystem::path file(*miboMotionFilePath);
  // Checking first gives a missing file its own exception type with the full path, where
  // AttachFile would throw a plain runtime_error.
  if (!std::filesystem::exists(file)) throw FileNotFoundException("File Not Found(miboMotionFilePath)", file.string());
  Engine::WebForm form = NetworkUtility::GetQuery({});
  co_await AttachFile(form, "miboMotionFile", file);
  Engine::Debug::Log("GenerateMiboMotion fileName : " + file.filename().string());
  std::optional<PlimoraDataBase<MiboMotionData>> reply = co_await Endpoint::Send<PlimoraDataBase<MiboMotionData>>(
      Path(NetworkAPI::GenerateMiboMotion), std::move(form), userData.accessToken(), std::move(onError),
      Refusal::LogToCallback);
  if (!reply) co_return std::nullopt;
  co_return std::move(reply->result);
}

}  // namespace Plimora::Network
