/*
 * Builds the table from chat hints to animation clips and looks hints up in it. Register gives
 * Resources a factory that builds the pet's animator controller, finds each hint's states in its
 * first layer and stores their motions, so the table follows the states the model really has.
 */
#include "plimora/companions/PetAnimationClipObject.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>

#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/assets/Resources.h"
#include "plimora/companions/Pet.h"

namespace Plimora {
namespace {

struct HintClips {
  const char* hint;
  std::initializer_list<const char*> states;
};

// The hints the AI NPC service gives and the pet model's states that act them out.
constexpr HintClips kHints[] = {
    {"friendly", {"friendly"}}, {"happy", {"roll", "shake"}}, {"sit", {"sit"}},
    {"roll", {"roll"}},         {"shake", {"shake"}},         {"listening", {"Listening_01"}},
    {"talking", {"Talking_01"}},
};

// The lambda takes unsigned char because std::tolower is undefined for negative values, which
// non-ASCII bytes can be in a plain char.
std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

}  // namespace

// Lowers the entry's name but not hint, so "Happy" finds nothing where "happy" matches. The
// pointer aims into the list and can dangle once the list changes.
const PetAnimationClipInfo* PetAnimationClipObject::FindLast(std::string_view hint) const {
  for (auto it = petAnimationClipList.rbegin(); it != petAnimationClipList.rend(); ++it)
    if (Lower(it->name) == hint) return &*it;
  return nullptr;
}

void PetAnimationClipObject::Register() {
  Engine::Resources::RegisterAsset(kPath, [] {
    auto table = std::make_shared<PetAnimationClipObject>();
    table->SetName("PetAnimationClipObject");
    const std::shared_ptr<Engine::RuntimeAnimatorController> controller = Pet::BuildAnimatorController();
    const Engine::AnimatorControllerLayer& base = controller->layers().front();
    for (const HintClips& entry : kHints) {
      PetAnimationClipInfo info{entry.hint, {}};
      // A state the controller lacks is skipped without notice, so an entry can end up with fewer
      // clips, or none.
      for (const char* state : entry.states)
        if (const int index = base.FindState(state); index >= 0)
          info.clip.push_back(base.states[static_cast<std::size_t>(index)].motion);
      table->petAnimationClipList.push_back(std::move(info));
    }
    return table;
  });
}

}  // namespace Plimora
