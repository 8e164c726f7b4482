/*
 * Checks how a letter cell words the age of a letter and where it cuts a long comment, using bare
 * cells without any scene.
 */
#include "plimora/social/LetterCell.h"

#include <gtest/gtest.h>

#include <ctime>

namespace Plimora {
namespace {

// The local "yyyy-MM-ddTHH:mm:ss" of a time point.
std::string LocalLetterTime(std::chrono::system_clock::time_point at) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(at);
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
  return text;
}

TEST(LetterCell, TheSendTimeReadsAsHowLongAgoItWas) {
  using std::chrono::hours, std::chrono::minutes, std::chrono::seconds;
  // Letter times hold whole seconds, so now is floored to make each span exact.
  const auto now = std::chrono::floor<seconds>(std::chrono::system_clock::now());
  struct Case {
    std::chrono::seconds ago;
    const char* reads;
  };
  // Cases sit on both sides of the limits: 23 hours 59 minutes is 1439 minutes and 1439 / 60 gives
  // 23, while 24 hours moves on to days.
  const Case cases[] = {
      {seconds(-90), "지금"},  // ahead of the device clock
      {seconds(59), "지금"},
      {minutes(1), "1분전"},
      {minutes(59), "59분전"},
      {minutes(60), "1시간전"},
      {hours(23) + minutes(59), "23시간전"},
      {hours(24), "1일전"},
      {hours(24 * 6 + 23), "6일전"},
      {hours(24 * 7), "오래 전"},
  };
  // The cell has no template parts, and a letter without a sender number counts as sent, so
  // InitCell starts no picture download.
  LetterCell cell;
  for (const Case& c : cases) {
    Network::Messageinfo letter;
    letter.messageSendDatetime = LocalLetterTime(now - c.ago);
    SCOPED_TRACE(letter.messageSendDatetime);
    cell.InitCell(letter);
    EXPECT_EQ(cell.ReceivedTime(now), c.reads);
  }
  Network::Messageinfo fraction;
  fraction.messageSendDatetime = LocalLetterTime(now - minutes(5)) + ".123";
  cell.InitCell(fraction);
  EXPECT_EQ(cell.ReceivedTime(now), "5분전") << "a fraction of a second is read past";
}

TEST(LetterCell, ACommentLongerThan25CharactersIsCutThere) {
  const std::string exactly(25, 'a');
  EXPECT_EQ(LetterCell::CutComment(exactly), exactly);
  EXPECT_EQ(LetterCell::CutComment(exactly + "b"), exactly + "...");
  // Characters, not bytes: 26 Korean syllables keep 25 of them whole.
  std::string korean;
  for (int i = 0; i < 26; ++i) korean += "가";
  // Each syllable takes three bytes in UTF-8, so 75 of the 78 bytes remain.
  EXPECT_EQ(LetterCell::CutComment(korean), korean.substr(0, 25 * 3) + "...");
  EXPECT_EQ(LetterCell::CutComment(""), "");
}

}  // namespace
}  // namespace Plimora
