#include "plimora/backend/PlimoraExceptionExtensions.h"

#include <gtest/gtest.h>

#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkException.h"
#include "plimora/backend/WebRequestException.h"

namespace Plimora::Network {
namespace {

std::exception_ptr FailedRequest(long status, std::string body) {
  Engine::WebResponse response;
  response.result = Engine::WebRequestResult::ProtocolError;
  response.responseCode = status;
  response.error = "HTTP/1.1 " + std::to_string(status);
  response.body.assign(body.begin(), body.end());
  return std::make_exception_ptr(WebRequestException(response));
}

TEST(PlimoraExceptionExtensionsTest, RecoversTheServersCodeFromEitherKindOfFailure) {
  std::optional<PlimoraDataBase<>> envelope;
  ASSERT_TRUE(PlimoraExceptionExtensions::TryGetPlimoraError(
      std::make_exception_ptr(NetworkException(10109, "점검 중")), envelope));
  EXPECT_EQ(envelope->code, 10109);
  EXPECT_EQ(envelope->message, "점검 중");

  ASSERT_TRUE(PlimoraExceptionExtensions::TryGetPlimoraError(
      FailedRequest(401, R"({"code":10108,"message":"invalid token"})"), envelope));
  EXPECT_EQ(envelope->code, 10108);
  EXPECT_EQ(envelope->message, "invalid token");
}

TEST(PlimoraExceptionExtensionsTest, AnythingElseIsFalseAndNeverThrows) {
  struct Case {
    const char* name;
    std::exception_ptr error;
  };
  const Case cases[] = {
      {"null", nullptr},
      {"an HTML error page", FailedRequest(502, "<html>Bad Gateway</html>")},
      {"an empty error body", FailedRequest(500, "")},
      {"an unrelated error", std::make_exception_ptr(std::runtime_error("disk full"))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<PlimoraDataBase<>> envelope = PlimoraDataBase<>{1, "stale"};
    EXPECT_FALSE(PlimoraExceptionExtensions::TryGetPlimoraError(c.error, envelope));
    EXPECT_FALSE(envelope);
    EXPECT_FALSE(MiboNetworkManager::TryParseException(c.error, envelope));
  }
}

TEST(PlimoraExceptionExtensionsTest, TryParseExceptionReadsOnlyFailedRequests) {
  std::optional<PlimoraDataBase<>> envelope;
  EXPECT_FALSE(MiboNetworkManager::TryParseException(std::make_exception_ptr(NetworkException(10109, "x")), envelope));
  EXPECT_TRUE(MiboNetworkManager::TryParseException(FailedRequest(500, R"({"code":500,"message":"down"})"), envelope));
  EXPECT_EQ(envelope->code, 500);
}

}  // namespace
}  // namespace Plimora::Network
