// VideoPlayer's outputs: the picture into its texture, a render texture or a material property,
// and the sound into the output streams of its tracks.
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/math/Color32.h"
#include "engine/video/VideoPlayback.h"
#include "engine/video/VideoPlayer.h"

namespace Engine {

// The worker's picture becomes the player's state in a fixed order: time and index, texture_, the
// render mode's target, then frameReady. WriteRenderTexture reads picture_ and not the argument,
// so picture_ must already hold this picture.
void VideoPlayer::Show(const DecodedPicture& picture) {
  shownTime_ = picture.time;
  double t = picture.time - lapStart_;
  // When looping, the next pass's first picture arrives while lapStart_ still marks the old pass.
  // With a duration of 0.5 s, a picture at 0.5 s becomes t = 0 and frame 0, not frame 15 at 30
  // fps. The 1e-6 absorbs rounding.
  if (info_.duration > 0 && t >= info_.duration - 1e-6) t -= info_.duration;
  frame_ = info_.frameRate > 0 ? std::llround(t * info_.frameRate) : frame_ + 1;
  if (!texture_ || texture_->width() != info_.width || texture_->height() != info_.height) {
    texture_ = std::make_shared<Texture2D>(info_.width, info_.height, TextureFormat::RGBA32, false);
    texture_->SetName(name() + " (picture)");
  }
  texture_->LoadRawTextureData(picture.rgba);
  texture_->Apply(false);
  if (s_.renderMode == VideoRenderMode::RenderTexture && s_.targetTexture) WriteRenderTexture();
  if (s_.renderMode == VideoRenderMode::MaterialOverride && s_.targetRenderer) {
    // These are the shared materials, so other renderers using them show the picture too. The
    // texture is set again for each picture because a change of size replaces texture_.
    for (const auto& material : s_.targetRenderer->sharedMaterials()) {
      if (material && material->HasProperty(s_.targetProperty)) material->SetTexture(s_.targetProperty, texture_);
    }
  }
  // Raised last, so listeners already see the new frame(), texture() and target.
  frameReady.Invoke(this);
}

// Stretches the picture over the target, nearest pixel, in runs of one colour.
void VideoPlayer::WriteRenderTexture() {
  RenderTexture& target = *s_.targetTexture;
  PixelBuffer& pixels = target.pixels();
  const int tw = pixels.width(), th = pixels.height();
  const int sw = info_.width, sh = info_.height;
  const auto* rgba = picture_.rgba.data();
  for (int y = 0; y < th; ++y) {
    // The product is taken in 64 bits before dividing: 16 source rows on 64 target rows give row
    // 63 * 16 / 64 = 15, the last one.
    const std::uint8_t* row = rgba + std::size_t(std::int64_t(y) * sh / th) * sw * 4;
    int runStart = 0;
    Color32 run;
    // The extra step at x == tw flushes the last run. For colours A A B B, x = 2 fills 0 to 2 with
    // A and x = 4 fills 2 to 4 with B.
    for (int x = 0; x <= tw; ++x) {
      Color32 c;
      if (x < tw) {
        const std::uint8_t* p = row + std::size_t(std::int64_t(x) * sw / tw) * 4;
        c = Color32(p[0], p[1], p[2], p[3]);
        if (x > 0 && c == run) continue;
      }
      if (x > 0) pixels.Fill(runStart, y, x, y + 1, run);
      runStart = x;
      run = c;
    }
  }
}

// Streams are made in every output mode, and the index in streams_ is the track number that
// FeedAudio and CloseAudio rely on.
void VideoPlayer::OpenAudio() {
  CloseAudio();
  const int tracks = std::min(s_.controlledTracks, info_.audioTracks);
  for (int i = 0; i < tracks; ++i) {
    auto stream = std::make_shared<AudioStream>();
    stream->mute = Track(i).mute;
    stream->volume = Track(i).volume;
    streams_.push_back(stream);
    if (s_.audioMode == VideoAudioOutputMode::Direct) {
      AudioSystem::AddDirect(stream);
    } else if (s_.audioMode == VideoAudioOutputMode::AudioSource && Track(i).target) {
      Track(i).target->SetStream(stream);
    }
  }
}

void VideoPlayer::CloseAudio() {
  for (std::size_t i = 0; i < streams_.size(); ++i) {
    AudioSystem::RemoveDirect(streams_[i].get());
    AudioSource* target = Track(int(i)).target.get();
    // A source that has since been given another stream keeps it.
    if (target && target->stream() == streams_[i]) target->SetStream(nullptr);
  }
  streams_.clear();
}

// Hands each track the sound up to the clock; tracks switched off or without a live source drop it.
void VideoPlayer::FeedAudio() {
  for (int i = 0; i < int(streams_.size()); ++i) {
    audioScratch_.clear();
    // Taken before the checks below, so a track that is switched off still uses up its sound and
    // does not play it late when switched on again.
    playback_->TakeAudio(i, clock_, audioScratch_);
    const TrackSettings& track = Track(i);
    if (!track.enabled || audioScratch_.empty()) continue;
    if (s_.audioMode == VideoAudioOutputMode::AudioSource) {
      AudioSource* target = track.target.get();
      if (!target || !target->isActiveAndEnabled()) continue;
      // The target may have been set or changed after OpenAudio, so the stream is attached here as
      // well.
      if (target->stream() != streams_[i]) target->SetStream(streams_[i]);
    }
    streams_[i]->Append(audioScratch_);
  }
}

}  // namespace Engine
