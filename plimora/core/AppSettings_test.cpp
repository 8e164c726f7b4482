/*
 * Checks how AppSettings::Read builds its values from a shipped JSON file, an optional local JSON
 * file and an optional environment lookup, the later source winning value by value. The fixture
 * writes the files to a temporary folder and answers lookups from a map, so the tests that use it
 * need no real variables. The tests cover merging and address normalising, the size caps, refusals
 * and their messages, and the realtime endpoint that Reload passes to the network runner. The last
 * one compares the real shipped defaults with the dev backend's profile.
 */
#include "plimora/core/AppSettings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

#include "apps/devbackend/DevBackend.h"
#include "engine/crypto/Base64.h"
#include "engine/json/Json.h"
#include "engine/realtime/NetworkRunner.h"
#include "engine/store/TestTempFolder.h"

namespace Plimora {
namespace {

class AppSettingsTest : public ::testing::Test {
 protected:
  // Successive steps of a test reuse the name local.json, so a second call with the same name must
  // replace the earlier content.
  std::filesystem::path Write(const std::string& name, const std::string& json) {
    std::filesystem::path file = folder.path() / name;
    Engine::TestTempFolder::Write(file, json);
    return file;
  }
  // The lookup holds the fixture, not a copy of the map, so it sees entries added to env after it
  // was made. An absent name gives nullopt, which is distinct from a variable set to an empty
  // text.
  AppSettings::Environment Env() {
    return [this](std::string_view name) -> std::optional<std::string> {
      auto it = env.find(std::string(name));
      return it == env.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
  }

  Engine::TestTempFolder folder;
  std::map<std::string, std::string> env;
  // Enough on its own for a successful read; the tests replace single values. The salt is 20
  // base64 characters, two of them padding, hence 15 - 2 = 13 bytes once decoded.
  const std::string defaults =
      R"({"aesKeyText":"SHIPPEDKEYTEXTAAAA","tokenKeyText":"shippedtokentextaa",)"
      R"("keyDerivationSalt":"AAECAwQFBgcICQoLDA==",)"
      R"("productBaseUrl":"https://api.example.test/","developBaseUrl":"http://127.0.0.1:5081",)"
      R"("sceneFileKey":"shipped#Scene!16",)"
      R"("storePageUrl":"https://store.example.test/app","deepLinkPrefix":"https://go.example.test",)"
      R"("webHomeUrl":"https://example.test","inviteLinkHost":"example.test"})";
};

TEST_F(AppSettingsTest, LaterSourcesReplaceOnlyTheValuesTheyName) {
  std::filesystem::path shipped = Write("shipped.json", defaults);
  // Names one value only, so the others must come through from the shipped file or the
  // environment.
  std::filesystem::path local = Write("local.json", R"({"productBaseUrl":"http://127.0.0.1:9000/"})");
  env["PLIMORA_AES_KEY_TEXT"] = "FROMTHEENVIRONMENT";
  env["PLIMORA_VIDEO_CHANNEL_URL"] = "https://video.example.test/@plimora";
  env["PLIMORA_STORE_PAGE_URL"] = "https://store.example.test/other";
  env["PLIMORA_INVITE_LINK_HOST"] = "invite.example.test";
  Engine::Result<AppSettings> read = AppSettings::Read(shipped, local, Env());
  ASSERT_TRUE(read) << read.status().ToString();
  EXPECT_EQ(read->aesKeyText, "FROMTHEENVIRONMENT");
  EXPECT_EQ(read->tokenKeyText, "shippedtokentextaa");
  EXPECT_EQ(read->productBaseUrl, "http://127.0.0.1:9000/");
  // Shipped without a final slash: Read adds one to a base address, while the page addresses below
  // come back as given.
  EXPECT_EQ(read->developBaseUrl, "http://127.0.0.1:5081/");
  EXPECT_EQ(read->keyDerivationSalt.size(), 13u);
  EXPECT_EQ(read->sceneFileKey, "shipped#Scene!16");
  EXPECT_EQ(read->videoChannelUrl, "https://video.example.test/@plimora") << "a page keeps its address as written";
  EXPECT_EQ(read->storePageUrl, "https://store.example.test/other");
  EXPECT_EQ(read->inviteLinkHost, "invite.example.test");
  EXPECT_EQ(read->deepLinkPrefix, "https://go.example.test");
  EXPECT_EQ(read->webHomeUrl, "https://example.test");
  EXPECT_TRUE(read->floorplanServerAddr.empty()) << "optional";
  EXPECT_TRUE(read->shopPageUrl.empty()) << "optional";
  EXPECT_TRUE(read->chatAppId.empty()) << "optional";
  // The map changes after the first read, so a fresh Read is needed to see it; the first result
  // stays as it was and still shows the weather values empty below.
  env["PLIMORA_CHAT_APP_ID"] = "chat-of-this-deployment";
  EXPECT_EQ(AppSettings::Read(shipped, local, Env())->chatAppId, "chat-of-this-deployment");
  // The opposite rule to the base addresses: here the final slash is removed.
  env["PLIMORA_FLOORPLAN_SERVER_ADDR"] = "https://plan.example.test/";
  EXPECT_EQ(AppSettings::Read(shipped, local, Env())->floorplanServerAddr, "https://plan.example.test")
      << "request paths begin with a slash of their own";
  EXPECT_TRUE(read->weatherBaseUrl.empty() && read->weatherCity.empty() && read->weatherApiKey.empty()) << "optional";
  env["PLIMORA_WEATHER_BASE_URL"] = "https://weather.example.test";
  env["PLIMORA_WEATHER_CITY"] = "Busan";
  // The three weather values arrive from two sources, address and city from the environment and
  // the key from the file. local.json is rewritten here, so its earlier productBaseUrl is gone.
  Engine::Result<AppSettings> weather =
      AppSettings::Read(shipped, Write("local.json", R"({"weatherApiKey":"k1"})"), Env());
  ASSERT_TRUE(weather) << weather.status().ToString();
  EXPECT_EQ(weather->weatherBaseUrl, "https://weather.example.test/") << "a base ends in a slash";
  EXPECT_EQ(weather->weatherCity, "Busan");
  EXPECT_EQ(weather->weatherApiKey, "k1");

  // A local file that does not exist is skipped, and a null lookup means no environment at all.
  // The shipped file has to be there, as the end of the refusal test shows.
  Engine::Result<AppSettings> shippedOnly = AppSettings::Read(shipped, folder.path() / "absent.json", nullptr);
  ASSERT_TRUE(shippedOnly);
  EXPECT_EQ(shippedOnly->productBaseUrl, "https://api.example.test/");
  EXPECT_TRUE(shippedOnly->videoChannelUrl.empty()) << "optional";
}

TEST_F(AppSettingsTest, ReplyCapsHaveDefaultsAndFollowTheLaterSources) {
  std::filesystem::path shipped = Write("shipped.json", defaults);
  Engine::Result<AppSettings> unnamed = AppSettings::Read(shipped, {}, nullptr);
  ASSERT_TRUE(unnamed);
  // The shipped text names no caps, so the built-in ones apply: 8 << 20 is 8,388,608 bytes and 1
  // << 30 is 1,073,741,824.
  EXPECT_EQ(unnamed->maxReplyBytes, 8u << 20);
  EXPECT_EQ(unnamed->maxDownloadBytes, 1u << 30);
  // File and environment both name the download cap, 9 and 2000, and the environment wins; the
  // reply cap is only in the file. The variable is a text parsed to a number, whereas the file
  // must hold a JSON number.
  env["PLIMORA_MAX_DOWNLOAD_BYTES"] = "2000";
  Engine::Result<AppSettings> read =
      AppSettings::Read(shipped, Write("local.json", R"({"maxReplyBytes":1000,"maxDownloadBytes":9})"), Env());
  ASSERT_TRUE(read) << read.status().ToString();
  EXPECT_EQ(read->maxReplyBytes, 1000u);
  EXPECT_EQ(read->maxDownloadBytes, 2000u);
}

TEST_F(AppSettingsTest, BadSourcesAreRefusedWithThePlace) {
  // One bad source per row: the text of local.json, the variables, and what the refusal must
  // carry. The fragment may occur anywhere in the message, which has to name the setting, file or
  // variable concerned.
  struct Case {
    const char* name;
    std::string local;
    std::map<std::string, std::string> env;
    Engine::StatusCode code;
    const char* fragment;
  };
  // Malformed stands for text that does not parse or has the wrong type, MissingField for a
  // required value left empty, InvalidArgument for a value that breaks its own rule. A cap of zero
  // or below in the file counts as Malformed, while a bad cap from the environment is
  // InvalidArgument and reported under the variable's name. The scene key row has 15 characters,
  // one fewer than the accepted 16 of the shipped key.
  const Case cases[] = {
      {"broken JSON", "{\"aesKeyText\":", {}, Engine::StatusCode::Malformed, "local.json"},
      {"not a text", R"({"aesKeyText":7})", {}, Engine::StatusCode::Malformed, "aesKeyText must be a text"},
      {"emptied", R"({"tokenKeyText":""})", {}, Engine::StatusCode::MissingField, "tokenKeyText"},
      {"bad salt", "{}", {{"PLIMORA_KEY_DERIVATION_SALT", "not base64"}}, Engine::StatusCode::Malformed,
       "keyDerivationSalt"},
      {"no address", R"({"developBaseUrl":"ftp://x/"})", {}, Engine::StatusCode::InvalidArgument, "developBaseUrl"},
      {"short scene key", "{}", {{"PLIMORA_SCENE_FILE_KEY", "fifteen-chars!!"}}, Engine::StatusCode::InvalidArgument,
       "sceneFileKey"},
      {"no page address", R"({"videoChannelUrl":"javascript:void"})", {}, Engine::StatusCode::InvalidArgument,
       "videoChannelUrl"},
      {"no store page", "{}", {{"PLIMORA_STORE_PAGE_URL", "market://details"}}, Engine::StatusCode::InvalidArgument,
       "storePageUrl"},
      {"no link domain", R"({"deepLinkPrefix":""})", {}, Engine::StatusCode::MissingField, "deepLinkPrefix"},
      {"invite host with a path", R"({"inviteLinkHost":"example.test/invite"})", {},
       Engine::StatusCode::InvalidArgument, "inviteLinkHost"},
      {"cap as a text", R"({"maxReplyBytes":"1000"})", {}, Engine::StatusCode::Malformed, "maxReplyBytes"},
      {"cap of zero", R"({"maxDownloadBytes":0})", {}, Engine::StatusCode::Malformed, "maxDownloadBytes"},
      {"negative cap", R"({"maxReplyBytes":-5})", {}, Engine::StatusCode::Malformed, "maxReplyBytes"},
      {"cap with a unit", "{}", {{"PLIMORA_MAX_REPLY_BYTES", "8M"}}, Engine::StatusCode::InvalidArgument,
       "PLIMORA_MAX_REPLY_BYTES"},
      {"realtime address without a port", "{}", {{"PLIMORA_REALTIME_ADDRESS", "127.0.0.1"}},
       Engine::StatusCode::InvalidArgument, "realtimeAddress"},
      {"floor-plan server without a scheme", R"({"floorplanServerAddr":"plan.example.test"})", {},
       Engine::StatusCode::InvalidArgument, "floorplanServerAddr"},
      {"shop page without a scheme", R"({"shopPageUrl":"shop.example.test"})", {},
       Engine::StatusCode::InvalidArgument, "shopPageUrl"},
      {"weather service without a scheme", R"({"weatherBaseUrl":"weather.example.test/"})", {},
       Engine::StatusCode::InvalidArgument, "weatherBaseUrl"},
  };
  std::filesystem::path shipped = Write("shipped.json", defaults);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Assigned, not merged, so no variable of an earlier row leaks into this one.
    env = c.env;
    Engine::Result<AppSettings> read = AppSettings::Read(shipped, Write("local.json", c.local), Env());
    // An accepted row ends the test here, since the checks below need a refusal; a wrong code or
    // message only marks its row and the loop goes on.
    ASSERT_FALSE(read);
    EXPECT_EQ(read.status().code(), c.code);
    EXPECT_NE(read.status().message().find(c.fragment), std::string::npos) << read.status().ToString();
  }
  EXPECT_EQ(AppSettings::Read(folder.path() / "none.json", {}, nullptr).status().code(), Engine::StatusCode::NotFound);
}

TEST_F(AppSettingsTest, EveryReadPointsNewSessionRunnersAtTheRealtimeServer) {
  env = {{"PLIMORA_REALTIME_ADDRESS", "realtime.example.test:7000"}};
  Engine::Result<AppSettings> read = AppSettings::Read(Write("shipped.json", defaults), {}, Env());
  ASSERT_TRUE(read);
  EXPECT_EQ(read->realtimeAddress, "realtime.example.test:7000");

  // The default endpoint is shared by the whole process, so it is saved here and put back at the
  // end. Blanking it before Reload proves that the match below comes from Reload and not from an
  // earlier read.
  Engine::RealtimeEndpoint before = Engine::NetworkRunner::DefaultEndpoint();
  Engine::NetworkRunner::SetDefaultEndpoint({});
  ASSERT_TRUE(AppSettings::Reload().ok());
  Engine::RealtimeEndpoint now = Engine::NetworkRunner::DefaultEndpoint();
  // The endpoint holds host and port apart; joined with a colon they take the form of the setting.
  EXPECT_EQ(now.host + ":" + std::to_string(now.port), AppSettings::Current().realtimeAddress);
  Engine::NetworkRunner::SetDefaultEndpoint(before);
}

// The shipped settings serve the dev backend: its key text, salt and weather key must be the profile's.
TEST_F(AppSettingsTest, TheShippedSettingsMatchTheDevBackendProfile) {
  // With no local file and no lookup, a developer's own overrides cannot change the outcome.
  Engine::Result<AppSettings> shipped = AppSettings::Read(AppSettings::DefaultsFile(), {}, nullptr);
  ASSERT_TRUE(shipped) << shipped.status().ToString();
  std::ifstream in(Plimora::Dev::DevBackend::DefaultProfileFolder() / "settings.json");
  Engine::Result<Engine::JsonValue> profile = Engine::Json::Parse(std::string(std::istreambuf_iterator<char>(in), {}));
  ASSERT_TRUE(profile);
  EXPECT_EQ(shipped->aesKeyText, (*profile)["aesKeyText"].get<std::string>());
  // The profile stores the salt as base64 text while Read has already decoded its own, so the
  // profile's side is decoded before the comparison.
  EXPECT_EQ(shipped->keyDerivationSalt, *Engine::Base64::Decode((*profile)["keyDerivationSalt"].get<std::string>()));
  // Not a comparison with the profile: the two shipped key texts must differ from one another.
  EXPECT_NE(shipped->tokenKeyText, shipped->aesKeyText);
  EXPECT_EQ(shipped->weatherApiKey, (*profile)["weatherApiKey"].get<std::string>());
}

}  // namespace
}  // namespace Plimora
