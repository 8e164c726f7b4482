/*
 * Drives the AI image operations against a scripted backend and checks the path, the posted fields
 * and the yielded value of each. The JSON constants serve twice, inside the scripted reply and as
 * the expected result, so a reply must come through unchanged. AIImageRows collects these
 * expectations with the call to make, and the shared fixture runs the rows through its situations.
 * A separate test covers replies that have a result but lack the list inside it.
 */
#include <gtest/gtest.h>

#include "plimora/backend/EndpointTableTesting.h"

namespace Plimora::Network {
namespace {

using Json = Engine::JsonValue;

// One element is enough to show that the list is unwrapped: the reply wraps kMoods beside
// totalItemCount, and the row expects kMoods alone.
const Json kMoods =
    Json::array({{{"aiImageMoodSeqNo", 1}, {"aiImageMoodName", "따뜻한"}, {"aiImageMoodEnglishName", "warm"}}});
const Json kThemes = Json::array({{{"aiImageThemeSeqNo", 4}, {"aiImageThemeName", "바다"}}});
const Json kImages = Json::array({{{"aiImageSeqNo", 9}, {"aiImageFilePath", "ai/sea.png"}}});
const Json kSync = {
    {"reqUuid", "req-1"}, {"status", "done"}, {"image", {{"data", "iVBORw0K"}, {"prompt", "노을 바다"}}}};
// Both images carry the uuid gen-1 and differ by imageIndex, which is text here ("0", "1"),
// whereas the client methods take the index as an integer.
const Json kGenerated = Json::array({{{"uuid", "gen-1"}, {"imageFilePath", "ai/gen-1-0.png"}, {"imageIndex", "0"}},
                                     {{"uuid", "gen-1"}, {"imageFilePath", "ai/gen-1-1.png"}, {"imageIndex", "1"}}});
// Copies kGenerated while it is being initialised, so kGenerated has to stay defined above it.
const Json kSyncList = {{"prompt", "노을 바다"}, {"uuid", "gen-1"}, {"imageList", kGenerated}};

// A row holds a label, the path, the callback kind, the scripted result, the expected form fields,
// the expected value, the behaviour without a result and the call itself. The generation rows add
// Refusal::LogToCallback at the end, matching what those methods pass. Labels may differ from the
// path, which lets GetAiImageSyncV2 appear twice, once per flag value and with and without
// prompts.
std::vector<EndpointRow> AIImageRows() {
  return {
      {"GetAiImageMoodList",
       "Glimmet/GetAiImageMoodList",
       ErrorKind::Action,
       {{"totalItemCount", 1}, {"aiImageMoodList", kMoods}},
       {},
       {},
       kMoods,
       WithoutResult::Throws,
       [](RowContext c) { return Yielding(c.client.GetAiImageMoodList(c.errors.Action())); }},
      {"GetAiImageThemeList",
       "Glimmet/GetAiImageThemeList",
       ErrorKind::Action,
       {{"totalItemCount", 1}, {"aiImageThemeList", kThemes}},
       {{"aiImageMoodSeqNo", "1"}},
       {},
       kThemes,
       WithoutResult::Throws,
       [](RowContext c) { return Yielding(c.client.GetAiImageThemeList(1, c.errors.Action())); }},
      {"GetAiImageList",
       "Glimmet/GetAiImageList",
       ErrorKind::Action,
       {{"totalItemCount", 1}, {"aiImageList", kImages}},
       {{"aiImageMoodSeqNo", "1"}, {"aiImageThemeSeqNo", "4"}},
       {},
       kImages,
       WithoutResult::Throws,
       [](RowContext c) { return Yielding(c.client.GetAiImageList(1, 4, c.errors.Action())); }},
      {"GetAiImageSync",
       "Glimmet/GetAiImageSync",
       ErrorKind::Exception,
       kSync,
       {{"prompts", "노을 바다"}},
       {},
       kSync,
       WithoutResult::Nothing,
       [](RowContext c) { return Yielding(c.client.GetAiImageSync("노을 바다", c.errors.Exception())); },
       Refusal::LogToCallback},
      {"GetAiImageSyncV2 saved",
       "Glimmet/GetAiImageSyncV2",
       ErrorKind::Exception,
       kSyncList,
       {{"prompts", "노을 바다"}, {"fileSave", "True"}},
       {},
       kSyncList,
       WithoutResult::Nothing,
       [](RowContext c) { return Yielding(c.client.GetAiImageSyncV2("노을 바다", true, c.errors.Exception())); },
       Refusal::LogToCallback},
      {"GetAiImageSyncV2 without prompts, not saved",
       "Glimmet/GetAiImageSyncV2",
       ErrorKind::Exception,
       kSyncList,
       {{"fileSave", "False"}},
       {},
       kSyncList,
       WithoutResult::Nothing,
       [](RowContext c) { return Yielding(c.client.GetAiImageSyncV2(std::nullopt, false, c.errors.Exception())); },
       Refusal::LogToCallback},
      {"GetAiImageSyncV2Regen",
       "Glimmet/GetAiImageSyncV2Regen",
       ErrorKind::Exception,
       kSyncList,
       {{"aiImageUuid", "gen-1"}},
       {},
       kGenerated,
       WithoutResult::Throws,
       [](RowContext c) { return Yielding(c.client.GetAiImageSyncV2Regen("gen-1", c.errors.Exception())); },
       Refusal::LogToCallback},
      {"SetAiImageReport",
       "Glimmet/SetAiImageReport",
       ErrorKind::Action,
       nullptr,
       {{"aiImageUuid", "gen-1"}, {"reportTypeCode", "6908"}, {"imageIdx", "1"}},
       {},
       true,
       WithoutResult::True,
       [](RowContext c) {
         // The enum value must arrive as the text 6908 and the index 1 as "1", in the field order
         // listed above.
         return Yielding(c.client.SetAiImageReport("gen-1", 1, AIImageReportAPI::etc, c.errors.Action()));
       }},
      {"SetSelectedAiImage",
       "Glimmet/SetSelectedAiImage",
       ErrorKind::Action,
       nullptr,
       {{"aiImageUuid", "gen-1"}, {"imageIdx", "0"}},
       {},
       true,
       WithoutResult::True,
       [](RowContext c) { return Yielding(c.client.SetSelectedAiImage("gen-1", 0, c.errors.Action())); }},
  };
}

class MiboNetworkManagerAIImageTest : public EndpointTableTest {};

TEST_F(MiboNetworkManagerAIImageTest, EveryOperationInEverySituation) { RunEverySituation(AIImageRows()); }

TEST_F(MiboNetworkManagerAIImageTest, AResultWithoutItsListYieldsNothing) {
  // The same reply suits all three paths: it has a result object with totalItemCount and uuid, but
  // neither of the list members those operations read.
  for (const char* path : {"Glimmet/GetAiImageThemeList", "Glimmet/GetAiImageList", "Glimmet/GetAiImageSyncV2Regen"})
    backend.Script(path, Reply::Envelope(200, "ok", Json{{"totalItemCount", 0}, {"uuid", "gen-1"}}));
  // Tests the optional itself, so a present but empty vector would fail. This differs from the
  // rows above, which mark the list operations WithoutResult::Throws for a reply that has no
  // result whatsoever.
  EXPECT_FALSE(Await(Client().GetAiImageThemeList(1)));
  EXPECT_FALSE(Await(Client().GetAiImageList(1, 4)));
  EXPECT_FALSE(Await(Client().GetAiImageSyncV2Regen("gen-1")));
}

}  // namespace
}  // namespace Plimora::Network
