#include "apps/devbackend/PlimoraTvService.h"

#include <gtest/gtest.h>

#include <string>

#include "apps/devbackend/DefaultProfileTest.h"

namespace Plimora::Dev {
namespace {

class PlimoraTvServiceTest : public DefaultProfileTest {
 protected:
  nlohmann::json FirstChannel() {
    const nlohmann::json reply = Post("PlimoraTv/GetPlimoraTvList", {});
    EXPECT_EQ(reply.value("code", 0), 200) << reply.dump();
    EXPECT_EQ(reply["result"]["plimoraTvCount"], 1);
    return reply["result"]["plimoraTv"][0];
  }
};

TEST_F(PlimoraTvServiceTest, TheChannelFollowsWhatIsTurnedOnCentrally) {
  EXPECT_EQ(FirstChannel()["tvStreamingOnYn"], "N") << "off until turned on";

  backend.TEST_SetPlimoraTv("http://127.0.0.1:1234/live/a.m3u8", true);
  const nlohmann::json on = FirstChannel();
  EXPECT_EQ(on["tvStreamingOnYn"], "Y");
  EXPECT_EQ(on["tvStreamingUrlPath"], "http://127.0.0.1:1234/live/a.m3u8");

  const nlohmann::json info = Post("PlimoraTv/GetPlimoraTvInformation", {{"tvSeqNo", on["tvSeqNo"].get<std::string>()}});
  ASSERT_EQ(info.value("code", 0), 200) << info.dump();
  EXPECT_EQ(info["result"]["tvStreamingUrlPath"], on["tvStreamingUrlPath"]);
  EXPECT_NE(Post("PlimoraTv/GetPlimoraTvInformation", {{"tvSeqNo", "9"}}).value("code", 0), 200);

  backend.TEST_SetPlimoraTv("", false);
  EXPECT_EQ(FirstChannel()["tvStreamingOnYn"], "N");

  token.clear();
  EXPECT_NE(Post("PlimoraTv/GetPlimoraTvList", {}).value("code", 0), 200) << "only the signed-in are answered";
}

}  // namespace
}  // namespace Plimora::Dev
