/*
 * Builds a tree of volume groups from a list of paths and turns named parameters into group
 * volumes. Create checks the definition as it builds and gives up at the first bad entry. Later
 * changes go through Find and Apply, which store the value and pass it to the bound group. Gain is
 * worked out on demand from the stored decibels, so a change to a parent reaches its descendants
 * without an update pass.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

#include "engine/core/Log.h"

namespace Engine {

// Every 20 dB is a factor of ten: -20 gives 0.1, -6 about 0.501. At -80 the formula would give
// 0.0001, so the cut is what makes silence an exact zero.
float DecibelsToGain(float db) { return db <= -80.0f ? 0.0f : std::pow(10.0f, db / 20.0f); }

float AudioMixerGroup::Gain() const {
  float gain = DecibelsToGain(volumeDb_);
  // Factors multiply up the tree: -20 dB under a -6 dB parent gives 0.1 x 0.501 = 0.0501, and one
  // silent ancestor makes the result zero.
  for (const AudioMixerGroup* g = parent_.get(); g; g = g->parent_.get()) gain *= DecibelsToGain(g->volumeDb_);
  return gain;
}

namespace {

std::shared_ptr<AudioMixerGroup> ByPath(const std::vector<std::shared_ptr<AudioMixerGroup>>& groups,
                                        std::string_view path) {
  for (const auto& g : groups)
    if (g->path() == path) return g;
  return nullptr;
}

std::shared_ptr<AudioMixer> Refuse(const std::string& mixer, const std::string& why) {
  Debug::LogError("AudioMixer.Create '" + mixer + "': " + why);
  return nullptr;
}

}  // namespace

std::shared_ptr<AudioMixer> AudioMixer::Create(const Definition& definition) {
  std::shared_ptr<AudioMixer> mixer(new AudioMixer(definition.name));
  for (const std::string& path : definition.groups) {
    if (path.empty() || ByPath(mixer->groups_, path)) return Refuse(definition.name, "group '" + path + "' repeats");
    const auto slash = path.rfind('/');
    std::shared_ptr<AudioMixerGroup> parent;
    if (slash != std::string::npos) {
      // Only groups added so far are searched, which is why a parent must be listed first:
      // "Master/BGM/Jingle" looks up "Master/BGM".
      parent = ByPath(mixer->groups_, std::string_view(path).substr(0, slash));
      if (!parent) return Refuse(definition.name, "group '" + path + "' comes before its parent");
    }
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    auto group = std::make_shared<AudioMixerGroup>(name, path, std::move(parent));
    // Stored as a weak reference: the mixer already holds its groups strongly, and a strong link
    // back would keep both alive forever.
    group->mixer_ = mixer;
    mixer->groups_.push_back(std::move(group));
  }
  for (const Parameter& p : definition.parameters) {
    std::shared_ptr<AudioMixerGroup> group;
    if (!p.group.empty() && !(group = ByPath(mixer->groups_, p.group)))
      return Refuse(definition.name, "parameter '" + p.name + "' names no group");
    mixer->exposed_.push_back({p, group, p.defaultValue});
    // The default takes effect here, so a bound group has its volume before the first SetFloat.
    // With no group, Apply just stores the value.
    mixer->Apply(mixer->exposed_.back(), p.defaultValue);
  }
  return mixer;
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
  std::vector<std::shared_ptr<AudioMixerGroup>> out;
  for (const auto& g : groups_) {
    const std::string& path = g->path();
    if (subPath.empty() || path == subPath) {
      out.push_back(g);
      continue;
    }
    const std::size_t n = subPath.size();
    // The character before the match must be a slash, so "BGM" finds "Master/BGM" but not
    // "Master/XBGM". The size test comes first to keep that index in range.
    if (path.size() > n && path.compare(path.size() - n, n, subPath) == 0 && path[path.size() - n - 1] == '/')
      out.push_back(g);
  }
  return out;
}

AudioMixer::Exposed* AudioMixer::Find(std::string_view name) {
  for (auto& e : exposed_)
    if (e.parameter.name == name) return &e;
  return nullptr;
}

void AudioMixer::Apply(Exposed& e, float value) {
  e.value = value;
  if (e.group) e.group->SetVolumeDb(value);
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
  Exposed* e = Find(name);
  if (e) Apply(*e, value);
  return e != nullptr;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
  const Exposed* e = const_cast<AudioMixer*>(this)->Find(name);
  // An unknown name leaves the caller's value untouched.
  if (e) value = e->value;
  return e != nullptr;
}

bool AudioMixer::ClearFloat(std::string_view name) {
  Exposed* e = Find(name);
  if (e) Apply(*e, e->parameter.defaultValue);
  return e != nullptr;
}

}  // namespace Engine
