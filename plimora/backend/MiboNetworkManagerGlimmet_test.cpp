/*
 * Runs the six Glimmet operations of the network client against scripted replies. GlimmetRows ties
 * an operation's path, the reply it gets and the form it must send to a lambda that makes the call
 * and to the JSON expected back, and the fixture's RunEverySituation works through those rows. A
 * second test scripts one composition and reads the typed record itself, where text turns into
 * numbers and single axes into vectors. The JSON constants stand on both sides of their rows, as
 * reply and as expectation, so editing one changes both.
 */
#include <gtest/gtest.h>

#include "plimora/backend/EndpointTableTesting.h"

namespace Plimora::Network {
namespace {

using Json = Engine::JsonValue;

// The inner pair of braces makes the array's one element an object. Its sequence number is a JSON
// number, while kPages and kResources give theirs as text, so the rows cover both forms.
const Json kTemplates = Json::array({{{"glimmetTemplateSortNo", 1},
                                      {"glimmetTemplateSeqNo", 3},
                                      {"glimmetTemplateTypeCode", 9402},
                                      {"glimmetTemplateAnimationAosFilePath", "t/3.aos"}}});
// Position has only an X, scale only a Y, and there is no music part: the composition test below
// depends on these gaps.
const Json kComposition = {
    {"message", "안녕"},
    {"feelCode", "5701"},
    {"glimmetInfo",
     {{"backgroundInfo", {{"resourceSeqNo", "11"}, {"resourceGroupCode", "5604"}, {"resourceAosFilePath", "bg.aos"}}},
      {"avatarInfo", {{"avatarPositionX", 0.5}, {"avatarScaleY", 2.0}}}}}};
const Json kResources = Json::array({{{"typeCode", 5701},
                                      {"glimmetResourceSeqNo", "21"},
                                      {"glimmetResourceName", "하트"},
                                      {"glimmetResourceTargetObjectCode", "5802"}}});
const Json kPages = Json::array({{{"glimmetTemplateSeqNo", "8"}, {"glimmetTemplateName", "생일"}}});

// Methods that yield a bare list are marked WithoutResult::Throws, those that yield one record
// WithoutResult::Nothing, and a new row must state which holds for its method. For the lists, the
// reply is an object around the array and the expectation is the array alone, so the total count
// of 1 beside kTemplates is not expected back.
std::vector<EndpointRow> GlimmetRows() {
  return {
      {"GetGlimmetTemplateList",
       "Communication/GetGlimmetTemplateList",
       ErrorKind::Action,
       {{"glimmetTemplateTotalCount", 1}, {"glimmetTemplateList", kTemplates}},
       {},
       {},
       kTemplates,
       WithoutResult::Throws,
       [](RowContext c) { return Yielding(c.client.GetGlimmetTemplateList(c.errors.Action())); }},
      {"CreateGlimmet",
       "Glimmet/CreateGlimmet",
       ErrorKind::Action,
       kComposition,
       {{"glimmetContents", "안녕 반가워"}, {"requestTypeCode", "5901"}},
       {},
       kComposition,
       WithoutResult::Nothing,
       [](RowContext c) {
         // MiboPhoto must leave as requestTypeCode 5901.
         return Yielding(c.client.CreateGlimmet("안녕 반가워", GlimmetRequestTypeCode::MiboPhoto, c.errors.Action()));
       }},
      {"GetGlimmetResource",
       "Glimmet/GetGlimmetResource",
       ErrorKind::Action,
       {{"glimmetResourceGroupCode", "5602"}, {"glimmetResourceList", kResources}},
       {{"glimmetGroupCode", "5602"}, {"glimmetTypeCode", "5701"}},
       {},
       kResources,
       WithoutResult::Throws,
       [](RowContext c) {
         // Object must leave as glimmetGroupCode 5602 and Happy as glimmetTypeCode 5701.
         return Yielding(
             c.client.GetGlimmetResource(GlimmetGroupCode::Object, GlimmetTypeCode::Happy, c.errors.Action()));
       }},
      {"GetGlimmetTemplateListByPage",
       "Glimmet/GetGlimmetTemplateListByPage",
       ErrorKind::Action,
       {{"glimmetTemplateList", kPages}},
       {{"requestTypeCode", "5903"}, {"pageNo", "2"}, {"itemCountPage", "20"}},
       {},
       kPages,
       WithoutResult::Throws,
       [](RowContext c) {
         return Yielding(
             c.client.GetGlimmetTemplateListByPage(GlimmetRequestTypeCode::MiboMotion, 2, 20, c.errors.Action()));
       }},
      {"GetGlimmetTemplate",
       "Glimmet/GetGlimmetTemplate",
       ErrorKind::Action,
       kComposition,
       {{"glimmetTemplateSeqNo", "8"}},
       {},
       kComposition,
       WithoutResult::Nothing,
       [](RowContext c) { return Yielding(c.client.GetGlimmetTemplate(8, c.errors.Action())); }},
      {"GetAiImageGlimmetBasicSet",
       "Glimmet/GetAiImageGlimmetBasicSet",
       ErrorKind::Action,
       kComposition,
       {},
       {},
       kComposition,
       WithoutResult::Nothing,
       [](RowContext c) { return Yielding(c.client.GetAiImageGlimmetBasicSet(c.errors.Action())); }},
  };
}

class MiboNetworkManagerGlimmetTest : public EndpointTableTest {};

TEST_F(MiboNetworkManagerGlimmetTest, EveryOperationInEverySituation) { RunEverySituation(GlimmetRows()); }

TEST_F(MiboNetworkManagerGlimmetTest, TheCompositionsPartsReadIntoTheirGroups) {
  backend.Script("Glimmet/GetGlimmetTemplate", Reply::Envelope(200, "ok", kComposition));
  std::optional<MiboPhotoData> data = Await(Client().GetGlimmetTemplate(8));
  ASSERT_TRUE(data);
  EXPECT_EQ(data->feelCodeInt(), 5701);
  std::optional<GlimmetItemInfo> background = data->glimmetInfo.GetInfo(GlimmetGroupCode::Background);
  ASSERT_TRUE(background);
  EXPECT_EQ(background->resourceSeqNoInt(), 11);
  EXPECT_EQ(background->downloadPath(), "bg.aos");
  EXPECT_FALSE(data->glimmetInfo.GetInfo(GlimmetGroupCode::Music)) << "an unused part stays absent";
  ASSERT_TRUE(data->glimmetInfo.avatarInfo);
  // Axes missing from the reply read as zero, for the scale as well: X 0.5 alone gives (0.5, 0, 0)
  // and Y 2.0 alone gives (0, 2, 0). Both numbers are exact in a float, so plain equality works.
  EXPECT_EQ(data->glimmetInfo.avatarInfo->avatarPosition(), Engine::Vector3(0.5f, 0, 0));
  EXPECT_EQ(data->glimmetInfo.avatarInfo->avatarScale(), Engine::Vector3(0, 2, 0));
}

}  // namespace
}  // namespace Plimora::Network
