// VoiceEncoder and VoiceDecoder: Opus for voice, 48 kHz mono in frames of 20 ms (960 samples). Each
// object is owned by one recorder or one remote speaker; the thread that owns it.
#pragma once

#include <cstdint>
#include <vector>

struct OpusEncoder;
struct OpusDecoder;

namespace Engine {

constexpr int kVoiceSampleRate = 48000;
constexpr int kVoiceFrameSamples = 960;

class VoiceEncoder {
 public:
  explicit VoiceEncoder(int bitrate = 24000);
  ~VoiceEncoder();
  VoiceEncoder(const VoiceEncoder&) = delete;
  VoiceEncoder& operator=(const VoiceEncoder&) = delete;

  bool Ok() const { return encoder_ != nullptr; }
  // One frame of kVoiceFrameSamples samples into one packet; empty on failure.
  std::vector<uint8_t> Encode(const int16_t* frame);

 private:
  OpusEncoder* encoder_ = nullptr;
};

class VoiceDecoder {
 public:
  VoiceDecoder();
  ~VoiceDecoder();
  VoiceDecoder(const VoiceDecoder&) = delete;
  VoiceDecoder& operator=(const VoiceDecoder&) = delete;

  // Appends the decoded samples to out; false for a packet Opus refuses.
  bool Decode(const std::vector<uint8_t>& packet, std::vector<int16_t>& out);

 private:
  OpusDecoder* decoder_ = nullptr;
};

}  // namespace Engine
