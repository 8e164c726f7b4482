/*
 * Runs tables of addresses through Url::Parse and the three checks built on it: allowed transport,
 * own origin and joining a server's path under a base. The tables pair accepted forms with near
 * misses that differ in one part, such as a port, a host suffix or a user name. SCOPED_TRACE names
 * the failing row, since the rows of a table share the same assertions.
 */
#include "engine/net/Url.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// The parts are compared after normalising: mixed-case schemes and hosts come back in lower case,
// and a missing https port reads as 443. In the last row the text before "@" is user info, so the
// host is what follows it.
TEST(UrlTest, TakesAddressesApartAsTheTransferWillReadThem) {
  struct Case {
    const char* text;
    const char* scheme;
    const char* host;
    int port;
    bool userInfo;
  } cases[] = {
      {"https://API.Example.com/Account/SignInV3", "https", "api.example.com", 443, false},
      {"http://127.0.0.1:8080/x?y=1", "http", "127.0.0.1", 8080, false},
      {"HTTP://[::1]:9/", "http", "[::1]", 9, false},
      {"https://api.example.com@evil.example/", "https", "evil.example", 443, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto url = Url::Parse(c.text);
    // ASSERT rather than EXPECT, because the lines below dereference url and must not run when
    // parsing failed.
    ASSERT_TRUE(url.ok()) << url.status().ToString();
    EXPECT_EQ(url->scheme(), c.scheme);
    EXPECT_EQ(url->host(), c.host);
    EXPECT_EQ(url->port(), c.port);
    EXPECT_EQ(url->hasUserInfo(), c.userInfo);
  }
  // Each of these must fail to parse: no text at all, no scheme, no host, and a space inside the
  // host.
  for (const char* bad : {"", "Account/SignInV3", "https://", "https://exa mple.com/"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(Url::Parse(bad).ok());
  }
}

TEST(UrlTest, PlainHttpOnlyReachesLoopback) {
  struct Case {
    const char* url;
    bool allowed;
  } cases[] = {
      {"https://backend.example.com/x", true},
      {"http://127.0.0.1:5000/x", true},
      {"http://127.45.6.7/x", true},
      {"http://localhost:5000/x", true},
      {"http://LOCALHOST/x", true},
      {"http://[::1]:5000/x", true},
      {"http://[::ffff:127.0.0.1]/x", true},
      {"http://backend.example.com/x", false},
      {"http://10.0.0.2/x", false},
      {"http://128.0.0.1/x", false},
      {"http://127.0.0.1.example.com/x", false},
      {"http://localhost.example.com/x", false},
      {"http://[::2]/x", false},
      {"http://127.0.0.1@example.com/x", false},
      {"ftp://127.0.0.1/x", false},
      {"file:///etc/passwd", false},
      {"not a url", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    Status status = CheckTransportAllowed(c.url);
    EXPECT_EQ(status.ok(), c.allowed) << status.ToString();
  }
  // A refusal must also give the right reason, so that this case cannot pass on a parse error.
  EXPECT_NE(CheckTransportAllowed("http://10.0.0.2/x").message().find("plain http"), std::string::npos);
}

TEST(UrlTest, OwnOriginNeedsSchemeHostAndPortOfABase) {
  // The first base relies on the default port 443, the second names 8443 and has a path. The path
  // takes no part in the comparison, so "/other/path" on the second host still counts as own.
  const std::vector<std::string> bases = {"https://api.example.com/", "https://cdn.example.com:8443/files"};
  struct Case {
    const char* url;
    bool own;
  } cases[] = {
      {"https://api.example.com/Account/GetLobbyInfo", true},
      {"HTTPS://API.EXAMPLE.COM:443/x", true},
      {"https://cdn.example.com:8443/other/path", true},
      {"http://api.example.com/x", false},
      {"https://api.example.com:444/x", false},
      {"https://cdn.example.com/files/x", false},
      {"https://api.example.com.evil.example/x", false},
      {"https://evil.example/https://api.example.com/", false},
      {"https://api.example.com@evil.example/x", false},
      {"https://user@api.example.com/x", false},
      {"https://evil.example/?next=https://api.example.com/", false},
      {"/Account/GetLobbyInfo", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(IsOwnOrigin(c.url, bases), c.own);
  }
  // With no bases, or only one that does not parse, nothing is an own origin.
  EXPECT_FALSE(IsOwnOrigin("https://api.example.com/x", {}));
  EXPECT_FALSE(IsOwnOrigin("https://api.example.com/x", {"not a base"}));
}

// The accepted rows fix how the slashes meet and that the query and existing escapes are kept as
// written. Dots are refused only as a whole segment, so "a/..b/c.." joins while "../admin" and its
// escaped forms do not. The last row fails because of its base, not its path.
TEST(UrlTest, AServerPathJoinsBelowTheBaseAndNeverLeavesIt) {
  struct Case {
    const char* base;
    const char* path;
    const char* joined;  // null: refused
  } cases[] = {
      {"http://127.0.0.1:5080", "/files/a.png", "http://127.0.0.1:5080/files/a.png"},
      {"http://127.0.0.1:5080/", "files/a.png", "http://127.0.0.1:5080/files/a.png"},
      {"https://cdn.example.com/v1/", "/p/31.png?v=2", "https://cdn.example.com/v1/p/31.png?v=2"},
      {"https://cdn.example.com/v1", "town/1001.town", "https://cdn.example.com/v1/town/1001.town"},
      {"https://cdn.example.com/", "files/a%20b.png", "https://cdn.example.com/files/a%20b.png"},
      {"https://cdn.example.com/", "files/a:b.png", "https://cdn.example.com/files/a:b.png"},
      {"https://cdn.example.com/", "a/..b/c..", "https://cdn.example.com/a/..b/c.."},
      {"http://127.0.0.1:5080", "@127.0.0.1:6000/x", nullptr},
      {"http://127.0.0.1:5080", "/files/x@y.png", nullptr},
      {"https://cdn.example.com/", "//evil.example/x", nullptr},
      {"https://cdn.example.com/", "/files//x", nullptr},
      {"https://cdn.example.com/", "\\\\evil.example\\x", nullptr},
      {"https://cdn.example.com/", "https://evil.example/x", nullptr},
      {"https://cdn.example.com/", "javascript:alert(1)", nullptr},
      {"http://127.0.0.1:5080", ":6000/x", nullptr},
      {"https://cdn.example.com/v1/", "../admin", nullptr},
      {"https://cdn.example.com/v1/", "files/../../admin", nullptr},
      {"https://cdn.example.com/v1/", "files/%2e%2E/admin", nullptr},
      {"https://cdn.example.com/v1/", "./files/a.png", nullptr},
      {"https://cdn.example.com/v1/", "files/..%2fadmin", nullptr},
      {"https://cdn.example.com/", "files/a b.png", nullptr},
      {"not a base", "files/a.png", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.base) + " + " + c.path);
    Result<std::string> joined = JoinUrlPath(c.base, c.path);
    if (c.joined) {
      ASSERT_TRUE(joined.ok()) << joined.status().ToString();
      EXPECT_EQ(*joined, c.joined);
    } else {
      // The streamed value is evaluated only when the expectation fails, which is when joined
      // holds a text to dereference.
      EXPECT_FALSE(joined.ok()) << *joined;
    }
  }
  // The dot segment causes the refusal, and the message is cut at "?", so the signature in the
  // query must not show up in it.
  EXPECT_EQ(JoinUrlPath("https://cdn.example.com/", "../x?sig=secret").status().message().find("secret"),
            std::string::npos)
      << "a refusal names the path, not its query";
}

}  // namespace
}  // namespace Engine
