/*
 * Checks decoding against a WAV file built byte by byte, then encoding by a round trip through
 * each format, and last the refusal of bytes that hold no sound. The hand-made file keeps the
 * decoder's test independent of the encoder.
 */
#include "engine/audio/AudioCodec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace Engine {
namespace {

void Put32(Bytes& b, std::uint32_t v) {
  // Lowest byte first, as WAV stores numbers: 0x01020304 becomes 04 03 02 01.
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void Put16(Bytes& b, std::uint16_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}

// A 16-bit PCM WAV file, written byte by byte as the format lays it out.
Bytes Wav(int channels, int rate, const std::vector<std::int16_t>& samples) {
  Bytes b;
  const auto data = static_cast<std::uint32_t>(samples.size() * 2);
  b.insert(b.end(), {'R', 'I', 'F', 'F'});
  // The size of all that follows this field: 36 more header bytes and the samples.
  Put32(b, 36 + data);
  b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  // The length of the format fields that follow, up to the "data" tag.
  Put32(b, 16);
  Put16(b, 1);  // PCM
  Put16(b, static_cast<std::uint16_t>(channels));
  Put32(b, static_cast<std::uint32_t>(rate));
  // Bytes per second, 32000 for 8 kHz stereo; the next field is bytes per frame, 4 for stereo.
  Put32(b, static_cast<std::uint32_t>(rate * channels * 2));
  Put16(b, static_cast<std::uint16_t>(channels * 2));
  Put16(b, 16);
  b.insert(b.end(), {'d', 'a', 't', 'a'});
  Put32(b, data);
  for (std::int16_t s : samples) Put16(b, static_cast<std::uint16_t>(s));
  return b;
}

TEST(AudioCodec, DecodesAHandWrittenWavExactly) {
  // Takes in both ends of the 16-bit range, so wrong scaling or a lost sign would show.
  const std::vector<std::int16_t> pcm = {0, 16384, -16384, 32767, -32768, 8192};
  auto clip = AudioCodec::Decode(Wav(2, 8000, pcm), "Click");
  ASSERT_TRUE(clip.ok()) << clip.status().ToString();
  const AudioClip& c = **clip;
  EXPECT_EQ(c.name(), "Click");
  EXPECT_EQ(c.channels(), 2);
  EXPECT_EQ(c.frequency(), 8000);
  EXPECT_EQ(c.samples(), 3);
  EXPECT_FLOAT_EQ(c.length(), 3.0f / 8000);
  std::vector<float> expected;
  // Dividing by 2^15 is exact in a float, which is why the samples can be compared for equality.
  // -32768 becomes -1 and 32767 stays just below 1.
  for (std::int16_t s : pcm) expected.push_back(s / 32768.0f);
  EXPECT_EQ(c.data(), expected);
}

// Compressed formats are lossy: the round trip keeps the layout, the length and the tone's loudness.
TEST(AudioCodec, CompressedRoundTripKeepsLayoutLengthAndLoudness) {
  auto tone = AudioClip::Create("tone", 11025, 1, 22050);
  std::vector<float> sine(11025);
  // Half a second of a 440 Hz sine at half of full scale.
  for (std::size_t i = 0; i < sine.size(); ++i) sine[i] = 0.5f * std::sin(2 * 3.14159265 * 440 * i / 22050.0);
  tone->SetData(sine, 0);
  for (AudioFileFormat format : {AudioFileFormat::Wav, AudioFileFormat::Ogg, AudioFileFormat::Mp3}) {
    SCOPED_TRACE(static_cast<int>(format));
    Result<Bytes> file = AudioCodec::Encode(*tone, format);
    ASSERT_TRUE(file.ok()) << file.status().ToString();
    auto back = AudioCodec::Decode(*file, "back");
    ASSERT_TRUE(back.ok()) << back.status().ToString();
    EXPECT_EQ((*back)->channels(), 1);
    EXPECT_EQ((*back)->frequency(), 22050);
    // Leaves room for about 1300 samples of padding, which compressed formats may add.
    EXPECT_NEAR((*back)->length(), 0.5f, 0.06f);
    double energy = 0;
    for (float s : (*back)->data()) energy += double(s) * s;
    const double rms = std::sqrt(energy / (*back)->data().size());
    // A sine's RMS is its peak divided by the square root of 2, here about 0.354.
    EXPECT_NEAR(rms, 0.5 / std::sqrt(2.0), 0.04);
  }
}

TEST(AudioCodec, RefusesWhatIsNoSound) {
  Bytes wav = Wav(1, 8000, {1, 2, 3, 4});
  Bytes badFormat = wav;
  // The low byte of the format tag: 12 bytes of RIFF header, 4 of "fmt " and 4 of length come
  // before it. The cut file below ends just ahead of this byte.
  badFormat[20] = 0x77;  // a format tag nobody knows
  // A complete header that announces zero bytes of samples.
  Bytes noData = Wav(1, 8000, {});
  const struct {
    const char* name;
    Bytes bytes;
  } cases[] = {
      {"empty", {}},
      {"text", Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}},
      {"header cut short", Bytes(wav.begin(), wav.begin() + 20)},
      {"unknown format tag", badFormat},
      {"no samples", noData},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto clip = AudioCodec::Decode(c.bytes, "x");
    ASSERT_FALSE(clip.ok());
    // The cases fail at different points of Decode, yet a caller sees the same code for each.
    EXPECT_EQ(clip.status().code(), StatusCode::Malformed) << clip.status().ToString();
  }
}

}  // namespace
}  // namespace Engine
