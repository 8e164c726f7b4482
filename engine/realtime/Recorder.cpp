#include "engine/realtime/Recorder.h"

#include <cmath>

namespace Engine {
namespace {

constexpr auto kFrame = std::chrono::milliseconds(20);
// The level above which a frame counts as voice: about -40 dB of full scale.
constexpr double kVoiceLevel = 0.01 * 32767;

}  // namespace

void Recorder::SetRecordingEnabled(bool on) {
  if (on == recording_) return;
  recording_ = on;
  transmittingNow_ = false;
  quietFrames_ = kHoldFrames + 1;
  if (on) {
    next_ = Clock::now();
    if (!encoder_) encoder_ = std::make_unique<VoiceEncoder>();
  }
}

bool Recorder::VoiceDetected() const { return !voiceDetection_ || quietFrames_ <= kHoldFrames; }

bool Recorder::Loud(const std::vector<int16_t>& frame) const {
  double sum = 0;
  for (int16_t s : frame) sum += double(s) * s;
  return std::sqrt(sum / frame.size()) > kVoiceLevel;
}

void Recorder::Service(Clock::time_point now, bool canSend, const PacketSink& sink) {
  if (!recording_ || !source_) {
    transmittingNow_ = false;
    return;
  }
  // After a long stall, drop the backlog rather than send a burst of old audio.
  if (now - next_ > 10 * kFrame) next_ = now - kFrame;
  bool sentAny = false;
  while (next_ <= now) {
    next_ += kFrame;
    source_->Read(frame_.data(), frame_.size());
    quietFrames_ = Loud(frame_) ? 0 : quietFrames_ + 1;
    if (!transmit_ || !canSend || !VoiceDetected()) continue;
    std::vector<uint8_t> packet = encoder_->Encode(frame_.data());
    if (packet.empty()) continue;
    sink(std::move(packet));
    sentAny = true;
  }
  if (sentAny) transmittingNow_ = true;
  if (!transmit_ || !canSend || !VoiceDetected()) transmittingNow_ = false;
}

}  // namespace Engine
