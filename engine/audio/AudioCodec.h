// AudioCodec: WAV, OGG (Vorbis) and MP3 files to and from AudioClips, through libsndfile, in memory.
// A file from outside that does not decode is a Status, never a half-made clip. Stateless; any
// thread (the clips it makes belong to the caller).
//
//   Engine::Result<std::shared_ptr<Engine::AudioClip>> clip = Engine::AudioCodec::Decode(bytes, "Click");
//   if (!clip) Engine::Debug::LogWarning("[Sound] " + clip.status().ToString());
//   Engine::Result<Engine::Bytes> wav = Engine::AudioCodec::Encode(**clip, Engine::AudioFileFormat::Wav);
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/base/Bytes.h"
#include "engine/base/Result.h"

namespace Engine {

// Wav is 16-bit PCM; Ogg is Vorbis at a quality of 0.5; Mp3 is MPEG layer III.
enum class AudioFileFormat { Wav, Ogg, Mp3 };

class AudioCodec {
 public:
  // The format is taken from the bytes, not from a file name.
  static Result<std::shared_ptr<AudioClip>> Decode(ByteSpan bytes, std::string name);
  static Result<Bytes> Encode(const AudioClip& clip, AudioFileFormat format);
};

}  // namespace Engine
