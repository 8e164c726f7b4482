#include "plimora/core/AppSettings.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/crypto/Base64.h"
#include "engine/json/Json.h"

namespace Plimora {
namespace {

struct Source {
  std::string_view key;
  std::string_view variable;
};

constexpr std::array<Source, 8> kSources = {{
    {"aesKeyText", "PLIMORA_AES_KEY_TEXT"},
    {"tokenKeyText", "PLIMORA_TOKEN_KEY_TEXT"},
    {"keyDerivationSalt", "PLIMORA_KEY_DERIVATION_SALT"},
    {"productBaseUrl", "PLIMORA_PRODUCT_BASE_URL"},
    {"developBaseUrl", "PLIMORA_DEVELOP_BASE_URL"},
    {"sceneFileKey", "PLIMORA_SCENE_FILE_KEY"},
    {"documentBaseUrl", "PLIMORA_DOCUMENT_BASE_URL"},
    {"videoChannelUrl", "PLIMORA_VIDEO_CHANNEL_URL"},
}};
enum Index { kAes, kToken, kSalt, kProduct, kDevelop, kSceneFile, kDocument, kVideoChannel };
// Every build that reads the same scene files shares this key's exact length.
constexpr std::size_t kSceneFileKeyLength = 16;

using Texts = std::array<std::string, kSources.size()>;

std::optional<std::string> ReadWhole(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Engine::Status Fail(const std::filesystem::path& file, const std::string& what) {
  return Engine::Status(Engine::StatusCode::Malformed, file.string() + ": " + what);
}

// Values the file names replace those read before; a file may name only some of them.
Engine::Status MergeFile(const std::filesystem::path& file, std::string_view text, Texts& texts) {
  Engine::Result<Engine::JsonValue> document = Engine::Json::Parse(text);
  if (!document) return Fail(file, document.status().ToString());
  if (!document->is_object()) return Fail(file, "the settings must be one JSON object");
  for (std::size_t i = 0; i < kSources.size(); ++i) {
    const Engine::JsonValue* value = Engine::Json::Find(*document, kSources[i].key);
    if (value == nullptr) continue;
    if (!value->is_string()) return Fail(file, std::string(kSources[i].key).append(" must be a text"));
    texts[i] = value->get<std::string>();
  }
  return {};
}

Engine::Status CheckBase(std::string& url, std::string_view key) {
  if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0)
    return Engine::Status(Engine::StatusCode::InvalidArgument, std::string(key) + " is no http or https address");
  if (url.back() != '/') url += '/';
  return {};
}

Engine::Result<AppSettings> Finish(Texts& texts) {
  for (std::size_t i = 0; i < kSources.size(); ++i) {
    if (texts[i].empty() && i != kDocument && i != kVideoChannel)
      return Engine::Status(Engine::StatusCode::MissingField, std::string(kSources[i].key) + " is not configured");
  }
  Engine::Result<Engine::Bytes> salt = Engine::Base64::Decode(texts[kSalt]);
  if (!salt) return Engine::Status(Engine::StatusCode::Malformed, "keyDerivationSalt: " + salt.status().ToString());
  if (Engine::Status s = CheckBase(texts[kProduct], kSources[kProduct].key); !s.ok()) return s;
  if (Engine::Status s = CheckBase(texts[kDevelop], kSources[kDevelop].key); !s.ok()) return s;
  // Without the document address only the legal documents are missing; the app still runs.
  if (!texts[kDocument].empty())
    if (Engine::Status s = CheckBase(texts[kDocument], kSources[kDocument].key); !s.ok()) return s;
  // A page address, not a base: no slash is added.
  const std::string& video = texts[kVideoChannel];
  if (!video.empty() && video.rfind("http://", 0) != 0 && video.rfind("https://", 0) != 0)
    return Engine::Status(Engine::StatusCode::InvalidArgument, "videoChannelUrl is no http or https address");
  if (texts[kSceneFile].size() != kSceneFileKeyLength)
    return Engine::Status(Engine::StatusCode::InvalidArgument, "sceneFileKey must have 16 characters");
  AppSettings out;
  out.aesKeyText = texts[kAes];
  out.tokenKeyText = texts[kToken];
  out.keyDerivationSalt = std::move(*salt);
  out.productBaseUrl = texts[kProduct];
  out.developBaseUrl = texts[kDevelop];
  out.sceneFileKey = texts[kSceneFile];
  out.documentBaseUrl = texts[kDocument];
  out.videoChannelUrl = texts[kVideoChannel];
  return out;
}

struct CurrentState {
  AppSettings settings;
  bool loaded = false;
};

CurrentState& State() {
  static CurrentState state;
  static bool hooked = [] {
    // A test may have pointed the client at its own server; the next one reads the files again.
    Engine::AddResetHook([] { State() = CurrentState{}; });
    return true;
  }();
  (void)hooked;
  return state;
}

}  // namespace

Engine::Result<AppSettings> AppSettings::Read(const std::filesystem::path& defaults,
                                              const std::filesystem::path& overrides,
                                              const Environment& environment) {
  Texts texts;
  std::optional<std::string> shipped = ReadWhole(defaults);
  if (!shipped) return Engine::Status(Engine::StatusCode::NotFound, defaults.string() + ": cannot be read");
  if (Engine::Status s = MergeFile(defaults, *shipped, texts); !s.ok()) return s;
  if (std::optional<std::string> local = ReadWhole(overrides)) {
    if (Engine::Status s = MergeFile(overrides, *local, texts); !s.ok()) return s;
  }
  for (std::size_t i = 0; i < kSources.size(); ++i) {
    if (std::optional<std::string> value = environment ? environment(kSources[i].variable) : std::nullopt)
      texts[i] = *value;
  }
  return Finish(texts);
}

std::filesystem::path AppSettings::DefaultsFile() { return PLIMORA_DEFAULT_CLIENT_SETTINGS; }

std::optional<std::string> AppSettings::ProcessEnvironment(std::string_view name) {
  const char* value = std::getenv(std::string(name).c_str());
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

Engine::Status AppSettings::Reload() {
  CurrentState& state = State();
  state.loaded = true;
  Engine::Result<AppSettings> read =
      Read(DefaultsFile(), Engine::Application::persistentDataPath() / kFileName, ProcessEnvironment);
  if (!read) {
    // Never the values themselves: they are secrets.
    Engine::Debug::LogError("[AppSettings] " + read.status().ToString());
    return read.status();
  }
  state.settings = std::move(*read);
  return {};
}

const AppSettings& AppSettings::Current() {
  if (!State().loaded) (void)Reload();
  return State().settings;
}

}  // namespace Plimora
