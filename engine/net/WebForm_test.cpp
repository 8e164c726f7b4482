/*
 * Checks both form encoders against literal expected output, and the labels given to file parts
 * against a table of cases. The forms are built through the public methods alone, with no network
 * involved. Names and values hold separators, quotes, line breaks and Korean text, so that a
 * change in escaping shows up as a string difference.
 */
#include "engine/net/WebForm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

namespace Engine {
namespace {

// Gives 8 signature bytes followed by extra filler bytes of value 7, so Png(0) is the bare
// signature and Png(1) the shortest content taken for a PNG.
Bytes Png(std::size_t extra) {
  const std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes b(sizeof signature + extra, 7);
  std::copy(std::begin(signature), std::end(signature), b.begin());
  return b;
}

TEST(WebFormTest, UrlEncodesTextFieldsInTheOrderAdded) {
  WebForm form;
  form.AddField("userSeqNo", "42");
  // Each Korean syllable is three bytes in UTF-8 and so becomes three escapes, while the space
  // becomes "+".
  form.AddField("nickname", "홍 길동");
  form.AddField("memo", "a&b=c+d%");
  form.AddField("empty", "");
  form.AddField("a b", "x");
  EXPECT_FALSE(form.HasFiles());
  EXPECT_EQ(form.UrlEncoded(), "userSeqNo=42&nickname=%ED%99%8D+%EA%B8%B8%EB%8F%99&memo=a%26b%3Dc%2Bd%25&empty=&a+b=x");
}

TEST(WebFormTest, FilePartsWithoutNameOrTypeAreLabelledByTheirContent) {
  struct Case {
    Bytes data;
    const char* fileName;
    const char* contentType;
    const char* expectedName;
    const char* expectedType;
  } cases[] = {
      {Png(1), "", "", "galleryFile.png", "image/png"},
      {Png(0), "", "", "galleryFile.dat", "application/octet-stream"},  // the signature alone is no PNG
      {Bytes{'{', '}'}, "", "", "galleryFile.dat", "application/octet-stream"},
      {Bytes{}, "", "", "galleryFile.dat", "application/octet-stream"},
      {Png(1), "usertown.town", "application/json", "usertown.town", "application/json"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expectedName);
    WebForm form;
    form.AddBinaryData("galleryFile", c.data, c.fileName, c.contentType);
    // An ASSERT rather than an EXPECT, because the checks below index the first part.
    ASSERT_EQ(form.parts().size(), 1u);
    EXPECT_TRUE(form.HasFiles());
    EXPECT_EQ(form.parts()[0].fileName, c.expectedName);
    EXPECT_EQ(form.parts()[0].contentType, c.expectedType);
  }
}

TEST(WebFormTest, MultipartKeepsOrderAndCannotBeSplitByNames) {
  WebForm form;
  form.AddField("first", "1");
  // Unescaped, this file name would close its quotes and add a header line of its own.
  form.AddBinaryData("file", Bytes{'x', 'y'}, "a\"b\r\nX-Injected: 1.txt", "text/plain");
  form.AddField("last", "홍길동");
  // The bytes are a temporary that ends with this statement, so the text is copied into a string
  // that outlives it.
  std::string body(AsText(form.Multipart("BOUND")));
  EXPECT_EQ(body,
            "--BOUND\r\nContent-Disposition: form-data; name=\"first\"\r\nContent-Type: text/plain; "
            "charset=utf-8\r\n\r\n1\r\n"
            "--BOUND\r\nContent-Disposition: form-data; name=\"file\"; filename=\"a%22b%0D%0AX-Injected: 1.txt\"\r\n"
            "Content-Type: text/plain\r\n\r\nxy\r\n"
            "--BOUND\r\nContent-Disposition: form-data; name=\"last\"\r\nContent-Type: text/plain; "
            "charset=utf-8\r\n\r\n홍길동\r\n"
            "--BOUND--\r\n");
  // The same form through the other encoder leaves out the file part, without a stray "&" in its
  // place.
  EXPECT_EQ(form.UrlEncoded(), "first=1&last=%ED%99%8D%EA%B8%B8%EB%8F%99");
}

}  // namespace
}  // namespace Engine
