#include "engine/net/BodyDecoder.h"

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/render/Texture2D.h"

namespace Engine {
namespace {

bool StartsWith(const Bytes& bytes, std::string_view prefix, std::size_t at = 0) {
  return bytes.size() >= at + prefix.size() && AsText(bytes).substr(at, prefix.size()) == prefix;
}

bool HoldsFormat(const Bytes& bytes, AudioFileFormat format) {
  switch (format) {
    case AudioFileFormat::Wav:
      return (StartsWith(bytes, "RIFF") || StartsWith(bytes, "RF64")) && StartsWith(bytes, "WAVE", 8);
    case AudioFileFormat::Ogg:
      return StartsWith(bytes, "OggS");
    case AudioFileFormat::Mp3:
      // An ID3 tag, or straight away an MPEG frame's sync bits.
      return StartsWith(bytes, "ID3") || (bytes.size() >= 2 && bytes[0] == 0xFF && (bytes[1] & 0xE0) == 0xE0);
  }
  return false;
}

std::string_view FormatName(AudioFileFormat format) {
  switch (format) {
    case AudioFileFormat::Wav:
      return "WAV";
    case AudioFileFormat::Ogg:
      return "Ogg Vorbis";
    case AudioFileFormat::Mp3:
      return "MPEG";
  }
  return "?";
}

void Refuse(WebResponse& response, std::string error) {
  response.result = WebRequestResult::DataProcessingError;
  response.error = std::move(error);
}

}  // namespace

void BodyDecoder::DecodeTexture(WebResponse& response, bool nonReadable) {
  auto texture = std::make_shared<Texture2D>(2, 2);
  if (!texture->LoadImage(response.body, nonReadable)) {
    Refuse(response, "The reply is no PNG or JPEG image");
    return;
  }
  response.texture = std::move(texture);
}

void BodyDecoder::DecodeAudioClip(WebResponse& response, AudioFileFormat format, std::string name) {
  if (!HoldsFormat(response.body, format)) {
    Refuse(response, "The reply is no " + std::string(FormatName(format)) + " audio");
    return;
  }
  auto clip = AudioCodec::Decode(response.body, std::move(name));
  if (!clip) {
    Refuse(response, "The reply's audio does not decode: " + clip.status().ToString());
    return;
  }
  response.audioClip = std::move(*clip);
}

}  // namespace Engine
