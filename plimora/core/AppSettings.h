// AppSettings: the client's configuration — the key texts and salt of the field ciphers, the backend
// base address of each server environment, the key of the space scene files and the caps on reply
// sizes. Read from the settings file shipped with the build, then "client-settings.json" in the
// persistent data folder, then environment variables; each later source replaces the values it names. A value type;
// Current() is read on first use and kept until Reload() or an engine reset. Main thread only.
//
//   const Plimora::AppSettings& settings = Plimora::AppSettings::Current();
//   std::string url = settings.productBaseUrl + "Account/GetLobbyInfo";
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Bytes.h"
#include "engine/base/Result.h"

namespace Plimora {

class AppSettings {
 public:
  static constexpr std::string_view kFileName = "client-settings.json";

  // JSON key "aesKeyText", variable PLIMORA_AES_KEY_TEXT: the key text shared with the backend.
  std::string aesKeyText;
  // "tokenKeyText", PLIMORA_TOKEN_KEY_TEXT: the key text of the credentials kept on the device.
  std::string tokenKeyText;
  // "keyDerivationSalt" (Base64), PLIMORA_KEY_DERIVATION_SALT.
  Engine::Bytes keyDerivationSalt;
  // "productBaseUrl" and "developBaseUrl", PLIMORA_PRODUCT_BASE_URL and PLIMORA_DEVELOP_BASE_URL;
  // absolute addresses, kept with a trailing "/".
  std::string productBaseUrl;
  std::string developBaseUrl;
  // "sceneFileKey", PLIMORA_SCENE_FILE_KEY: the 16-character key of the space scene files.
  std::string sceneFileKey;
  // "documentBaseUrl", PLIMORA_DOCUMENT_BASE_URL: where the legal documents are served, kept with a
  // trailing "/"; may be absent (empty).
  std::string documentBaseUrl;
  // "videoChannelUrl", PLIMORA_VIDEO_CHANNEL_URL: the product's video-channel page that the main
  // menu's use guide opens in the browser, kept as written; may be absent (empty).
  std::string videoChannelUrl;
  // "storePageUrl", PLIMORA_STORE_PAGE_URL: the app's store page, opened by the update popup and the
  // fallback of invite links on phones without the app. "deepLinkPrefix", PLIMORA_DEEP_LINK_PREFIX:
  // the link domain of the deep-link service. "webHomeUrl", PLIMORA_WEB_HOME_URL: the web home that
  // invite links open on platforms without the app. Page addresses, kept as written.
  std::string storePageUrl;
  std::string deepLinkPrefix;
  std::string webHomeUrl;
  // "inviteLinkHost", PLIMORA_INVITE_LINK_HOST: the web host of invite links, a bare host name.
  std::string inviteLinkHost;
  // "maxReplyBytes", PLIMORA_MAX_REPLY_BYTES: the most a reply held in memory may have (envelopes,
  // documents, pictures); "maxDownloadBytes", PLIMORA_MAX_DOWNLOAD_BYTES: the most a download into a
  // file may have. Positive whole numbers (digits in the environment); every read hands them to the
  // engine's NetSettings, whose transfers stop at them.
  std::uint64_t maxReplyBytes = std::uint64_t(8) << 20;
  std::uint64_t maxDownloadBytes = std::uint64_t(1) << 30;
  // "realtimeAddress", PLIMORA_REALTIME_ADDRESS: "host:port" of the realtime server; every read makes it
  // the endpoint of new session runners. May be absent (empty).
  std::string realtimeAddress;
  // "identityPageUrl", PLIMORA_IDENTITY_PAGE_URL: the identity-verification service's page host, kept
  // as written; may be absent (empty).
  std::string identityPageUrl;
  // "floorplanServerAddr", PLIMORA_FLOORPLAN_SERVER_ADDR: the floor-plan server's base address, kept
  // without a trailing "/"; may be absent (empty).
  std::string floorplanServerAddr;
  // "shopPageUrl", PLIMORA_SHOP_PAGE_URL: the maker's online shop page that the town's airship opens
  // in the browser, kept as written; may be absent (empty).
  std::string shopPageUrl;
  // "chatAppId", PLIMORA_CHAT_APP_ID: the text-chat application id of the deployment, which the chat
  // client presents at every connect; may be absent (empty), and chat then stays off.
  std::string chatAppId;
  // "voiceAppId", PLIMORA_VOICE_APP_ID: the voice-chat application id of the deployment, presented at
  // every voice connect; may be absent (empty).
  std::string voiceAppId;
  // "weatherBaseUrl", PLIMORA_WEATHER_BASE_URL: the current-weather service's base address, kept with
  // a trailing "/"; "weatherCity", PLIMORA_WEATHER_CITY: the city the town shows; "weatherApiKey",
  // PLIMORA_WEATHER_API_KEY: the service's application key. Each may be absent (empty), and the town
  // then shows no weather.
  std::string weatherBaseUrl;
  std::string weatherCity;
  std::string weatherApiKey;
  // "brandPageUrl", PLIMORA_BRAND_PAGE_URL: the jewelry brand's page that the studio's brand NPC opens
  // in the browser; "ebookSearchUrl", PLIMORA_EBOOK_SEARCH_URL: the search page, query included, for the
  // e-book brand's name that its NPC opens. Each may be absent (empty), and the NPC then opens nothing.
  std::string brandPageUrl;
  std::string ebookSearchUrl;
  // "phoneShopPageUrl", PLIMORA_PHONE_SHOP_PAGE_URL: the phone shop's consultation page that the shop's
  // phone-information panel opens in the browser, kept as written; may be absent (empty).
  std::string phoneShopPageUrl;
  // "glimmetDialogHost", PLIMORA_GLIMMET_DIALOG_HOST: the base address of the dialog service that finds
  // the entities of a custom emoji's text, without a trailing "/"; "glimmetDialogAppId" and
  // "glimmetDialogDeviceId" (PLIMORA_GLIMMET_DIALOG_APP_ID, PLIMORA_GLIMMET_DIALOG_DEVICE_ID): the ids the
  // service issued to the app. Each may be absent (empty); without the host every recommendation fails.
  std::string glimmetDialogHost;
  std::string glimmetDialogAppId;
  std::string glimmetDialogDeviceId;
  // "glimmetEmotionHost", PLIMORA_GLIMMET_EMOTION_HOST: the web server whose emotion model the composer's
  // self-contained extraction asks directly, without a trailing "/"; may be absent (empty), and that
  // extraction then keeps the emotion it had.
  std::string glimmetEmotionHost;
  // "aiNimbiBaseUrl", PLIMORA_AI_NIMBI_BASE_URL: the guide mascot's AI chat server, kept with a
  // trailing "/"; may be absent (empty), and every guide chat request then fails.
  std::string aiNimbiBaseUrl;
  // "callCenterNumber", PLIMORA_CALL_CENTER_NUMBER: the number the plaza staff's Q&A dials; may be
  // absent (empty), and the dial button then does nothing.
  std::string callCenterNumber;

  using Environment = std::function<std::optional<std::string>(std::string_view name)>;

  static const AppSettings& Current();
  // Reads every source again. On a failure the error is logged and the settings read before stay.
  static Engine::Status Reload();

  // The merge itself: `defaults` must exist; `overrides` may be absent.
  static Engine::Result<AppSettings> Read(const std::filesystem::path& defaults,
                                          const std::filesystem::path& overrides, const Environment& environment);
  static std::filesystem::path DefaultsFile();
  static std::optional<std::string> ProcessEnvironment(std::string_view name);
};

}  // namespace Plimora
