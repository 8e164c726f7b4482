// The endpoints that build a form, some with file parts, and hand the reply on through the shared
// adapters: what goes on the wire, and what reaches the caller.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "plimora/backend/HeardCalls.h"
#include "plimora/backend/NetworkManagerTesting.h"
#include "plimora/campus/OrganizationManager.h"
#include "plimora/photo/emoji/GlimmetFile.h"

namespace Plimora::Network {
namespace {

using Json = Engine::JsonValue;
using NM = NetworkManager;
using Plimora::Dev::NameValues;

// The organisation the fixture joins, and the value that Expected puts in place of the
// organisation placeholder.
constexpr const char* kOwnOrganization = "9";
// The eight bytes of the PNG signature followed by plain text. They include a byte above 127 and
// line breaks, so a file part that was treated as text would show up as a difference.
const std::string kPng = std::string("\x89PNG\r\n\x1a\n", 8) + "icon";

// One expected file part: the form field it is sent under, the file name given with it and its
// exact content.
struct File {
  std::string name;
  std::string filename;
  std::string bytes;
};

// The shape in which a success reaches the caller: Bare is a call without data, Value is the JSON
// result itself, and Record is a typed structure read from it. It selects the check made after a
// successful send.
enum class FormOnOk { Bare, Value, Record };

// One row of the table: how to call the endpoint, what must go on the wire and how the reply must
// come back. The order of the form fields and of the files counts, since both are compared as
// sequences.
struct FormEndpoint {
  const char* name;
  const char* path;
  std::function<void(NM&, HeardCalls&)> call;
  NameValues form;  // "<me>" stands for the signed-in user, "<org>" for the own organisation
  std::vector<File> files;
  // Whether the call is expected to ask for the loading indicator; the farm rows and
  // GetGlimmetContents do not.
  bool indicator;
  FormOnOk ok;
  // Stays null for the Bare rows, whose callers receive no data.
  Json result = nullptr;  // the recorded "result" of a success
};

Engine::Bytes BytesOf(const std::string& text) { return Engine::Bytes(text.begin(), text.end()); }

// The emoji sent by the three rows that carry one. The table writes this same record to get the
// expected file bytes, so it must give equal content on every call.
GlimmetData FormEmoji() {
  GlimmetData data;
  data.memoData.emplace().info.memoTextContent = "hello";
  data.avatarInfo.emplace().hair = 12;
  data.backGroundID = "Sky";
  data.animationData = GlimmetAnimationData{"Happy_03", std::nullopt};
  return data;
}

// Fills the first and the sixth media slot only. The four between them must still be sent, as "0",
// and the two different numbers show a slot that ended up under the wrong name.
MediaRoomInfo Room() {
  MediaRoomInfo room;
  room.media1AssetSeqNo = 4;
  room.media6AssetSeqNo = 9;
  room.mediaTextContent = "welcome";
  return room;
}

class NetworkManagerFormsTest : public NetworkManagerTest {
 protected:
  // The sign-in supplies the user number and the joined organisation the other value that the
  // client adds to forms by itself.
  void SetUp() override {
    NetworkManagerTest::SetUp();
    SignInAndSettle();
    JoinOrganization(kOwnOrganization);
  }

  // Calls the endpoint against `reply`; whether it asked for the indicator, once its callbacks ran.
  bool Run(const FormEndpoint& e, Plimora::Dev::Reply reply, HeardCalls& heard) {
    // Several rows share a path, such as the three that end at MiniGame/CreateFarm, so the
    // requests of the row before have to go or they could be taken for this one's.
    backend.ClearRecorded();
    backend.Script(e.path, std::move(reply));
    e.call(Client(), heard);
    // Read straight after the call and before any tick, while the request is still under way.
    const bool indicator = IndicatorRequested();
    // Either callback ends the wait, so the same helper serves accepted and refused replies.
    EXPECT_TRUE(TickUntil([&] { return heard.Any(); })) << e.name;
    return indicator;
  }

  // Works on a copy and replaces a value only when the whole text is a placeholder. The real user
  // number is known once the fixture has signed in, which is why the table cannot hold it.
  NameValues Expected(const NameValues& form) {
    NameValues out = form;
    for (auto& [name, value] : out) {
      if (value == "<me>") value = Client().UserSeqNo();
      if (value == "<org>") value = kOwnOrganization;
    }
    return out;
  }
};

// Builds the table that both the success and the refusal test run through. In the farm rows the
// state is wrapped as a string under SaveData: a state that is itself JSON arrives with its quotes
// escaped, and no state becomes null, not an empty text.
std::vector<FormEndpoint> FormEndpoints() {
  // The expected bytes come from the emoji writer itself, so these rows check that its output is
  // sent unchanged, not what the format looks like.
  const std::string emoji = GlimmetFile::Write(FormEmoji());
  const File glimmet{"glimmetFile", "glimmet.glimmet", emoji};
  // The employee and the seat hold a few fields each. That is enough, because Record rows are
  // checked for containing these values and not for equality.
  const Json employee = {{"employeeSeqNo", "3"}, {"employeeName", "Kim"}};
  const Json seat = {{"officeSeatNo", "4"}, {"officeSeatLocationX", "1.5"}};
  return {
      {"CreateGlimmetMemo", "Communication/CreateMemoGlimmet",
       [](NM& c, HeardCalls& h) {
         // The locations are texts and must stay so: "2.0090" would lose its last zero if it were
         // turned into a number and back.
         c.CreateGlimmetMemo("31", "hi", "1.00", "2.0090", "3.00", FormEmoji(), h.Bare(), h.Failed());
       },
       {{"userSeqNo", "31"}, {"memoTextContent", "hi"}, {"memoLocationX", "1.00"}, {"memoLocationY", "2.0090"},
        {"memoLocationZ", "3.00"}},
       {glimmet}, true, FormOnOk::Bare},
      {"CreateMessageGlimmet", "Communication/CreateMessageGlimmet",
       [](NM& c, HeardCalls& h) { c.CreateMessageGlimmet("32", "hey", FormEmoji(), h.Bare(), h.Failed()); },
       {{"userSeqNo", "32"}, {"messageTextContent", "hey"}}, {glimmet}, true, FormOnOk::Bare},
      {"CreateWorkMemoGlimmet", "Communication/CreateWorkMemoGlimmet",
       [](NM& c, HeardCalls& h) { c.CreateWorkMemoGlimmet("33", "todo", FormEmoji(), h.Bare(), h.Failed()); },
       {{"userSeqNo", "33"}, {"workMemoTextContent", "todo"}}, {glimmet}, true, FormOnOk::Bare},
      {"GetGlimmetContents", "Communication/CreateGlimmetContents",
       [](NM& c, HeardCalls& h) { c.GetGlimmetContents("I am happy", h.Value(), h.Failed()); },
       {{"userSeqNo", "<me>"}, {"glimmetContents", "I am happy"}}, {}, false, FormOnOk::Value,
       {{"feelCode", "5701"}, {"glimmetInfo", Json::object()}}},
      {"GetOfficeSeatEmployeeList", "Organization/GetOfficeSeatEmployeeList",
       [](NM& c, HeardCalls& h) {
         // Only the floor and the module are arguments. The client adds its own organisation,
         // unlike in GetMeetingRoomList, where the caller passes it.
         c.GetOfficeSeatEmployeeList("2", "5", h.Record<GetOfficeSeatEmployeeListResult>(), h.Failed());
       },
       {{"organizationSeqNo", "<org>"}, {"officeFloorNo", "2"}, {"officeModuleNo", "5"}}, {}, true, FormOnOk::Record,
       {{"organizationSeqNo", "9"},
        {"officeSeatEmployeeCount", "2"},
        {"officeSeatEmployeeList",
         Json::array({{{"officeSeatInformation", seat},
                       {"employeeInformation", employee},
                       {"teamInformation", {{"organizationTeamCode", "T1"}, {"organizationOffices", {"A", "B"}}}}},
                      {{"workStatusInformation", {{"userWorkStatusCode", "3502"}}},
                       {"userInformation", {{"userSeqNo", "40"}}}}})}}},
      {"GetMeetingRoomList", "MeetingRoom/GetMeetingRoomList",
       [](NM& c, HeardCalls& h) { c.GetMeetingRoomList("9", "", "", h.Record<AllMeetingRoomInfo>(), h.Failed()); },
       {{"organizationSeqNo", "9"}, {"officeFloorNo", ""}, {"officeModuleNo", ""}}, {}, true, FormOnOk::Record,
       {{"meetingRoomList",
         Json::array({{{"floorNo", "2"},
                       {"floorName", "2F"},
                       {"floorMeetingRoomList",
                        {{"moduleNo", "5"},
                         {"moduleMeetingRoomList",
                          Json::array({{{"meetingRoomSeqNo", "14"}, {"meetingRoomName", "201. Sun"}},
                                       {{"meetingRoomSeqNo", "15"}, {"meetingRoomTvYn", "Y"}}})}}}}})}}},
      {"GetMeetingRoomReservation", "MeetingRoom/GetMeetingRoomReservation",
       [](NM& c, HeardCalls& h) {
         // The four arguments follow the order of the form after the organisation: floor, module,
         // room and date.
         c.GetMeetingRoomReservation("2", "5", "14", "2026-12-28", h.Record<GetMeetingRoomReservationResult>(),
                                     h.Failed());
       },
       {{"organizationSeqNo", "<org>"}, {"officeFloorNo", "2"}, {"officeModuleNo", "5"}, {"meetingRoomSeqNo", "14"},
        {"meetingDate", "2026-12-28"}},
       {}, true, FormOnOk::Record,
       {{"meetingRoomStatus",
         Json::array({{{"meetingRoomSeqNo", "14"},
                       {"meetingRoomReservationCount", "1"},
                       {"meetingRoomReservationList",
                        Json::array({{{"meetingName", "Sync"}, {"meetingStartTime", "2026-12-28T09:30:00"}}})}}})}}},
      {"GetMyMeetingRoomReservation", "MeetingRoom/GetMyMeetingRoomReservation",
       [](NM& c, HeardCalls& h) {
         // The client supplies both the organisation and the user, so the caller can ask for their
         // own reservations only.
         c.GetMyMeetingRoomReservation("2026", "12", h.Record<GetMyMeetingReservationResult>(), h.Failed());
       },
       {{"organizationSeqNo", "<org>"}, {"userSeqNo", "<me>"}, {"meetingYear", "2026"}, {"meetingMonth", "12"}}, {},
       true, FormOnOk::Record,
       {{"meetingCount", "1"},
        {"meetingRoomReservationList",
         Json::array({{{"meetingSeqNo", "77"}, {"meetingDate", "2026/12/28"}, {"meetingRoomName", "201. Sun"}}})}}},
      {"SetMediaRoom", "Space/SetMediaRoom", [](NM& c, HeardCalls& h) { c.SetMediaRoom(Room(), h.Bare(), h.Failed()); },
       {{"userSeqNo", "<me>"}, {"media1AssetSeqNo", "4"}, {"media2AssetSeqNo", "0"}, {"media3AssetSeqNo", "0"},
        {"media4AssetSeqNo", "0"}, {"media5AssetSeqNo", "0"}, {"media6AssetSeqNo", "9"},
        {"mediaTextContent", "welcome"}},
       {}, true, FormOnOk::Bare},
      {"PostMiboFarm with a state", "MiniGame/SetFarm",
       [](NM& c, HeardCalls& h) { c.PostMiboFarm("MiniGame/SetFarm", "31", R"({"trees":[]})", h.Bare(), h.Failed()); },
       {{"userSeqNo", "31"}}, {{"userFarmFile", "userfarm.mibofarm", R"({"SaveData":"{\"trees\":[]}"})"}}, false,
       FormOnOk::Bare},
      {"PostMiboFarm without one", "MiniGame/CreateFarm",
       [](NM& c, HeardCalls& h) { c.PostMiboFarm("MiniGame/CreateFarm", "31", std::nullopt, h.Bare(), h.Failed()); },
       {{"userSeqNo", "31"}}, {{"userFarmFile", "userfarm.mibofarm", R"({"SaveData":null})"}}, false, FormOnOk::Bare},
      {"CreateFarm for a user", "MiniGame/CreateFarm",
       [](NM& c, HeardCalls& h) { c.CreateFarm("44", h.Bare(), h.Failed()); }, {{"userSeqNo", "44"}},
       {{"userFarmFile", "userfarm.mibofarm", R"({"SaveData":null})"}}, false, FormOnOk::Bare},
      {"CreateFarm", "MiniGame/CreateFarm", [](NM& c, HeardCalls& h) { c.CreateFarm(h.Bare(), h.Failed()); },
       {{"userSeqNo", "<me>"}}, {{"userFarmFile", "userfarm.mibofarm", R"({"SaveData":null})"}}, false, FormOnOk::Bare},
      {"UpdateFarm", "MiniGame/SetFarm", [](NM& c, HeardCalls& h) { c.UpdateFarm("trees:2", h.Bare(), h.Failed()); },
       {{"userSeqNo", "<me>"}}, {{"userFarmFile", "userfarm.mibofarm", R"({"SaveData":"trees:2"})"}}, false,
       FormOnOk::Bare},
      {"GetAndDownloadItemStoreAsset", "ItemStore/GetAndDownloadItemStoreContentAsset",
       [](NM& c, HeardCalls& h) { c.GetAndDownloadItemStoreAsset("2501", "2503", 44, h.Value(), h.Failed()); },
       {{"assetGroupCode", "2501"}, {"assetTypeCode", "2503"}, {"assetSeqNo", "44"}}, {}, true, FormOnOk::Value,
       {{"assetSeqNo", 44}, {"assetName", "cap"}}},
      {"GetAndDownloadUccContentAsset", "UccAsset/GetAndDownloadUccContentAsset",
       [](NM& c, HeardCalls& h) { c.GetAndDownloadUccContentAsset("12", h.Value(), h.Failed()); },
       {{"assetGroupCode", "1"}, {"assetTypeCode", "0"}, {"assetSeqNo", "12"}}, {}, true, FormOnOk::Value,
       {{"assetSeqNo", 12}}},
      {"UploadUccContentAsset", "UccAsset/UploadUccContentAsset",
       [](NM& c, HeardCalls& h) {
         // The bundle is passed before the image, but the image is the first part sent. Both parts
         // take their file name from the asset's name. The group "1", the version "1" and the hash
         // "0" are not arguments: the client fills them in.
         c.UploadUccContentAsset("Lamp", "7", "a lamp", BytesOf("bundle"), BytesOf(kPng), "2", "300", h.Bare(),
                                 h.Failed());
       },
       {{"assetGroupCode", "1"}, {"assetName", "Lamp"}, {"assetTypeCode", "7"}, {"assetDescriptionContent", "a lamp"},
        {"assetVersionNo", "1"}, {"assetHashContent", "0"}, {"assetPriceTypeCode", "2"}, {"assetPriceMCoin", "300"}},
       {{"assetImageFile", "Lamp.gsset", kPng}, {"assetFile", "Lamp.gsset", "bundle"}}, true, FormOnOk::Bare},
      {"UpdateUccContentAsset", "UccAsset/UpdateUccContentAsset",
       [](NM& c, HeardCalls& h) {
         // The current type 7 and the new type 8 differ, so the test would notice if they were
         // swapped. The content is "bundle2" and the price 350, which sets this row apart from the
         // upload.
         c.UpdateUccContentAsset("12", "7", "1", "8", "Lamp", "a lamp", BytesOf("bundle2"), BytesOf(kPng), "350",
                                 h.Bare(), h.Failed());
       },
       {{"assetGroupCode", "1"}, {"assetTypeCode", "7"}, {"assetSeqNo", "12"}, {"changeAssetGroupCode", "1"},
        {"changeAssetTypeCode", "8"}, {"assetName", "Lamp"}, {"assetDescriptionContent", "a lamp"},
        {"assetVersionNo", "1"}, {"assetHashContent", "0"}, {"assetPriceMCoin", "350"}},
       {{"assetImageFile", "Lamp.gsset", kPng}, {"assetFile", "Lamp.gsset", "bundle2"}}, true, FormOnOk::Bare},
  };
}

TEST_F(NetworkManagerFormsTest, SendsItsFormAndFilesAndHandsTheReplyOnInItsShape) {
  for (const FormEndpoint& e : FormEndpoints()) {
    SCOPED_TRACE(e.name);
    // A fresh recorder for each row, so that the counts below belong to one call.
    HeardCalls heard;
    const bool indicator = Run(e, Reply::Envelope(200, "ok", e.result), heard);
    EXPECT_EQ(indicator, e.indicator);
    auto sent = backend.LastRequest(e.path);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->form, Expected(e.form));
    // Must hold before the loop, which uses the expected count to index the files that were sent.
    ASSERT_EQ(sent->files.size(), e.files.size());
    for (std::size_t i = 0; i < e.files.size(); ++i) {
      EXPECT_EQ(sent->files[i].name, e.files[i].name);
      EXPECT_EQ(sent->files[i].filename, e.files[i].filename);
      EXPECT_EQ(sent->files[i].bytes, e.files[i].bytes);
    }
    EXPECT_EQ(heard.failed, 0);
    // Each row is checked by the shape it promises. A Bare row must also deliver no value, so an
    // endpoint that starts to hand data on is noticed.
    switch (e.ok) {
      case FormOnOk::Bare:
        EXPECT_EQ(heard.bare, 1);
        EXPECT_TRUE(heard.values.empty());
        break;
      case FormOnOk::Value:
        ASSERT_EQ(heard.values.size(), 1u);
        // The JSON result is handed on untouched, so it has to be equal.
        EXPECT_EQ(heard.values[0], e.result);
        break;
      case FormOnOk::Record:
        ASSERT_EQ(heard.values.size(), 1u);
        // A typed record also has the fields that the reply left out, so equality would fail; the
        // scripted values must be found in it.
        ExpectContains(heard.values[0], e.result);
        break;
    }
  }
}

TEST_F(NetworkManagerFormsTest, ARefusedSendReachesTheBareFailureCallbackOnly) {
  for (const FormEndpoint& e : FormEndpoints()) {
    SCOPED_TRACE(e.name);
    HeardCalls heard;
    // The indicator is left out here, since the success test already covers it. The refusal has
    // status 400, so it does not set off the creation that UpdateFarm makes for a missing farm.
    Run(e, Reply::HttpError(400, 10201, "refused"), heard);
    // Exactly one failure and nothing else: a refusal must not reach the success callback in any
    // of the three shapes.
    EXPECT_EQ(heard.failed, 1);
    EXPECT_EQ(heard.bare, 0);
    EXPECT_TRUE(heard.values.empty());
  }
}

// A save into a farm the backend lacks creates it with the same state; any other failed save reaches
// the caller and creates nothing.
TEST_F(NetworkManagerFormsTest, UpdateFarmCreatesTheFarmOnlyWhenTheBackendHasNone) {
  // The first two fields set up the backend: the status that answers the save, and whether a
  // creation would be accepted. The last three are what must follow.
  struct Case {
    const char* name;
    int status;
    bool createAnswered;
    bool created, succeeded, failed;
  };
  // In the first row the save gets 404, the creation is accepted and the caller hears one success.
  // In the second the creation fails too, and the caller hears one failure, not two. In the third,
  // status 500 ends the attempt at once.
  const Case cases[] = {
      {"missing farm, created", 404, true, true, true, false},
      {"missing farm, creation refused", 404, false, true, false, true},
      {"other failure", 500, true, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    backend.ClearRecorded();
    backend.Script("MiniGame/SetFarm", Reply::HttpError(c.status, c.status, "no"));
    // Scripted in the third row as well, so that a creation sent by mistake would be answered and
    // recorded instead of going unnoticed.
    backend.Script("MiniGame/CreateFarm",
                   c.createAnswered ? Reply::Envelope(200, "ok") : Reply::HttpError(500, 500, "down"));
    HeardCalls heard;
    Client().UpdateFarm("trees:2", heard.Bare(), heard.Failed());
    ASSERT_TRUE(TickUntil([&] { return heard.Any(); }));
    // Both counts are compared in each row, so the failed first save must stay hidden from the
    // caller when the creation repairs it.
    EXPECT_EQ(heard.bare, c.succeeded ? 1 : 0);
    EXPECT_EQ(heard.failed, c.failed ? 1 : 0);
    auto create = backend.LastRequest("MiniGame/CreateFarm");
    // Empty when no creation was sent, so the file is looked at only in the rows that expect one.
    ASSERT_EQ(create.has_value(), c.created);
    if (create) {
      ASSERT_EQ(create->files.size(), 1u);
      // The creation has to carry the state of the failed save. A null here would mean that the
      // farm was created empty and the player's state was lost.
      EXPECT_EQ(create->files[0].bytes, R"({"SaveData":"trees:2"})");
    }
  }
}

}  // namespace
}  // namespace Plimora::Network
