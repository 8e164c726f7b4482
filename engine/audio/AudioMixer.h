// AudioMixer: a tree of mixer groups and the float parameters it exposes by name. A parameter may be
// bound to a group's volume in decibels, so that SetFloat("BGMVolume", -10) turns the music down.
// An asset held by std::shared_ptr; its groups are shared with the sources routed to them. Main
// thread only.
//
//   auto mixer = Engine::AudioMixer::Create({"Main", {"Master", "Master/BGM", "Master/FX"},
//                                            {{"BGMVolume", "Master/BGM", 0}}});
//   source->SetOutputAudioMixerGroup(mixer->FindMatchingGroups("BGM").front());
//   mixer->SetFloat("BGMVolume", -6);
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Object.h"

namespace Engine {

class AudioMixer : public Object, public std::enable_shared_from_this<AudioMixer> {
 public:
  struct Parameter {
    std::string name;
    // The path of the group whose volume (dB) the parameter sets; empty for a free value.
    std::string group;
    float defaultValue = 0;
  };
  struct Definition {
    std::string name;
    // Paths, each group after its parent: "Master", "Master/BGM".
    std::vector<std::string> groups;
    std::vector<Parameter> parameters;
  };

  // Null (with an error) when a group's parent is missing, a path repeats or a parameter names a
  // group that is not there.
  static std::shared_ptr<AudioMixer> Create(const Definition& definition);

  const std::vector<std::shared_ptr<AudioMixerGroup>>& groups() const { return groups_; }
  // The groups whose path ends with subPath (compared by whole names: "BGM" finds "Master/BGM"),
  // or every group for an empty subPath.
  std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view subPath) const;

  // False when no parameter of that name is exposed.
  bool SetFloat(std::string_view name, float value);
  bool GetFloat(std::string_view name, float& value) const;
  // Back to the parameter's default.
  bool ClearFloat(std::string_view name);

 private:
  struct Exposed {
    Parameter parameter;
    std::shared_ptr<AudioMixerGroup> group;
    float value;
  };
  explicit AudioMixer(std::string name) : Object(std::move(name)) {}
  Exposed* Find(std::string_view name);
  void Apply(Exposed& e, float value);

  std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
  std::vector<Exposed> exposed_;
};

}  // namespace Engine
