/*
 * Checks that Load() names the file at fault and the kind of fault, that the default font covers
 * Korean and Latin, and that ResetForTests() switches fonts off. The first two tests need one of
 * the font pairs Default() looks for and otherwise fail with DefaultProblem().
 */
#include "engine/text/Font.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/text/FontImpl.h"
#include "engine/text/TextSettings.h"

namespace Engine {
namespace {

TEST(FontTest, FilesThatAreNoFontAreRefusedWithTheirReason) {
  // Named by the process: test runs side by side must not remove each other's file.
  const std::filesystem::path junk =
      std::filesystem::temp_directory_path() / ("font_test_junk_" + std::to_string(::getpid()) + ".ttf");
  std::ofstream(junk) << "not a font at all";
  ASSERT_NE(Font::Default(), nullptr) << Font::DefaultProblem();
  // A file known to load fills the other half of each pair, so only the bad file can cause the
  // refusal. The last case gets past regular and shows that bold is checked as well.
  const std::string good = Font::Default()->files().regular;
  struct Case {
    std::string regular, bold;
    StatusCode code;
    std::string named;  // the file the message names
  } cases[] = {
      {"/nonexistent/Regular.ttf", good, StatusCode::NotFound, "/nonexistent/Regular.ttf"},
      {junk.string(), good, StatusCode::Malformed, junk.string()},
      {good, "/nonexistent/Bold.ttf", StatusCode::NotFound, "/nonexistent/Bold.ttf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.regular + " / " + c.bold);
    auto font = Font::Load({c.regular, c.bold});
    ASSERT_FALSE(font.ok());
    EXPECT_EQ(font.status().code(), c.code);
    EXPECT_NE(font.status().message().find(c.named), std::string::npos) << font.status().message();
  }
  std::filesystem::remove(junk);
}

TEST(FontTest, TheInstalledFontHasKoreanAndLatinInBothFaces) {
  const auto& font = Font::Default();
  ASSERT_NE(font, nullptr) << Font::DefaultProblem();
  for (bool bold : {false, true}) {
    SCOPED_TRACE(bold);
    // Index 0 is the missing-glyph entry. The two Korean characters are the first and last of
    // Unicode's precomposed syllables.
    for (char32_t c : {U'가', U'힣', U'A', U'z'}) EXPECT_NE(FT_Get_Char_Index(font->impl().face(bold).ft, c), 0u);
    // At size 20 the em is 20, so the ascent must be more than half of it.
    EXPECT_GT(font->Ascent(20, bold), 10);
    EXPECT_GT(font->LineHeight(20, bold), font->Ascent(20, bold));
  }
  EXPECT_NE(font->files().regular, font->files().bold);
}

TEST(FontTest, AnEngineResetTurnsTheFontOff) {
  // Turned on first, so that the null font after the reset is a real change.
  TextSettings::SetUseFont(true);
  const auto generation = TextSettings::generation();
  EXPECT_EQ(TextSettings::ActiveFont(), Font::Default().get());
  ResetForTests();
  EXPECT_FALSE(TextSettings::useFont());
  EXPECT_EQ(TextSettings::ActiveFont(), nullptr);
  // The generation must move as well, so that anyone holding the old number can tell the settings
  // changed.
  EXPECT_NE(TextSettings::generation(), generation);
}

}  // namespace
}  // namespace Engine
