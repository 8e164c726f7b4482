/*
 * Runs texture and audio requests against a scripted backend and checks the decoded objects as
 * well as the kind of failure. Test files are encoded on the spot with the engine's own encoders,
 * so the expected sizes and colours are known here. Each test first takes the path that succeeds,
 * then a table of replies that must end in an error and leave no decoded object behind.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioCodec.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestTesting.h"
#include "engine/render/Texture2D.h"

namespace Engine {
namespace {

// Different width and height and two different colours in opposite corners make swapped axes, a
// flipped image or swapped red and blue show up in the checks.
std::string Png() {
  Texture2D image(3, 2);
  image.SetPixel(0, 0, Color(1, 0, 0, 1));
  image.SetPixel(2, 1, Color(0, 0, 1, 1));
  auto png = image.EncodeToPNG();
  return {png.begin(), png.end()};
}

// Encodes a tenth of a second of mono sound, 4410 samples at 44100 Hz. A failed encoding is
// recorded by the EXPECT and gives an empty string, so the error value is never dereferenced.
std::string Encoded(AudioFileFormat format) {
  auto clip = AudioClip::Create("tone", 4410, 1, 44100);
  std::vector<float> samples(4410);
  // A square wave of 50 samples up and 50 down, so it repeats every 100 samples, which is 441 Hz.
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = (i % 100) < 50 ? 0.5f : -0.5f;
  clip->SetData(samples, 0);
  auto bytes = AudioCodec::Encode(*clip, format);
  EXPECT_TRUE(bytes.ok()) << bytes.status().ToString();
  return bytes.ok() ? std::string(AsText(*bytes)) : std::string();
}

TEST_F(WebRequestTest, GetTextureDecodesTheImage) {
  backend.Script("files/photo.png", Reply::Raw(Png(), "image/png"));
  backend.Script("files/page.png", Reply::NotJson());
  // Decoding is skipped for a reply that is not ok, so the 404 must stay a ProtocolError and not
  // turn into a DataProcessingError.
  backend.Script("files/gone.png", Reply::Raw("not found", "text/plain", 404));

  auto photo = WebRequest::GetTexture(Url("files/photo.png"));
  const WebResponse& ok = Run(photo);
  ASSERT_EQ(ok.result, WebRequestResult::Success) << ok.error;
  ASSERT_TRUE(ok.texture);
  EXPECT_EQ(ok.texture->width(), 3);
  EXPECT_EQ(ok.texture->height(), 2);
  EXPECT_EQ(ok.texture->GetPixel(0, 0), Color(1, 0, 0, 1));
  EXPECT_EQ(ok.texture->GetPixel(2, 1), Color(0, 0, 1, 1));

  struct Case {
    const char* path;
    WebRequestResult result;
  } failures[] = {{"files/page.png", WebRequestResult::DataProcessingError},
                  {"files/gone.png", WebRequestResult::ProtocolError}};
  for (const Case& c : failures) {
    SCOPED_TRACE(c.path);
    auto request = WebRequest::GetTexture(Url(c.path));
    const WebResponse& r = Run(request);
    EXPECT_EQ(r.result, c.result);
    EXPECT_FALSE(r.error.empty());
    EXPECT_FALSE(r.texture);
  }
}

TEST_F(WebRequestTest, GetAudioClipDecodesOnlyTheAskedFormat) {
  backend.Script("files/answer.wav", Reply::Raw(Encoded(AudioFileFormat::Wav), "audio/wav"));
  backend.Script("files/music.mp3", Reply::Raw(Encoded(AudioFileFormat::Mp3), "audio/mpeg"));
  // The explicit length of 16 is needed because the text holds NUL bytes: without it the string
  // would end after the fifth byte.
  backend.Script("files/broken.wav", Reply::Raw(std::string("RIFF\x10\0\0\0WAVEjunk", 16), "audio/wav"));

  // The query is there to show that it does not end up in the clip's name, checked below as
  // "answer".
  auto wav = WebRequest::GetAudioClip(Url("files/answer.wav?v=1"), AudioFileFormat::Wav);
  const WebResponse& ok = Run(wav);
  ASSERT_EQ(ok.result, WebRequestResult::Success) << ok.error;
  ASSERT_TRUE(ok.audioClip);
  EXPECT_EQ(ok.audioClip->name(), "answer");
  EXPECT_EQ(ok.audioClip->samples(), 4410);
  EXPECT_EQ(ok.audioClip->channels(), 1);
  EXPECT_EQ(ok.audioClip->frequency(), 44100);

  auto mp3 = WebRequest::GetAudioClip(Url("files/music.mp3"), AudioFileFormat::Mp3);
  // Must be an ASSERT, because the next line dereferences the clip. Only the frequency is compared
  // for MP3, not the sample count.
  ASSERT_EQ(Run(mp3).result, WebRequestResult::Success) << mp3.response().error;
  EXPECT_EQ(mp3.response().audioClip->frequency(), 44100);

  // Two intact files asked for in the wrong format, one each way, then the right format with a
  // damaged file. The asked format decides, not the address's extension or the reply's content
  // type.
  struct Case {
    const char* path;
    AudioFileFormat asked;
  } failures[] = {{"files/answer.wav", AudioFileFormat::Mp3},
                  {"files/music.mp3", AudioFileFormat::Wav},
                  {"files/broken.wav", AudioFileFormat::Wav}};
  for (const Case& c : failures) {
    SCOPED_TRACE(c.path);
    auto request = WebRequest::GetAudioClip(Url(c.path), c.asked);
    const WebResponse& r = Run(request);
    EXPECT_EQ(r.result, WebRequestResult::DataProcessingError);
    EXPECT_FALSE(r.error.empty());
    EXPECT_FALSE(r.audioClip);
  }
}

}  // namespace
}  // namespace Engine
