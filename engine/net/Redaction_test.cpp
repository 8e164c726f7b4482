#include "engine/net/Redaction.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(RedactionTest, UrlKeepsPlaceButNotQueryValuesOrUserInfo) {
  struct Case {
    const char* url;
    const char* shown;
  } cases[] = {
      {"https://api.example.com/Account/SignInV3", "https://api.example.com/Account/SignInV3"},
      {"https://w.example/data?q=Seoul&appid=KEY123", "https://w.example/data?q=<redacted>&appid=<redacted>"},
      {"https://user:pass@h.example/p?flag&x=1#frag", "https://h.example/p?flag&x=<redacted>"},
      {"https://h.example?token=abc", "https://h.example?token=<redacted>"},
      {"http://127.0.0.1:5000/a/b", "http://127.0.0.1:5000/a/b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(Redaction::Url(c.url), c.shown);
  }
}

TEST(RedactionTest, HeadersHideCredentialValues) {
  HeaderList headers = {{"Authorization", "Bearer SECRET"},
                        {"Content-Type", "application/json"},
                        {"x-api-key", "KEY"},
                        {"Cookie", "s=1"},
                        {"X-Access-Token", "T"}};
  EXPECT_EQ(Redaction::Headers(headers),
            "Authorization: <redacted>, Content-Type: application/json, x-api-key: <redacted>, Cookie: <redacted>, "
            "X-Access-Token: <redacted>");
}

TEST(RedactionTest, FormShowsNamesAndSizesOnly) {
  WebForm form;
  form.AddField("password", "hunter2");
  form.AddBinaryData("userTownFile", Bytes(120, 'x'), "usertown.town");
  EXPECT_EQ(Redaction::Form(form), "password (7 bytes), userTownFile: usertown.town (120 bytes)");
}

}  // namespace
}  // namespace Engine
