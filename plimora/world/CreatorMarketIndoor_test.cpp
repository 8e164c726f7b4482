/*
 * Loads a scene with a market indoor and three NPCs below it, lets the two status asks run against
 * the scripted backend, and compares what the indoor and its NPCs then report. Each case scripts
 * its answers before the scene loads, because the indoor asks as soon as it starts. The requests
 * themselves are checked last, for their number and order.
 */
#include "plimora/world/CreatorMarketIndoor.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "plimora/world/CreatorMarketNPC.h"
#include "plimora/world/MiboTownTesting.h"

namespace Plimora {
namespace {

using Testing::Reply;
using Codes = ServerStatusCodes;
using Types = CreatorMarketNPC::CreatorMarketTypes;

class CreatorMarketIndoorTest : public Testing::MiboTownTest {
 protected:
  void SetUp() override {
    MiboTownTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(SignIn());
  }
  void TearDown() override {
    // Requests still under way are waited for before the backend stops, so none is left without
    // its answer.
    EXPECT_TRUE(FramesUntilReply([] { return Engine::WebRequest::TEST_InFlight() == 0; }));
    backend.Stop();
    MiboTownTest::TearDown();
  }
  // The body's serverSeqNo stays 4 in answers to the furniture ask too; the loader reads only the
  // status from an answer.
  static Reply Status(int code) {
    return Reply::Envelope(200, "ok", {{"serverSeqNo", 4}, {"serverStatusCode", code}});
  }
};

// The cases show 9011 read as Normal, 9012 as Inspect and 9013 as Stop, while an unknown 7777
// becomes None and so counts as closed. In the last case the item ask fails, yet the furniture
// market still gets its state.
TEST_F(CreatorMarketIndoorTest, LoadsEachMarketsStateOnItsFirstFrameAndItsNPCsTellIt) {
  const struct Case {
    const char* name;
    std::optional<Reply> item, furniture;  // none: the dev backend's own answer (open)
    Codes itemState, furnitureState;
    const char* logged;
  } cases[] = {
      {"both open", std::nullopt, std::nullopt, Codes::Normal, Codes::Normal,
       "CreatorItemMarket Server Status : Normal"},
      {"item inspected", Status(9012), Status(9011), Codes::Inspect, Codes::Normal,
       "CreatorItemMarket Server Status : Inspect"},
      {"unknown code", Status(9013), Status(7777), Codes::Stop, Codes::None,
       "CreatorFurnitureMarket Server Status : None"},
      {"item ask fails", Reply::Envelope(500, "down"), Status(9011), Codes::None, Codes::Normal,
       "CreatorFurnitureMarket Server Status : Normal"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    backend.ClearScripts();
    backend.ClearRecorded();
    // Both asks go to the same route, so the answers are scripted in the order the loader asks:
    // item first, then furniture.
    if (c.item) backend.Script("Common/GetServerStatus", *c.item);
    if (c.furniture) backend.Script("Common/GetServerStatus", *c.furniture);
    CreatorMarketIndoor* indoor = nullptr;
    CreatorMarketNPC* npcs[3] = {};
    Engine::LogCapture log;
    Load("MiboTown", [&] {
      indoor = Engine::GameObject::Create("CreatorMarket")->AddComponent<CreatorMarketIndoor>();
      // The value 7 is neither market. It falls through the NPC's switch, so that NPC must report
      // None even when both markets are open.
      const Types types[] = {Types::Item, Types::Furniture, static_cast<Types>(7)};
      for (int i = 0; i < 3; ++i) {
        auto* npc = Engine::GameObject::Create("NPC", indoor->transform())->AddComponent<CreatorMarketNPC>();
        npc->creatorMarketType = types[i];
        npcs[i] = npc;
      }
    });
    EXPECT_EQ(indoor->CreatorItemMarketServerState(), Codes::None) << "closed until the answers come";
    // Both conditions are needed: between the first answer and the second ask nothing is in flight
    // either, so the count of two tells that the furniture market was asked as well.
    ASSERT_TRUE(FramesUntilReply([&] { return backend.Requests("Common/GetServerStatus").size() == 2 &&
                                              Engine::WebRequest::TEST_InFlight() == 0; }));
    engine.Frames(1);
    EXPECT_EQ(indoor->CreatorItemMarketServerState(), c.itemState);
    EXPECT_EQ(indoor->CreatorFurnitureMarketServerState(), c.furnitureState);
    EXPECT_EQ(npcs[0]->GetServerStatusCode(), c.itemState);
    EXPECT_EQ(npcs[1]->GetServerStatusCode(), c.furnitureState);
    EXPECT_EQ(npcs[2]->GetServerStatusCode(), Codes::None) << "no market of its kind";
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, c.logged));
    const auto asked = backend.Requests("Common/GetServerStatus");
    // The item market is number 4 and the furniture market number 5, asked in that order.
    EXPECT_EQ(asked[0].Field("serverSeqNo"), "4");
    EXPECT_EQ(asked[1].Field("serverSeqNo"), "5");
  }
}

}  // namespace
}  // namespace Plimora
