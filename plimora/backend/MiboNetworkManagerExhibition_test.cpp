#include <gtest/gtest.h>

#include "plimora/backend/EndpointTableTesting.h"

namespace Plimora::Network {
namespace {

using Json = Engine::JsonValue;

const Json kExhibits = Json::array(
    {{{"exhibitionMediaAssetSortNo", 2},
      {"exhibitionRoomMediaAsset",
       {{"assetSeqNo", 31},
        {"assetName", "poster"},
        {"asssetFileSize", "2048"},
        {"assetFilePath", "https://files.example.com/31.png"},
        {"assetVersionNo", 2},
        {"assetHashContent", 77},
        {"assetTypeCode", 791}}}},
     {{"exhibitionMediaAssetSortNo", 1}, {"exhibitionRoomMediaAsset", {{"assetSeqNo", 30}, {"assetTypeCode", 792}}}}});
const Json kBoards = Json::array({{{"exhibitionRoomBoardSeqNo", 4},
                                   {"exhibitionRoomThreadSeqNo", 40},
                                   {"exhibitionRoomThreadStartDatetime", "2026-12-01T00:00:00"},
                                   {"exhibitionRoomThreadEndDatetime", "2026-12-31T00:00:00"}}});
const Json kRoom = {{"exhibitionRoomSeqNo", 3},
                    {"exhibitionRoomName", "Tivra"},
                    {"exhibitionRoomTypeCode", 1},
                    {"exhibitionRoomMediaAssetTotalCount", 2},
                    {"exhibitionRoomMediaAssetList", kExhibits},
                    {"exhibitionRoomBoardList", kBoards}};

// Both ask the same question and keep one list of the answer, in the server's order.
std::vector<EndpointRow> ExhibitionRows() {
  return {
      {"GetExhibitionRoom",
       "ExhibitionRoom/GetExhibitionRoom",
       ErrorKind::Action,
       kRoom,
       {{"exhibitionRoomSeqNo", "3"}},
       {},
       kExhibits,
       WithoutResult::Throws,
       [](RowContext c) { return Yielding(c.client.GetExhibitionRoom(ExhibitionType::Tivra, c.errors.Action())); }},
      {"GetExhibitionRoomBoardList",
       "ExhibitionRoom/GetExhibitionRoom",
       ErrorKind::Action,
       kRoom,
       {{"exhibitionRoomSeqNo", "3"}},
       {},
       kBoards,
       WithoutResult::Throws,
       [](RowContext c) {
         return Yielding(c.client.GetExhibitionRoomBoardList(ExhibitionType::Tivra, c.errors.Action()));
       }},
  };
}

class ExhibitionOperationsTest : public EndpointTableTest {};

TEST_F(ExhibitionOperationsTest, BothOperationsSendTheRoomsNumberAndYieldTheirListOrFailSoftly) {
  RunEverySituation(ExhibitionRows());
}

TEST_F(ExhibitionOperationsTest, AnExhibitWhoseHashIsNoNumberMakesTheWholeReplyUnreadable) {
  Json room = kRoom;
  room["exhibitionRoomMediaAssetList"][0]["exhibitionRoomMediaAsset"]["assetHashContent"] = "77a";
  backend.Script("ExhibitionRoom/GetExhibitionRoom", Reply::Envelope(200, "ok", room));
  int calledBack = 0;
  EXPECT_FALSE(Await(Client().GetExhibitionRoom(ExhibitionType::Tivra, [&] { ++calledBack; })));
  EXPECT_EQ(calledBack, 1);
}

TEST(ExhibitionRecordsTest, TheRoomsNumberNotItsTypeCodeNamesItsExhibition) {
  const std::pair<std::int32_t, ExhibitionType> cases[] = {{3, ExhibitionType::Tivra},
                                                           {6, ExhibitionType::NQPLAZA},
                                                           {9, ExhibitionType::NonType},
                                                           {0, ExhibitionType::NonType}};
  for (const auto& [seqNo, type] : cases) {
    SCOPED_TRACE(seqNo);
    ExhibitionRoom room;
    room.exhibitionRoomSeqNo = seqNo;
    room.exhibitionRoomTypeCode = 1;
    EXPECT_EQ(room.exhibitionType(), type);
  }
  ExhibitionRoomDetail detail;
  detail.assetTypeCode = 795;
  EXPECT_EQ(static_cast<std::int32_t>(detail.AssetTypeCode()), 795) << "taken as stored";
}

}  // namespace
}  // namespace Plimora::Network
