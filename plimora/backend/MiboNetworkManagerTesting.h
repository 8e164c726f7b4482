// The fixture of MiboNetworkManager's tests, shared by its test files: the client, its session, a
// key pair made by the test that can stand in for the backend's, and a runner for tables of
// operations that checks each one's form field by field. Tests only; main thread.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/crypto/RsaKey.h"
#include "plimora/backend/BackendTesting.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/StringUtility.h"

namespace Plimora::Network {

// How a field must arrive: as written, as the AES text of the clear value written, or as an RSA
// text that the test's key opens to it.
enum class Wire { Clear, Aes, Rsa };

struct SentField {
  std::string key;
  std::string value;
  Wire wire = Wire::Clear;
};

// One operation of a table: the reply its path gets, whether it carries the bearer token, the form
// it must send (every key, in order), and the call with the checks of its result.
struct OperationCase {
  std::string path;
  Reply reply;
  bool bearer;
  std::vector<SentField> form;
  std::function<void()> callAndCheck;
};

class MiboNetworkManagerTest : public BackendTest {
 protected:
  MiboNetworkManager& Client() { return MiboNetworkManager::Instance(); }
  UserData& User() { return Client().GetUserData(); }
  // As the default profile's user.
  void SignIn() { ASSERT_TRUE(Await(Client().SignInV3(DevUser()))); }

  // Made once per run; 1024 bits keeps the sanitizer builds quick.
  static const Engine::RsaKey& TestKey() {
    static const Engine::RsaKey key = std::move(*Engine::RsaKey::Generate(1024));
    return key;
  }
  static std::string Opened(const std::string& rsaText) {
    return StringUtility::RsaDecrypt(rsaText, TestKey().ToPrivateXml());
  }

  // Every key request is answered with the test's public key; a uuid names the usage it was asked
  // for ("key-4311"). Replaces the profile's key handlers, so sign in first.
  void ServeTestKeys() {
    const std::string xml = TestKey().ToPublicXml();
    backend.Handle("Common/GetPublicKeyForIdSignUp", [xml](const Dev::RecordedRequest& r) {
      return Reply::Envelope(200, "ok", {{"publicKeyText", xml}, {"uuid", "key-" + r.Field("usageCode").value_or("")}});
    });
    for (const char* path : {"Account/GetPublicKey", "Common/GetPublicKeyByUsage"})
      backend.Handle(path, [xml](const Dev::RecordedRequest&) { return Reply::Envelope(200, "ok", xml); });
  }

  void ExpectForm(const Dev::RecordedRequest& sent, const std::vector<SentField>& expected) {
    std::vector<std::string> keys, expectedKeys;
    for (const auto& [key, value] : sent.form) keys.push_back(key);
    for (const SentField& field : expected) expectedKeys.push_back(field.key);
    ASSERT_EQ(keys, expectedKeys);
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const SentField& field = expected[i];
      const std::string& value = sent.form[i].second;
      SCOPED_TRACE(field.key);
      switch (field.wire) {
        case Wire::Clear:
          EXPECT_EQ(value, field.value);
          break;
        case Wire::Aes:
          EXPECT_EQ(value, *StringUtility::AesEncrypt(field.value, StringUtility::DEFAULT_AES_KEY()));
          break;
        case Wire::Rsa:
          EXPECT_NE(value, field.value);
          EXPECT_EQ(Opened(value), field.value);
          break;
      }
    }
  }

  // Each case once, with its reply scripted for its own path only.
  void RunOperations(const std::vector<OperationCase>& cases) {
    for (const OperationCase& c : cases) {
      SCOPED_TRACE(c.path);
      const std::size_t before = backend.Requests(c.path).size();
      const std::string token = User().accessToken().value_or("?");
      backend.Script(c.path, c.reply);
      c.callAndCheck();
      backend.ClearScripts();
      const std::vector<Dev::RecordedRequest> sent = backend.Requests(c.path);
      ASSERT_EQ(sent.size(), before + 1) << "the operation must post exactly once";
      ExpectForm(sent.back(), c.form);
      EXPECT_EQ(sent.back().BearerToken(), c.bearer ? token : "");
    }
  }
};

}  // namespace Plimora::Network
