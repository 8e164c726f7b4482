// AudioMixerGroup: one bus of an AudioMixer ("Master", "Master/BGM"): sources routed to it are
// scaled by its volume and by the volumes of the groups above it. Made and owned by its mixer (held
// by std::shared_ptr, sources share it). Main thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace Engine {

class AudioMixer;

class AudioMixerGroup : public Object {
 public:
  AudioMixerGroup(std::string name, std::string path, std::shared_ptr<AudioMixerGroup> parent)
      : Object(std::move(name)), path_(std::move(path)), parent_(std::move(parent)) {}

  // The mixer it belongs to; null once the mixer is gone.
  std::shared_ptr<AudioMixer> audioMixer() const { return mixer_.lock(); }
  // The full path from the mixer's top group, e.g. "Master/BGM".
  const std::string& path() const { return path_; }
  const std::shared_ptr<AudioMixerGroup>& parent() const { return parent_; }

  // In decibels; -80 and below is silence.
  float volumeDb() const { return volumeDb_; }
  void SetVolumeDb(float db) { volumeDb_ = db; }
  // The linear factor of this group and every group above it.
  float Gain() const;

 private:
  friend class AudioMixer;
  std::weak_ptr<AudioMixer> mixer_;
  std::string path_;
  std::shared_ptr<AudioMixerGroup> parent_;
  float volumeDb_ = 0;
};

// Decibels to a linear factor, with -80 dB and below as silence.
float DecibelsToGain(float db);

}  // namespace Engine
