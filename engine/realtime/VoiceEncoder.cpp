/*
 * Wraps the Opus encoder and decoder handles, each created in a constructor and released in the
 * destructor. If creation fails the handle stays null, and Encode then returns an empty packet and
 * Decode returns false.
 */
#include "engine/realtime/VoiceEncoder.h"

#include <opus.h>

#include "engine/core/Log.h"

namespace Engine {

VoiceEncoder::VoiceEncoder(int bitrate) {
  int error = 0;
  encoder_ = opus_encoder_create(kVoiceSampleRate, 1, OPUS_APPLICATION_VOIP, &error);
  if (error != OPUS_OK) {
    Debug::LogError(std::string("VoiceEncoder: ") + opus_strerror(error));
    encoder_ = nullptr;
    return;
  }
  opus_encoder_ctl(encoder_, OPUS_SET_BITRATE(bitrate));
}

VoiceEncoder::~VoiceEncoder() {
  if (encoder_) opus_encoder_destroy(encoder_);
}

std::vector<uint8_t> VoiceEncoder::Encode(const int16_t* frame) {
  if (!encoder_) return {};
  // 1275 bytes is the largest size of a single Opus frame; the vector is cut to the n bytes
  // written.
  std::vector<uint8_t> packet(1275);
  int n = opus_encode(encoder_, frame, kVoiceFrameSamples, packet.data(), static_cast<opus_int32>(packet.size()));
  if (n < 0) return {};
  packet.resize(static_cast<std::size_t>(n));
  return packet;
}

VoiceDecoder::VoiceDecoder() {
  int error = 0;
  decoder_ = opus_decoder_create(kVoiceSampleRate, 1, &error);
  if (error != OPUS_OK) decoder_ = nullptr;
}

VoiceDecoder::~VoiceDecoder() {
  if (decoder_) opus_decoder_destroy(decoder_);
}

bool VoiceDecoder::Decode(const std::vector<uint8_t>& packet, std::vector<int16_t>& out) {
  if (!decoder_ || packet.empty()) return false;
  // 120 ms is the longest frame an Opus packet can carry.
  int16_t pcm[kVoiceSampleRate / 1000 * 120];
  // The capacity is in samples: 48 * 120 = 5760. A 20 ms packet yields 960, and only those are
  // appended; on an error out is unchanged.
  int n = opus_decode(decoder_, packet.data(), static_cast<opus_int32>(packet.size()), pcm,
                      static_cast<int>(std::size(pcm)), 0);
  if (n < 0) return false;
  out.insert(out.end(), pcm, pcm + n);
  return true;
}

}  // namespace Engine
