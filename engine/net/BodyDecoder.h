// BodyDecoder: turns the body of a successful image or audio download into a Texture2D or an
// AudioClip. A body that does not decode into the asked form makes the response a
// DataProcessingError. Stateless; main thread (engine objects are made here).
#pragma once

#include <string>

#include "engine/audio/AudioCodec.h"
#include "engine/net/WebResponse.h"

namespace Engine {

class BodyDecoder {
 public:
  static void DecodeTexture(WebResponse& response, bool nonReadable);
  // The bytes must hold the asked format (taken from their signature, not from any header).
  static void DecodeAudioClip(WebResponse& response, AudioFileFormat format, std::string name);
};

}  // namespace Engine
