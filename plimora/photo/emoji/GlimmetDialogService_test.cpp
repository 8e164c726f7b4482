/*
 * Pins the exact query string, the entity message read from well-formed and broken answers, and
 * the emotion of each label, by calling the static functions directly with fixed input.
 */
#include "plimora/photo/emoji/GlimmetDialogService.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace Plimora {
namespace {

TEST(GlimmetDialogServiceTest, TheQueryCarriesTheTextOnOneLineAndTheIdsInTheServicesOrder) {
  // The line feed after 밥 and the blanks all arrive as %20, and the "&" of the text as %26, so it
  // can't start a new field.
  EXPECT_EQ(GlimmetDialogService::Query("밥\n먹자 & 가자", "abcd1234-ab12-abc123-ab12", "A1234567"),
            "reqmsg=%EB%B0%A5%20%EB%A8%B9%EC%9E%90%20%26%20%EA%B0%80%EC%9E%90&event=&status=&context=&adult_yn="
            "&spellType=&id=abcd1234-ab12-abc123-ab12&devId=abcd1234-ab12-abc123-ab12&ru_id=&appID=A1234567"
            "&MC_VER=&APP_VER=&svc_param=&s2sAddInfo&uinfo=");
}

TEST(GlimmetDialogServiceTest, ReadsTheEntityMessageOfTheFirstServiceId) {
  // In the first row the first serviceId is nested deeper than the second, so the search must
  // follow document order and not prefer the outer level.
  const struct {
    const char* name;
    std::string_view body;
    bool ok;
    std::string message;
  } cases[] = {
      {"with entities",
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?><r><a><serviceId>{NE-AVATAR_VERB_EAT:먹다}</serviceId></a>"
       "<serviceId>{second}</serviceId></r>",
       true, "{NE-AVATAR_VERB_EAT:먹다}"},
      {"without serviceId", "<r><status>ok</status></r>", true, "{"},
      {"not XML", "{\"error\":\"busy\"}", false, ""},
      {"cut short", "<r><serviceId>{a:b}", false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::Result<std::string> message = GlimmetDialogService::EntityMessage(c.body);
    ASSERT_EQ(message.ok(), c.ok);
    // Failing rows have no message to read; their empty string is never compared.
    if (c.ok) {
      EXPECT_EQ(*message, c.message);
    }
  }
}

TEST(GlimmetDialogServiceTest, TranslatesTheEmotionLabels) {
  // Must exist before the loop to catch its logs. The error looked for at the end comes from the
  // "None" row; "disgust" and the empty label just warn.
  Engine::LogCapture capture;
  const struct {
    std::string_view label, emotion;
  } cases[] = {{"joy", "Happy"},   {"sadness", "Sad"}, {"anger", "Angry"}, {"surprise", "Surprise"},
               {"fear", "Fear"},   {"neutral", "Idle"}, {"None", "Idle"},  {"disgust", "Idle"}, {"", "Idle"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(GlimmetDialogService::EmotionOf(c.label), c.emotion);
  }
  EXPECT_TRUE(capture.Contains(Engine::LogType::Error, "감정서버 리턴 값 에러: Idle"));
}

}  // namespace
}  // namespace Plimora
