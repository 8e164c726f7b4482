/*
 * Keeps three comma-separated tables as string literals and registers each under its MappingTable
 * name, with a factory that wraps the text's bytes in a new TextAsset. The tables depend on one
 * another: a pair such as Food/eat in the verb table repeats the row "eat,Food" of the category
 * table, so a renamed animation must change in all three.
 */
#include "plimora/photo/emoji/GlimmetTables.h"

#include <memory>
#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "plimora/photo/emoji/MappingTable.h"

namespace Plimora {
namespace {

// noun, asset numbers, animations, the asset of each animation, placement per asset number.
constexpr std::string_view kIntObjAnimListText = R"(공기밥,"0,1","eat,hold","0,1","Hand_R,Hand_L-Hand_R"
꽃다발,"0","give,smell","0,0","Hand_R/Hand_L"
케이크,"0,1","eat,give","1,0","Hand_L-Hand_R,Hand_R"
커피,"0","drink","0","Hand_R"
공,"0","throw,kick","0,0","Hand_R"
우산,"0","hold","0","Hand_R"
선물,"0","give","0","Hand_L-Hand_R"
모자,"0","wear","0","Head"
)";

constexpr std::string_view kIntAnimCatMapText = R"(eat,Food
hold,Object
give,Gesture
smell,Gesture
drink,Food
throw,Sport
kick,Sport
wear,Object
)";

// verb tag, animations that suit it.
constexpr std::string_view kRecVerbText = R"(AVATAR_VERB_EAT,"Food/eat,Food/drink"
AVATAR_VERB_PLAY,"Sport/throw,Sport/kick"
AVATAR_VERB_GIVE,"Gesture/give"
)";

void RegisterGlimmetTable(std::string_view name, std::string_view text) {
  // The lambda captures two views, not the characters, so the text must outlive the registration;
  // the table literals have static storage.
  Engine::Resources::RegisterAsset(std::string(name), [name, text] {
    return std::make_shared<Engine::TextAsset>(std::string(name), Engine::Bytes(text.begin(), text.end()));
  });
}

}  // namespace

void GlimmetTables::Register() {
  RegisterGlimmetTable(MappingTable::kIntObjAnimList, kIntObjAnimListText);
  RegisterGlimmetTable(MappingTable::kIntAnimCatMap, kIntAnimCatMapText);
  RegisterGlimmetTable(MappingTable::kRecVerb, kRecVerbText);
}

}  // namespace Plimora
