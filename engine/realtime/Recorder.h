// Recorder: the voice client's microphone recorder. While recording it reads 20 ms frames from its
// MicrophoneSource at the pace of the clock, detects voice by the frames' level, and, while transmitting
// and voice is detected, encodes them with Opus for the room. Owned by VoiceClient; main thread.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "engine/realtime/MicrophoneSource.h"
#include "engine/realtime/VoiceEncoder.h"

namespace Engine {

class Recorder {
 public:
  using Clock = std::chrono::steady_clock;
  using PacketSink = std::function<void(std::vector<uint8_t>)>;

  void SetSource(std::shared_ptr<MicrophoneSource> source) { source_ = std::move(source); }
  const std::shared_ptr<MicrophoneSource>& Source() const { return source_; }

  bool RecordingEnabled() const { return recording_; }
  void SetRecordingEnabled(bool on);
  bool TransmitEnabled() const { return transmit_; }
  void SetTransmitEnabled(bool on) { transmit_ = on; }
  bool VoiceDetection() const { return voiceDetection_; }
  void SetVoiceDetection(bool on) { voiceDetection_ = on; }

  // Voice was heard within the hold time (always true without voice detection).
  bool VoiceDetected() const;
  // Sending voice at this moment.
  bool IsCurrentlyTransmitting() const { return transmittingNow_; }

  // Reads the frames due by now; packets go to sink while sending is possible (canSend).
  void Service(Clock::time_point now, bool canSend, const PacketSink& sink);

 private:
  static constexpr int kHoldFrames = 10;  // voice counts as present 200 ms past its last loud frame
  bool Loud(const std::vector<int16_t>& frame) const;

  std::shared_ptr<MicrophoneSource> source_;
  std::unique_ptr<VoiceEncoder> encoder_;
  bool recording_ = false;
  bool transmit_ = false;
  bool voiceDetection_ = true;
  bool transmittingNow_ = false;
  int quietFrames_ = kHoldFrames + 1;
  Clock::time_point next_;
  std::vector<int16_t> frame_ = std::vector<int16_t>(kVoiceFrameSamples);
};

}  // namespace Engine
