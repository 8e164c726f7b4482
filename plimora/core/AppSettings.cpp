/*
 * Merges the client's settings from two JSON files and the environment, checks them and keeps the
 * result for the whole process. Read collects raw texts and byte caps in arrays, each source
 * writing over the one before, and Finish then checks and normalises the texts and copies them
 * into an AppSettings. Reload stores a successful result and passes the caps and the realtime
 * endpoint on to the engine, while Current triggers the first Reload. Checks on addresses and
 * lengths run after all sources are merged, so a bad value in an early source does no harm if a
 * later one replaces it.
 */
#include "plimora/core/AppSettings.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/crypto/Base64.h"
#include "engine/json/Json.h"
#include "engine/net/NetSettings.h"
#include "engine/realtime/NetworkRunner.h"

namespace Plimora {
namespace {

// One text setting: its key in the JSON files and the environment variable that can replace it.
struct Source {
  std::string_view key;
  std::string_view variable;
};

// Row order must match Index, because a text is stored by row and read by enumerator: row 2 is
// keyDerivationSalt and kSalt is 2. A new setting needs a row and a new array size here, an
// enumerator at the same place, a copy in Finish and, if it may be empty, a mention in the
// condition there.
constexpr std::array<Source, 30> kSources = {{
    {"aesKeyText", "PLIMORA_AES_KEY_TEXT"},
    {"tokenKeyText", "PLIMORA_TOKEN_KEY_TEXT"},
    {"keyDerivationSalt", "PLIMORA_KEY_DERIVATION_SALT"},
    {"productBaseUrl", "PLIMORA_PRODUCT_BASE_URL"},
    {"developBaseUrl", "PLIMORA_DEVELOP_BASE_URL"},
    {"sceneFileKey", "PLIMORA_SCENE_FILE_KEY"},
    {"documentBaseUrl", "PLIMORA_DOCUMENT_BASE_URL"},
    {"videoChannelUrl", "PLIMORA_VIDEO_CHANNEL_URL"},
    {"storePageUrl", "PLIMORA_STORE_PAGE_URL"},
    {"deepLinkPrefix", "PLIMORA_DEEP_LINK_PREFIX"},
    {"webHomeUrl", "PLIMORA_WEB_HOME_URL"},
    {"inviteLinkHost", "PLIMORA_INVITE_LINK_HOST"},
    {"realtimeAddress", "PLIMORA_REALTIME_ADDRESS"},
    {"identityPageUrl", "PLIMORA_IDENTITY_PAGE_URL"},
    {"floorplanServerAddr", "PLIMORA_FLOORPLAN_SERVER_ADDR"},
    {"shopPageUrl", "PLIMORA_SHOP_PAGE_URL"},
    {"chatAppId", "PLIMORA_CHAT_APP_ID"},
    {"voiceAppId", "PLIMORA_VOICE_APP_ID"},
    {"weatherBaseUrl", "PLIMORA_WEATHER_BASE_URL"},
    {"weatherCity", "PLIMORA_WEATHER_CITY"},
    {"weatherApiKey", "PLIMORA_WEATHER_API_KEY"},
    {"brandPageUrl", "PLIMORA_BRAND_PAGE_URL"},
    {"ebookSearchUrl", "PLIMORA_EBOOK_SEARCH_URL"},
    {"phoneShopPageUrl", "PLIMORA_PHONE_SHOP_PAGE_URL"},
    {"glimmetDialogHost", "PLIMORA_GLIMMET_DIALOG_HOST"},
    {"glimmetDialogAppId", "PLIMORA_GLIMMET_DIALOG_APP_ID"},
    {"glimmetDialogDeviceId", "PLIMORA_GLIMMET_DIALOG_DEVICE_ID"},
    {"glimmetEmotionHost", "PLIMORA_GLIMMET_EMOTION_HOST"},
    {"aiNimbiBaseUrl", "PLIMORA_AI_NIMBI_BASE_URL"},
    {"callCenterNumber", "PLIMORA_CALL_CENTER_NUMBER"},
}};
// Unscoped on purpose of use: the enumerators convert to array indices directly, from kAes at 0 to
// kCallCenter at 29.
enum Index {
  kAes, kToken, kSalt, kProduct, kDevelop, kSceneFile, kDocument, kVideoChannel, kStorePage, kDeepLink, kWebHome,
  kInviteHost, kRealtime, kIdentityPage, kFloorplan, kShopPage, kChatAppId, kVoiceAppId, kWeatherBase, kWeatherCity,
  kWeatherKey, kBrandPage, kEbookSearch, kPhoneShopPage, kGlimmetDialogHost, kGlimmetDialogAppId,
  kGlimmetDialogDeviceId, kGlimmetEmotionHost, kAiNimbiBase, kCallCenter
};
// Every build that reads the same scene files shares this key's exact length.
constexpr std::size_t kSceneFileKeyLength = 16;

using Texts = std::array<std::string, kSources.size()>;

// Byte caps: whole numbers in the files, digits in the environment.
struct LimitSource {
  std::string_view key;
  std::string_view variable;
  // The member pointer lets Read store a cap in its setting by looping over the table, without
  // naming each field.
  std::uint64_t AppSettings::*field;
};
constexpr std::array<LimitSource, 2> kLimitSources = {{
    {"maxReplyBytes", "PLIMORA_MAX_REPLY_BYTES", &AppSettings::maxReplyBytes},
    {"maxDownloadBytes", "PLIMORA_MAX_DOWNLOAD_BYTES", &AppSettings::maxDownloadBytes},
}};
using Limits = std::array<std::optional<std::uint64_t>, kLimitSources.size()>;

// None means that the file could not be opened. An empty file gives an empty text instead, which
// then goes to the JSON parser.
std::optional<std::string> ReadWhole(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Puts the file's path in front of the message, so that the log tells which of the two files has
// to be corrected.
Engine::Status Fail(const std::filesystem::path& file, const std::string& what) {
  return Engine::Status(Engine::StatusCode::Malformed, file.string() + ": " + what);
}

// Negative numbers, fractions, quoted digits and 0 are refused: 1048576 passes, while "1048576" in
// quotes or 1.5 does not. A key that is absent leaves the cap from an earlier source in place.
Engine::Status MergeLimits(const std::filesystem::path& file, const Engine::JsonValue& document, Limits& limits) {
  for (std::size_t i = 0; i < kLimitSources.size(); ++i) {
    const Engine::JsonValue* value = Engine::Json::Find(document, kLimitSources[i].key);
    if (value == nullptr) continue;
    if (!value->is_number_unsigned() || value->get<std::uint64_t>() == 0)
      return Fail(file, std::string(kLimitSources[i].key).append(" must be a positive whole number"));
    limits[i] = value->get<std::uint64_t>();
  }
  return {};
}

// Values the file names replace those read before; a file may name only some of them.
Engine::Status MergeFile(const std::filesystem::path& file, std::string_view text, Texts& texts, Limits& limits) {
  Engine::Result<Engine::JsonValue> document = Engine::Json::Parse(text);
  if (!document) return Fail(file, document.status().ToString());
  if (!document->is_object()) return Fail(file, "the settings must be one JSON object");
  for (std::size_t i = 0; i < kSources.size(); ++i) {
    const Engine::JsonValue* value = Engine::Json::Find(*document, kSources[i].key);
    if (value == nullptr) continue;
    if (!value->is_string()) return Fail(file, std::string(kSources[i].key).append(" must be a text"));
    // An empty text replaces as well, so "shopPageUrl": "" in the overrides clears the shipped
    // page.
    texts[i] = value->get<std::string>();
  }
  return MergeLimits(file, *document, limits);
}

// An environment function that is empty counts as having no variables, so a caller of Read may
// pass none.
Engine::Status MergeEnvironmentLimits(const AppSettings::Environment& environment, Limits& limits) {
  for (std::size_t i = 0; i < kLimitSources.size(); ++i) {
    std::optional<std::string> value = environment ? environment(kLimitSources[i].variable) : std::nullopt;
    if (!value) continue;
    std::uint64_t number = 0;
    const char* end = value->data() + value->size();
    auto [stop, error] = std::from_chars(value->data(), end, number);
    // The digits must fill the whole value: "12MB" stops at the M and is refused, as are a leading
    // space, a minus sign and a number too large for 64 bits.
    if (error != std::errc() || stop != end || number == 0)
      return Engine::Status(Engine::StatusCode::InvalidArgument,
                            std::string(kLimitSources[i].variable) + " must be a positive whole number");
    limits[i] = number;
  }
  return {};
}

Engine::Status CheckBase(std::string& url, std::string_view key) {
  if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0)
    return Engine::Status(Engine::StatusCode::InvalidArgument, std::string(key) + " is no http or https address");
  if (url.back() != '/') url += '/';
  return {};
}

// Page addresses, not bases: no slash is added.
Engine::Status CheckPages(const Texts& texts) {
  for (Index i : {kVideoChannel, kStorePage, kDeepLink, kWebHome, kIdentityPage, kShopPage}) {
    const std::string& page = texts[i];
    // An empty page passes here because Finish has already refused the required ones that are
    // empty.
    if (!page.empty() && page.rfind("http://", 0) != 0 && page.rfind("https://", 0) != 0)
      return Engine::Status(Engine::StatusCode::InvalidArgument,
                            std::string(kSources[i].key) + " is no http or https address");
  }
  // Invite links are matched on their host alone.
  if (texts[kInviteHost].find_first_of("/?#@:\\") != std::string::npos)
    return Engine::Status(Engine::StatusCode::InvalidArgument, "inviteLinkHost must be a bare host name");
  return {};
}

// The floor-plan server's paths all begin with "/", so its base is kept without the trailing one.
Engine::Status CheckFloorplanAddr(std::string& addr) {
  if (addr.empty()) return {};
  if (addr.rfind("http://", 0) != 0 && addr.rfind("https://", 0) != 0)
    return Engine::Status(Engine::StatusCode::InvalidArgument, "floorplanServerAddr is no http or https address");
  while (addr.back() == '/') addr.pop_back();
  return {};
}

// "host:port" with a port from 1 to 65535.
std::optional<Engine::RealtimeEndpoint> ParseEndpoint(const std::string& text) {
  // The last colon separates the port, so a host may itself contain colons: "[::1]:5055" gives the
  // host "[::1]" and port 5055. A colon at position 0 would leave no host.
  auto colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) return std::nullopt;
  unsigned port = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data() + colon + 1, end, port);
  // "host:" fails because there are no digits, "host:80x" because parsing stops early, and
  // "host:70000" because of the range check, which also keeps the cast to 16 bits lossless.
  if (error != std::errc() || stop != end || port == 0 || port > 65535) return std::nullopt;
  return Engine::RealtimeEndpoint{text.substr(0, colon), static_cast<uint16_t>(port)};
}

// Turns the merged texts into settings or gives the first error. The texts are normalised in
// place, so the copies at the end must come after all the checks.
Engine::Result<AppSettings> Finish(Texts& texts) {
  for (std::size_t i = 0; i < kSources.size(); ++i) {
    // The settings named in this condition may be empty; any other empty one ends the read.
    // Testing this first makes an absent base address report as not configured and not as a
    // malformed address.
    if (texts[i].empty() && i != kDocument && i != kVideoChannel && i != kRealtime && i != kIdentityPage &&
        i != kFloorplan && i != kShopPage && i != kChatAppId && i != kVoiceAppId && i != kWeatherBase &&
        i != kWeatherCity && i != kWeatherKey && i != kBrandPage && i != kEbookSearch && i != kPhoneShopPage &&
        i != kGlimmetDialogHost && i != kGlimmetDialogAppId && i != kGlimmetDialogDeviceId &&
        i != kGlimmetEmotionHost && i != kAiNimbiBase && i != kCallCenter)
      return Engine::Status(Engine::StatusCode::MissingField, std::string(kSources[i].key) + " is not configured");
  }
  // The salt is the one text that is decoded here; the settings keep its bytes and not the Base64
  // form.
  Engine::Result<Engine::Bytes> salt = Engine::Base64::Decode(texts[kSalt]);
  if (!salt) return Engine::Status(Engine::StatusCode::Malformed, "keyDerivationSalt: " + salt.status().ToString());
  if (Engine::Status s = CheckBase(texts[kProduct], kSources[kProduct].key); !s.ok()) return s;
  if (Engine::Status s = CheckBase(texts[kDevelop], kSources[kDevelop].key); !s.ok()) return s;
  // Without the document address only the legal documents are missing; the app still runs.
  if (!texts[kDocument].empty())
    if (Engine::Status s = CheckBase(texts[kDocument], kSources[kDocument].key); !s.ok()) return s;
  if (!texts[kWeatherBase].empty())
    if (Engine::Status s = CheckBase(texts[kWeatherBase], kSources[kWeatherBase].key); !s.ok()) return s;
  if (!texts[kAiNimbiBase].empty())
    if (Engine::Status s = CheckBase(texts[kAiNimbiBase], kSources[kAiNimbiBase].key); !s.ok()) return s;
  if (Engine::Status s = CheckPages(texts); !s.ok()) return s;
  if (Engine::Status s = CheckFloorplanAddr(texts[kFloorplan]); !s.ok()) return s;
  // Only the form is checked here. The text is kept as it is, and Reload parses it again for the
  // endpoint.
  if (!texts[kRealtime].empty() && !ParseEndpoint(texts[kRealtime]))
    return Engine::Status(Engine::StatusCode::InvalidArgument, "realtimeAddress must be host:port");
  // The length is counted in bytes, so a character outside ASCII counts more than once in UTF-8.
  if (texts[kSceneFile].size() != kSceneFileKeyLength)
    return Engine::Status(Engine::StatusCode::InvalidArgument, "sceneFileKey must have 16 characters");
  // The byte caps are not touched here: they keep their defaults, 8 << 20 = 8388608 and 1 << 30 =
  // 1073741824, until Read puts in the configured ones.
  AppSettings out;
  out.aesKeyText = texts[kAes];
  out.tokenKeyText = texts[kToken];
  out.keyDerivationSalt = std::move(*salt);
  out.productBaseUrl = texts[kProduct];
  out.developBaseUrl = texts[kDevelop];
  out.sceneFileKey = texts[kSceneFile];
  out.documentBaseUrl = texts[kDocument];
  out.videoChannelUrl = texts[kVideoChannel];
  out.storePageUrl = texts[kStorePage];
  out.deepLinkPrefix = texts[kDeepLink];
  out.webHomeUrl = texts[kWebHome];
  out.inviteLinkHost = texts[kInviteHost];
  out.realtimeAddress = texts[kRealtime];
  out.identityPageUrl = texts[kIdentityPage];
  out.floorplanServerAddr = texts[kFloorplan];
  out.shopPageUrl = texts[kShopPage];
  out.chatAppId = texts[kChatAppId];
  out.voiceAppId = texts[kVoiceAppId];
  out.weatherBaseUrl = texts[kWeatherBase];
  out.weatherCity = texts[kWeatherCity];
  out.weatherApiKey = texts[kWeatherKey];
  out.brandPageUrl = texts[kBrandPage];
  out.ebookSearchUrl = texts[kEbookSearch];
  out.phoneShopPageUrl = texts[kPhoneShopPage];
  out.glimmetDialogHost = texts[kGlimmetDialogHost];
  out.glimmetDialogAppId = texts[kGlimmetDialogAppId];
  out.glimmetDialogDeviceId = texts[kGlimmetDialogDeviceId];
  out.glimmetEmotionHost = texts[kGlimmetEmotionHost];
  out.aiNimbiBaseUrl = texts[kAiNimbiBase];
  out.callCenterNumber = texts[kCallCenter];
  return out;
}

// Loaded records that a read was tried, not that it succeeded; after a failed first read the
// settings are still the default-constructed ones.
struct CurrentState {
  AppSettings settings;
  bool loaded = false;
};

CurrentState& State() {
  static CurrentState state;
  // The static initialiser runs once, so the reset hook is added a single time however often State
  // is called.
  static bool hooked = [] {
    // A test may have pointed the client at its own server; the next one reads the files again.
    Engine::AddResetHook([] { State() = CurrentState{}; });
    return true;
  }();
  (void)hooked;
  return state;
}

void ApplyToTransfers(const AppSettings& settings) {
  // Starts from the current settings and changes two fields, so that the other transfer settings
  // survive the Set.
  Engine::NetSettings net = Engine::NetSettings::Current();
  net.maxBodyBytes = settings.maxReplyBytes;
  net.maxFileBytes = settings.maxDownloadBytes;
  Engine::NetSettings::Set(std::move(net));
}

}  // namespace

// Works on local arrays and changes no shared state, so it can be called with other files and a
// substitute environment. The first error ends it, and no partly merged settings come out.
Engine::Result<AppSettings> AppSettings::Read(const std::filesystem::path& defaults,
                                              const std::filesystem::path& overrides,
                                              const Environment& environment) {
  Texts texts;
  Limits limits;
  std::optional<std::string> shipped = ReadWhole(defaults);
  if (!shipped) return Engine::Status(Engine::StatusCode::NotFound, defaults.string() + ": cannot be read");
  if (Engine::Status s = MergeFile(defaults, *shipped, texts, limits); !s.ok()) return s;
  // An overrides file that cannot be opened is skipped, but one that opens and is malformed fails
  // the whole read.
  if (std::optional<std::string> local = ReadWhole(overrides)) {
    if (Engine::Status s = MergeFile(overrides, *local, texts, limits); !s.ok()) return s;
  }
  for (std::size_t i = 0; i < kSources.size(); ++i) {
    // Whatever text the function returns replaces the earlier value, even an empty one;
    // ProcessEnvironment avoids that by returning none for an empty variable.
    if (std::optional<std::string> value = environment ? environment(kSources[i].variable) : std::nullopt)
      texts[i] = *value;
  }
  if (Engine::Status s = MergeEnvironmentLimits(environment, limits); !s.ok()) return s;
  Engine::Result<AppSettings> settings = Finish(texts);
  if (!settings) return settings;
  // Only caps that some source named are written, so the others keep the defaults of the class.
  for (std::size_t i = 0; i < kLimitSources.size(); ++i)
    if (limits[i]) (*settings).*kLimitSources[i].field = *limits[i];
  return settings;
}

std::filesystem::path AppSettings::DefaultsFile() { return PLIMORA_DEFAULT_CLIENT_SETTINGS; }

std::optional<std::string> AppSettings::ProcessEnvironment(std::string_view name) {
  // getenv needs a terminated string, which a string_view does not promise, hence the copy.
  const char* value = std::getenv(std::string(name).c_str());
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

Engine::Status AppSettings::Reload() {
  CurrentState& state = State();
  // Set before the read, so that a failure is not repeated, and logged again, at each call of
  // Current.
  state.loaded = true;
  Engine::Result<AppSettings> read =
      Read(DefaultsFile(), Engine::Application::persistentDataPath() / kFileName, ProcessEnvironment);
  if (!read) {
    // Never the values themselves: they are secrets.
    Engine::Debug::LogError("[AppSettings] " + read.status().ToString());
    return read.status();
  }
  // Reached only on success, so a failed reload leaves the settings, the caps and the endpoint as
  // they were.
  state.settings = std::move(*read);
  ApplyToTransfers(state.settings);
  // An empty address gives no endpoint, and the runner's default then stays whatever it was
  // before.
  if (auto endpoint = ParseEndpoint(state.settings.realtimeAddress))
    Engine::NetworkRunner::SetDefaultEndpoint(*endpoint);
  return {};
}

const AppSettings& AppSettings::Current() {
  // The status can be dropped because Reload has already logged a failure; the caller then gets
  // settings whose texts are empty. The reference is to the one shared object, so a later Reload
  // changes the values seen through it.
  if (!State().loaded) (void)Reload();
  return State().settings;
}

}  // namespace Plimora
