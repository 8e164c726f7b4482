#include "apps/devbackend/Profile.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iomanip>
#include <regex>
#include <sstream>

#include "apps/devbackend/DevBackend.h"

namespace Plimora::Dev {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Gives the text between the first open mark and the next close mark, or an empty string if either
// is missing. For "<Modulus>AQAB</Modulus>" a is 0 and b is 13, so 13 - 0 - 9 = 4 characters are
// taken. When open is missing, a is npos and the second search finds nothing either.
std::string Between(const std::string& text, const std::string& open, const std::string& close) {
  auto a = text.find(open);
  auto b = text.find(close, a);
  return a == std::string::npos || b == std::string::npos ? std::string() : text.substr(a + open.size(), b - a - open.size());
}

// Encrypts as the client does: the key comes only from the XML key text the server hands out.
std::string RsaEncryptUnderXmlKey(const std::string& xml, const std::string& plain) {
  auto modulus = Base64Decode(Between(xml, "<Modulus>", "</Modulus>")).value_or("");
  auto exponent = Base64Decode(Between(xml, "<Exponent>", "</Exponent>")).value_or("");
  // BN_bin2bn reads the bytes as a big-endian number, the order in which XML key text stores
  // modulus and exponent.
  BIGNUM* n = BN_bin2bn(reinterpret_cast<const unsigned char*>(modulus.data()), int(modulus.size()), nullptr);
  BIGNUM* e = BN_bin2bn(reinterpret_cast<const unsigned char*>(exponent.data()), int(exponent.size()), nullptr);
  OSSL_PARAM_BLD* bld = OSSL_PARAM_BLD_new();
  // The builder keeps only pointers to n and e until OSSL_PARAM_BLD_to_param copies their values,
  // so neither may be freed before that call.
  OSSL_PARAM_BLD_push_BN(bld, OSSL_PKEY_PARAM_RSA_N, n);
  OSSL_PARAM_BLD_push_BN(bld, OSSL_PKEY_PARAM_RSA_E, e);
  OSSL_PARAM* params = OSSL_PARAM_BLD_to_param(bld);
  EVP_PKEY_CTX* make = EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr);
  EVP_PKEY* key = nullptr;
  EVP_PKEY_fromdata_init(make);
  EVP_PKEY_fromdata(make, &key, EVP_PKEY_PUBLIC_KEY, params);
  EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new(key, nullptr);
  EVP_PKEY_encrypt_init(ctx);
  // The padding must be set after EVP_PKEY_encrypt_init, which starts the operation it belongs to.
  // PKCS #1 v1.5 encryption padding contains random bytes, so the same password gives a different
  // text each time and tests cannot compare encrypted values.
  EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_PADDING);
  std::size_t size = 0;
  auto* in = reinterpret_cast<const unsigned char*>(plain.data());
  // With a null output this call only reports the largest size the result can have, for example
  // 256 bytes under a 2048-bit key. The second call encrypts and sets size to the length really
  // written.
  EVP_PKEY_encrypt(ctx, nullptr, &size, in, plain.size());
  std::string out(size, '\0');
  EVP_PKEY_encrypt(ctx, reinterpret_cast<unsigned char*>(out.data()), &size, in, plain.size());
  out.resize(size);
  EVP_PKEY_CTX_free(ctx);
  EVP_PKEY_free(key);
  EVP_PKEY_CTX_free(make);
  OSSL_PARAM_free(params);
  OSSL_PARAM_BLD_free(bld);
  BN_free(n);
  BN_free(e);
  return Base64Encode(out);
}

// Seconds since the epoch of an expiry text read as UTC.
std::time_t ParseTime(const std::string& text) {
  std::tm parts{};
  std::istringstream in(text);
  in >> std::get_time(&parts, "%Y-%m-%dT%H:%M:%S");
  // timegm ignores the time zone of the machine, which mktime would apply, so the results do not
  // depend on where the tests run.
  return timegm(&parts);
}

// What a test sees of a response. Status 0 with a null body means that no HTTP response arrived.
struct Answer {
  int status = 0;
  nlohmann::json body;
};

// GoogleTest builds a new fixture for each test, so each starts with its own backend object,
// loaded from the default folder and already listening.
class ProfileTest : public ::testing::Test {
protected:
  void SetUp() override { Use(DevBackend::DefaultProfileFolder()); }

  // Switches the running backend to another profile folder. It stops first because SetUp has
  // already started it when a test calls this again. Settings and cipher are replaced along with
  // the profile; with the old ones, expected codes and encrypted fields could belong to a
  // different folder.
  void Use(const fs::path& folder) {
    backend.Stop();
    ASSERT_TRUE(backend.LoadProfile(folder));
    Json document;
    ASSERT_TRUE(ReadJsonFile(folder / "settings.json", document));
    ASSERT_TRUE(ProfileSettings::Read(document, "settings.json", settings));
    cipher = std::make_unique<FieldCipher>(settings.aesKeyText, settings.keyDerivationSalt);
    ASSERT_TRUE(backend.Start());
  }

  // Posts a form and returns status and parsed body. The port is asked for at each call, so none
  // is remembered across a restart by Use. An empty token still sends the header, as "Bearer "
  // with nothing after it.
  Answer Post(const std::string& path, const httplib::Params& form, const std::string& token = {}) {
    httplib::Client client("127.0.0.1", backend.Port());
    auto res = client.Post("/" + path, {{"Authorization", "Bearer " + token}}, form);
    if (!res) return {};
    // Parsing with exceptions off turns a body that is not JSON into a discarded value, so a test
    // that looks only at the status can still do so.
    return {res->status, nlohmann::json::parse(res->body, nullptr, false)};
  }

  // Signs in with clear credentials, encrypting them on the way. The uuid must come from the same
  // key answer as the public key, since it tells the server which key request the password belongs
  // to.
  Answer SignIn(const std::string& account, const std::string& password) {
    auto key = Post("Common/GetPublicKeyForIdSignUp", {{"usageCode", "4311"}}).body["result"];
    return Post("Account/SignInV3", {{"password", RsaEncryptUnderXmlKey(key["publicKeyText"].get<std::string>(), password)},
                                     {"uuid", key["uuid"].get<std::string>()},
                                     {"userAccountTypeCode", "7702"},
                                     {"phoneNo", ""},
                                     {"account", cipher->AesEncrypt(account)},
                                     {"deviceName", "test"},
                                     {"deviceTypeCode", "1501"},
                                     {"deviceVersionName", "1"},
                                     {"appVersionNo", "1.0.0"},
                                     {"appVersionCode", "1"}});
  }

  // A fresh copy of the default profile that a test may edit.
  void CopyDefault() {
    // The process id keeps test processes that run at the same time out of each other's folder.
    // The old copy is removed first because fs::copy reports an error for files that already
    // exist, and one test makes several copies in a row.
    folder = fs::path(::testing::TempDir()) / ("devbackend-profile-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::copy(DevBackend::DefaultProfileFolder(), folder, fs::copy_options::recursive);
  }
  void TearDown() override {
    // folder stays empty in tests that never call CopyDefault, and then there is nothing to
    // remove.
    if (!folder.empty()) fs::remove_all(folder);
  }
  // Rewrites one JSON file of the copied profile. CopyDefault must come first, as folder is empty
  // until then, and the change reaches a backend only when the folder is loaded afterwards.
  void Edit(const std::string& file, const std::function<void(Json&)>& change) {
    Json document;
    ASSERT_TRUE(ReadJsonFile(folder / file, document));
    change(document);
    // The stream is a temporary that closes at the end of this statement, so the text is written
    // out before a following load reads it.
    std::ofstream(folder / file) << document.dump(2);
  }

  DevBackend backend;
  ProfileSettings settings;
  std::unique_ptr<FieldCipher> cipher;
  fs::path folder;
};

TEST_F(ProfileTest, SignInIssuesTokensThatOpenTheLobbyInfo) {
  Answer signIn = SignIn("devuser01", "devpass01!");
  ASSERT_EQ(signIn.status, 200);
  ASSERT_EQ(signIn.body["code"], settings.codes.success);
  const auto& record = signIn.body["result"];
  const auto& auth = record["authInfo"];
  EXPECT_EQ(record["userInfo"]["userSeqNo"], 1001);
  EXPECT_EQ(cipher->AesDecrypt(record["userInfo"]["account"].get<std::string>()), "devuser01");
  EXPECT_EQ(cipher->AesDecrypt(record["userInfo"]["phoneNo"].get<std::string>()), "01012345678");

  // Expiry texts are the server zone's wall clock without a zone, as the client's token check reads them.
  const std::regex format(R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2})");
  // regex_match has to cover the whole text, so a trailing "Z", an offset or fractions of a second
  // would fail.
  for (const char* key : {"accessTokenExpireAt", "refreshTokenExpireAt", "now"})
    EXPECT_TRUE(std::regex_match(auth[key].get<std::string>(), format)) << key;
  std::time_t now = ParseTime(auth["now"]);
  // The text shows the server's wall clock but was parsed as UTC, so the offset is taken off
  // again. With an offset of 9, 03:00 UTC arrives as 12:00, and 12:00 less 32400 seconds is 03:00.
  // The five seconds allow for the time the calls take.
  EXPECT_NEAR(double(now - settings.serverUtcOffsetHours * 3600), double(std::time(nullptr)), 5.0);
  // Both expiries are measured from the "now" in the same answer. The offset cancels out and no
  // clock is read in between, so the lifetimes must match exactly.
  EXPECT_EQ(ParseTime(auth["accessTokenExpireAt"]) - now, settings.accessTokenLifetime.count());
  EXPECT_EQ(ParseTime(auth["refreshTokenExpireAt"]) - now, settings.refreshTokenLifetime.count());

  Answer lobby = Post("Account/GetLobbyInfo", {}, auth["accessToken"]);
  ASSERT_EQ(lobby.status, 200);
  ASSERT_EQ(lobby.body["code"], settings.codes.success);
  const auto& info = lobby.body["result"];
  for (const char* key : {"userTutorialCompleteYn", "userStartSpaceCode", "userStartSpaceCodeName"})
    EXPECT_EQ(info["userInfo"][key], record["userInfo"][key]) << key;
  for (const char* part : {"townInfo", "messageInfo", "friendInfo", "popupInfo", "pushNoticeInfo", "miboFeedInfo"})
    EXPECT_EQ(info[part], record[part]) << part;
  // The loops above only compare two answers of the same server; this fixed number also notices a
  // change that alters both alike.
  EXPECT_EQ(info["townInfo"]["totalVisitCount"], 42);
}

TEST_F(ProfileTest, PathsThatNeedATokenRefuseMissingAndUnknownOnes) {
  const char* tokens[] = {"", "not-issued"};
  for (const char* token : tokens) {
    SCOPED_TRACE(token);
    Answer lobby = Post("Account/GetLobbyInfo", {}, token);
    EXPECT_EQ(lobby.status, settings.invalidTokenHttpStatus);
    EXPECT_EQ(lobby.body["code"], settings.codes.invalidToken);
    // A second path shows that the refusal is not peculiar to the lobby lookup.
    EXPECT_EQ(Post("Board/GetPopupPostListForAppStart", {{"popupTypeCode", "6101"}}, token).body["code"], settings.codes.invalidToken);
  }
  httplib::Client client("127.0.0.1", backend.Port());
  // Sent without the Post helper, which adds an Authorization header to every request.
  auto bare = client.Post("/Account/GetLobbyInfo", "", "application/x-www-form-urlencoded");
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->status, settings.invalidTokenHttpStatus) << "no Authorization header at all";
}

TEST_F(ProfileTest, SignInRefusesWrongCredentials) {
  // One key serves all the cases below. The second case still expects signInFailed, so the test
  // relies on a uuid staying usable after a refused sign-in.
  auto key = Post("Common/GetPublicKeyForIdSignUp", {{"usageCode", "4311"}}).body["result"];
  std::string xml = key["publicKeyText"];
  std::string uuid = key["uuid"];
  struct Case {
    const char* name;
    std::string password, uuid, account;
    int code;
  };
  // Each case spoils one part of a sign-in that would otherwise succeed. Fields that decrypt but
  // match no user give signInFailed; an unknown uuid or a field sent in clear gives
  // invalidRequest.
  const Case cases[] = {
      {"wrong password", RsaEncryptUnderXmlKey(xml, "wrong"), uuid, cipher->AesEncrypt("devuser01"), settings.codes.signInFailed},
      {"unknown account", RsaEncryptUnderXmlKey(xml, "devpass01!"), uuid, cipher->AesEncrypt("nobody"), settings.codes.signInFailed},
      {"uuid not issued", RsaEncryptUnderXmlKey(xml, "devpass01!"), "0000", cipher->AesEncrypt("devuser01"), settings.codes.invalidRequest},
      {"clear password", "devpass01!", uuid, cipher->AesEncrypt("devuser01"), settings.codes.invalidRequest},
      {"clear account", RsaEncryptUnderXmlKey(xml, "devpass01!"), uuid, "devuser01", settings.codes.invalidRequest},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Answer a = Post("Account/SignInV3", {{"password", c.password}, {"uuid", c.uuid}, {"userAccountTypeCode", "7702"},
                                         {"phoneNo", ""}, {"account", c.account}});
    // These refusals travel in the envelope's code under HTTP 200, unlike a bad access token,
    // which also changes the HTTP status.
    EXPECT_EQ(a.status, 200);
    EXPECT_EQ(a.body["code"], c.code);
    EXPECT_FALSE(a.body.contains("result"));
  }
}

TEST_F(ProfileTest, RefreshReplacesTheTokensAndSpendsTheOldRefreshToken) {
  // auto makes a copy here; a reference would point into the temporary answer, which is gone after
  // this statement.
  auto auth = SignIn("devuser01", "devpass01!").body["result"]["authInfo"];
  std::string oldRefresh = auth["refreshToken"];
  // The client sends its access token even when it has expired; the refresh token decides.
  Answer refreshed = Post("Account/Refresh", {{"userSeqNo", "1001"}, {"refreshToken", oldRefresh}}, "expired-or-not");
  ASSERT_EQ(refreshed.body["code"], settings.codes.success);
  const auto& pair = refreshed.body["result"];
  EXPECT_EQ(pair["userSeqNo"], 1001);
  EXPECT_NE(pair["accessToken"], auth["accessToken"]);
  EXPECT_NE(pair["refreshToken"], oldRefresh);
  EXPECT_EQ(Post("Account/GetLobbyInfo", {}, pair["accessToken"]).body["code"], settings.codes.success);

  // The same request as the successful one, apart from the access token: a refresh token works
  // once.
  EXPECT_EQ(Post("Account/Refresh", {{"userSeqNo", "1001"}, {"refreshToken", oldRefresh}}).body["code"], settings.codes.invalidToken);
  // This refresh token is new and unspent, so the user number is the only thing left to refuse it
  // for.
  EXPECT_EQ(Post("Account/Refresh", {{"userSeqNo", "1002"}, {"refreshToken", pair["refreshToken"]}}).body["code"],
            settings.codes.invalidToken)
      << "a refresh token serves only its own user";
}

TEST_F(ProfileTest, SignUpMakesAnAccountThatCanSignIn) {
  auto checkAccount = [&](const std::string& account) {
    return Post("Account/DuplicateAccountYn", {{"account", cipher->AesEncrypt(account)}}).body["result"];
  };
  EXPECT_EQ(checkAccount("newbie"), "N");
  // The nickname is sent in clear, while the account name is encrypted.
  EXPECT_EQ(Post("Account/DuplicateNicknameYn", {{"nickname", "개발자"}}).body["result"], "Y");

  // Each call fetches its own key and uuid, so the second sign-up below can be refused for its
  // account name and not for a key used twice.
  auto signUp = [&](const std::string& account) {
    auto key = Post("Common/GetPublicKeyForIdSignUp", {{"usageCode", "4310"}}).body["result"];
    return Post("Account/SignUpV3", {{"password", RsaEncryptUnderXmlKey(key["publicKeyText"].get<std::string>(), "newpass1!")},
                                     {"nickname", "새내기"}, {"userStatusCode", "0101"}, {"termsYn", "Y"},
                                     {"personalInfoYn", "Y"}, {"marketingYn", "N"}, {"userAccountTypeCode", "7702"},
                                     {"uuid", key["uuid"].get<std::string>()}, {"phoneNo", ""},
                                     {"account", cipher->AesEncrypt(account)}, {"userMarketingInfoYn", "Y"},
                                     {"recommendUserSeqNo", "1001"}});
  };
  EXPECT_EQ(signUp("newbie").body["code"], settings.codes.success);
  EXPECT_EQ(signUp("newbie").body["code"], settings.codes.duplicateAccount);
  EXPECT_EQ(checkAccount("newbie"), "Y");

  Answer signIn = SignIn("newbie", "newpass1!");
  ASSERT_EQ(signIn.body["code"], settings.codes.success);
  const auto& info = signIn.body["result"]["userInfo"];
  EXPECT_EQ(info["nickname"], "새내기");
  EXPECT_EQ(info["userSeqNo"], 1003);
  EXPECT_EQ(info["recommendUserSeqNo"], 1001);
  // The form's userMarketingInfoYn and marketingYn were sent with opposite values, so storing one
  // in place of the other would show here.
  EXPECT_EQ(info["userMarketingInfoYn"], "Y");
  EXPECT_EQ(info["userMarketingYn"], "N");
  EXPECT_TRUE(signIn.body["result"].contains("petInfo")) << "new users get every part of the record";
}

TEST_F(ProfileTest, AnExpiredAccessTokenIsRefused) {
  CopyDefault();
  // With a lifetime of 0 the token expires at the moment it is issued, which spares the test any
  // waiting.
  Edit("settings.json", [](Json& s) { s["accessTokenLifetimeSeconds"] = 0; });
  Use(folder);
  auto auth = SignIn("devuser01", "devpass01!").body["result"]["authInfo"];
  EXPECT_EQ(auth["accessTokenExpireAt"], auth["now"]);
  EXPECT_EQ(Post("Account/GetLobbyInfo", {}, auth["accessToken"]).body["code"], settings.codes.invalidToken);
}

TEST_F(ProfileTest, BrokenFilesAreReportedWithTheirPlace) {
  // where is a piece of text that the reported place must contain.
  struct Case {
    const char* name;
    std::function<void()> breakIt;
    const char* where;
  };
  // The lambdas read folder when they run, not when this table is built. At this point it is still
  // empty; CopyDefault sets it in the loop before breakIt is called.
  const Case cases[] = {
      {"not json", [&] { std::ofstream(folder / "users.json") << "{\"users\": [1,,]}"; }, "users.json"},
      {"missing setting", [&] { Edit("settings.json", [](Json& s) { s.erase("aesKeyText"); }); }, "settings.json"},
      {"salt not base64", [&] { Edit("settings.json", [](Json& s) { s["keyDerivationSalt"] = "***"; }); }, "settings.json"},
      {"four bundles", [&] { Edit("version.json", [](Json& v) { v["assetList"].erase(0); }); }, "version.json"},
      {"key not pem", [&] { std::ofstream(folder / "rsa_private.pem") << "nope"; }, "rsa_private.pem"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new copy for each case keeps the faults from adding up, so the reported place can only
    // come from the case at hand.
    CopyDefault();
    c.breakIt();
    DevBackend fresh;
    Status status = fresh.LoadProfile(folder);
    EXPECT_FALSE(status);
    EXPECT_NE(status.Where().find(c.where), std::string::npos) << status.ToString();
  }
  std::ofstream(folder / "users.json") << "{\"users\": [1,,]}";
  // Counting from 0, the bracket is at 10, the 1 at 11 and the first comma at 12, so offset 13 is
  // the second comma, where a value should stand.
  EXPECT_EQ(DevBackend().LoadProfile(folder).Offset(), 13u) << "the offset points at the fault";
}

TEST_F(ProfileTest, BundleListFollowsTheServedFiles) {
  fs::path files = fs::path(::testing::TempDir()) / ("devbackend-bundles-" + std::to_string(backend.Port()));
  fs::create_directories(files / "bundles");
  // Nine bytes, the customary CRC-32 test input. It is the only bundle file written to this
  // folder.
  std::ofstream(files / "bundles" / "base", std::ios::binary) << "123456789";
  // The folder is added after the profile was loaded and the server started, so the version answer
  // has to take notice of files served later.
  backend.ServeFiles("files/", files);

  Answer newest = Post("Version/GetNewestVersionResource", {{"appTypeCode", settings.appTypeCode}});
  ASSERT_EQ(newest.body["code"], settings.codes.success);
  const auto& list = newest.body["result"];
  ASSERT_EQ(list["assetList"].size(), 5u);
  EXPECT_EQ(list["assetList"][0]["resourceAssetHashContent"], 0xCBF43926u);  // the CRC-32 check value
  EXPECT_EQ(list["assetList"][0]["resourceAssetFileSize"], "9");
  // The total equals the size of the one file that exists, so the other four entries add nothing
  // to it. Sizes are sent as text, the CRC as a number.
  EXPECT_EQ(list["totalResourceAssetFileSize"], "9");
  httplib::Client client("127.0.0.1", backend.Port());
  // Downloading by the listed path proves that the entry leads to the very file whose size and CRC
  // it states.
  EXPECT_EQ(client.Get("/" + list["assetList"][0]["resourceAssetFilePath"].get<std::string>())->body, "123456789");

  // Refused for lack of appTypeCode; the next request has one, but its minor version "x" is not a
  // number.
  EXPECT_EQ(Post("Version/GetNewestVersionResource", {}).body["code"], settings.codes.invalidRequest);
  EXPECT_EQ(Post("Version/GetVersionResource", {{"releaseVersionNo", "1"}, {"majorVersionNo", "0"}, {"minorVersionNo", "x"},
                                                {"appTypeCode", settings.appTypeCode}})
                .body["code"],
            settings.codes.invalidRequest);
  fs::remove_all(files);
}

TEST_F(ProfileTest, WeatherNeedsTheConfiguredApiKey) {
  httplib::Client client("127.0.0.1", backend.Port());
  // No access token is sent on this road; the appid in the query decides, and a wrong one is
  // answered with HTTP 401.
  auto refused = client.Get("/data/2.5/weather?q=Busan&appid=wrong");
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 401);
  auto res = client.Get("/data/2.5/weather?q=Busan&appid=" + settings.weatherApiKey);
  ASSERT_TRUE(res);
  ASSERT_EQ(res->status, 200);
  auto document = nlohmann::json::parse(res->body);
  EXPECT_EQ(document["name"], "Busan");
  EXPECT_TRUE(document["main"]["temp"].is_number());
}

// The lookup names the empty home file by an absolute address on this backend, as the client
// downloads it; without a token there is neither.
TEST_F(ProfileTest, TheTwinHomeLookupNamesAServedFileOfAnEmptyHome) {
  // The token is issued directly, so this test does not depend on the sign-in calls.
  const std::string token = backend.TEST_IssueToken(1001);
  Answer lookup = Post("Space/GetTwinHome", {{"userSeqNo", "1001"}}, token);
  ASSERT_EQ(lookup.status, 200);
  ASSERT_EQ(lookup.body["code"], settings.codes.success);
  const std::string address = lookup.body["result"]["homeFilePath"].get<std::string>();
  // rfind with position 0 can match only at the very start, which makes this a test for the
  // prefix.
  ASSERT_EQ(address.rfind(backend.BaseUrl(), 0), 0u) << address;
  // The HTTP client already knows host and port and takes just a path, so the base address is cut
  // off.
  const std::string path = "/" + address.substr(backend.BaseUrl().size());
  httplib::Client client("127.0.0.1", backend.Port());
  auto file = client.Get(path, {{"Authorization", "Bearer " + token}});
  ASSERT_TRUE(file);
  EXPECT_EQ(file->status, 200);
  EXPECT_EQ(nlohmann::json::parse(file->body, nullptr, false), nlohmann::json({{"SaveData", ""}}));
  // Post without a token argument sends an empty bearer token, and the lookup must refuse it.
  EXPECT_NE(Post("Space/GetTwinHome", {{"userSeqNo", "1001"}}).status, 200);
  // Knowing the file's address is not enough: the download itself needs the token too.
  auto refused = client.Get(path);
  ASSERT_TRUE(refused);
  EXPECT_NE(refused->status, 200);
}

}  // namespace
}  // namespace Plimora::Dev
