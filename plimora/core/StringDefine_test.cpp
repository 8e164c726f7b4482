/*
 * Pins a selection of the fixed Korean texts to their exact bytes, so an edit that changes a line
 * break, space or tag fails here. One test sends a question text through TextFormat to show that
 * text and place name join into a whole sentence. The nickname list is checked by size, by
 * position and for one entry that must occur once.
 */
#include "plimora/core/StringDefine.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "plimora/core/TextFormat.h"

namespace Plimora {
namespace {

TEST(StringDefine, TextsKeepTheirLineBreaksSpacesAndTagsByteForByte) {
  struct Case {
    std::string_view constant;
    std::string_view bytes;
  };
  // The first case spells its text as UTF-8 escapes and the rest as plain characters, but both are
  // compared as bytes. In SERVER_TROUBLE the spaces on both sides of the line feed count too.
  const Case cases[] = {
      {StringDefine::SURPRISE_MISSION_POPUP_MSG,
       "\xEC\x83\x88\xEB\xA1\x9C\xEC\x9A\xB4 \xEB\xAF\xB8\xEC\x85\x98\xEC\x9D\xB4 "
       "\xEB\x8F\x84\xEC\xB0\xA9\xED\x96\x88\xEC\x8A\xB5\xEB\x8B\x88\xEB\x8B\xA4.\n"},
      {StringDefine::SERVER_TROUBLE, "서버 문제로 인해 실패하였습니다. \n 다시 시도해 주세요"},
      {StringDefine::VERSION_UPDATE_FORMAT, "Wendle 앱을 최신버전으로 업데이트하세요\n(최신버전: {0})"},
      {StringDefine::ADVERTISEMENT_REWARD_MCOIN, "무료 W코인 받기 성공!\n<color=#5d65ff><b>{0} W코인</b></color> 지급"},
      {StringDefine::ROADEDUCATION_MOVE_TO_TEACHER_CONTENT,
       "교실에 참여 중인 전체 사용자들을\n현재 위치로 강제 이동시키겠습니까?"},
      {StringDefine::APPLICATION_QUIT_CONFIRMMESSAGE, "Wendle를 종료하시겠습니까?"},
      {StringDefine::BTN_NOW_CONNECT, "바로 이동 {0}"},
      {StringDefine::BTN_CONFIRM, "확인"},
      {StringDefine::BTN_CANCEL, "취소"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.bytes));
    EXPECT_EQ(c.constant, c.bytes);
  }
  EXPECT_TRUE(StringDefine::SURPRISE_MISSION_POPUP_MSG.ends_with('\n'));
}

TEST(StringDefine, MoveQuestionPutsThePlaceInFront) {
  EXPECT_EQ(TextFormat::Format(StringDefine::CHECK_MOVE_FORMAT, {StringDefine::DOWNTOWN}),
            "W 타운(으)로 이동하시겠습니까?");
}

TEST(StringDefine, RandomNicknamesInTheirOrder) {
  // A wrong size ends the test here, because index 7 below would be out of range in a shorter
  // list.
  ASSERT_EQ(StringDefine::RANDOM_NICKNAMES.size(), 11u);
  EXPECT_EQ(StringDefine::RANDOM_NICKNAMES.front(), "그건내덕");
  EXPECT_EQ(StringDefine::RANDOM_NICKNAMES[7], "상자");  // the one the secret mode never gives
  EXPECT_EQ(StringDefine::RANDOM_NICKNAMES.back(), "이중토끼");
  EXPECT_EQ(std::count(StringDefine::RANDOM_NICKNAMES.begin(), StringDefine::RANDOM_NICKNAMES.end(), "상자"), 1);
}

}  // namespace
}  // namespace Plimora
