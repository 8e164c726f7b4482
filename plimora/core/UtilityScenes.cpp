// The fixed scene and place tables of Utility.
#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/SceneManager.h"
#include "plimora/backend/SpaceCode.h"
#include "plimora/core/Utility.h"

namespace Plimora {
namespace {

using Network::SpaceCode;

// Compared with the active scene's name exactly, case included, so a renamed scene has to be
// renamed here too.
constexpr std::array<std::string_view, 6> kNeedPetLoadScenes = {
    "MiboHome", "MiboTown", "DownTown", "RoadEducationTown", "HarlinEducationTown", "HarlinPromotionTown"};
// Holds the names of the list above without "MiboHome" and "DownTown". The lists are separate, so
// a scene added to one isn't added to the other.
constexpr std::array<std::string_view, 4> kNeedCheckInWaterScenes = {"MiboTown", "RoadEducationTown",
                                                                     "HarlinEducationTown", "HarlinPromotionTown"};

// Keyed by the indoor template's exact name.
constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kSpaceCodes = {{
    {"NQPlaza", SpaceCode::NQPlaza},
    {"PressCenter", SpaceCode::EventHall},
    {"KidsLand", SpaceCode::KidsLand},
    {"RozezoDaviDuva", SpaceCode::MiboFarm},
    {"Beanhall", SpaceCode::MiboBeans},
    {"MiboShop", SpaceCode::MiboShop1F},
    {"M_Photo_In", SpaceCode::MiboPhoto},
    {"HomeInteriorShop", SpaceCode::MiboInterior},
    {"TownTemplateShop", SpaceCode::MiboGarden},
    {"ESG_1F", SpaceCode::ESG1F},
}};

// A scene needs no entry here: GetSceneKRName gives back "HarlinEducationTown" unchanged, for
// instance.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kKoreanNames = {{
    {"MediaRoom_Base", "TV룸"},
    {"MiboHome", "웬들홈"},
    {"MiboTown", "MY 타운"},
    {"DownTown", "W 타운"},
    {"RoadEducationTown", "교육타운"},
}};

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& list, std::string_view name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

// A linear search in which the first match wins. The result views the table's own text, which
// lives as long as the program, so it stays valid after the key is gone.
template <std::size_t N>
std::optional<std::string_view> Lookup(const std::array<std::pair<std::string_view, std::string_view>, N>& table,
                                       std::string_view key) {
  for (const auto& [name, value] : table)
    if (name == key) return value;
  return std::nullopt;
}

// Callers hand this temporary string to Contains as a view, which holds for the length of that
// call but must not be stored.
std::string ActiveSceneName() { return Engine::SceneManager::GetActiveScene().name(); }

}  // namespace

// The order matters: a name's place here plus _miboTownSceneIndex is its build id, and the two
// lookups below rely on this in both directions. "MiboTown" is at place 0 and "DownTown" at 13.
// Inserting or moving an entry shifts the ids of others, so the list has to keep step with the
// build's scene order.
const std::vector<std::string_view>& Utility::SceneList() {
  static const std::vector<std::string_view> scenes = {"MiboTown",
                                                       "MiboHome",
                                                       "MediaRoom_Base",
                                                       "NQ_R&D_Outside",
                                                       "NQ_R&D_1F",
                                                       "NQ_R&D_2F",
                                                       "NQ_R&D_3F",
                                                       "NQ_R&D_4F",
                                                       "NQ_R&D_5F",
                                                       "NQ_R&D_Secret_Lobby",
                                                       "NQ_R&D_BusinessCenter",
                                                       "BumpyraceIngame",
                                                       "TugOfWarIngame",
                                                       "DownTown",
                                                       "RoadEducationTown",
                                                       "HarlinEducationTown",
                                                       "HarlinPromotionTown"};
  return scenes;
}

int Utility::GetSceneBuildIdByName(std::string_view sceneName) {
  const auto& scenes = SceneList();
  if (auto it = std::find(scenes.begin(), scenes.end(), sceneName); it != scenes.end())
    return static_cast<int>(it - scenes.begin()) + _miboTownSceneIndex;
  // The start, lobby and transit scenes are found in the build's list, loaded or not.
  return Engine::SceneManager::GetBuildIndexByName(sceneName);
}

std::string Utility::GetSceneNameByBuildId(int idx) {
  const auto& scenes = SceneList();
  // An id below _miboTownSceneIndex gives a negative place. The 17 names cover places 0 to 16; ids
  // outside them go to the scene manager.
  const int place = idx - _miboTownSceneIndex;
  if (place >= 0 && place < static_cast<int>(scenes.size())) return std::string(scenes[place]);
  return Engine::SceneManager::GetSceneNameByBuildIndex(idx);
}

const std::vector<int>& Utility::ZurIduzSceneIndexes() {
  // Built on the first call and reused afterwards. Each of these names is in SceneList, at places
  // 3 to 10, so the ids come from there and not from the scene manager.
  static const std::vector<int> indexes = [] {
    std::vector<int> out;
    for (std::string_view name : {"NQ_R&D_Outside", "NQ_R&D_1F", "NQ_R&D_2F", "NQ_R&D_3F", "NQ_R&D_4F", "NQ_R&D_5F",
                                  "NQ_R&D_Secret_Lobby", "NQ_R&D_BusinessCenter"})
      out.push_back(GetSceneBuildIdByName(name));
    return out;
  }();
  return indexes;
}

bool Utility::IsZurIduzScene(int sceneIndex) {
  const auto& indexes = ZurIduzSceneIndexes();
  return std::find(indexes.begin(), indexes.end(), sceneIndex) != indexes.end();
}

bool Utility::NeedPetLoadScene() { return Contains(kNeedPetLoadScenes, ActiveSceneName()); }
bool Utility::NeedCheckInWaterScene() { return Contains(kNeedCheckInWaterScenes, ActiveSceneName()); }

std::string Utility::GetSceneKRName(std::string_view sceneName) {
  // The fallback is a view of the caller's text, so it is copied into the returned string.
  return std::string(Lookup(kKoreanNames, sceneName).value_or(sceneName));
}

std::string Utility::GetSpaceCodeBySpaceName(std::string_view spaceName) {
  // An unknown name gives the text "-1", so callers have to test for that and not for an empty
  // string. A key needn't resemble its code's name: "PressCenter" maps to EventHall.
  return std::string(Lookup(kSpaceCodes, spaceName).value_or("-1"));
}

std::string Utility::GetTreeNameByTreeType(int treeType) {
  // Tree types and seed types are numbered differently: apple is tree 1 but seed 3, grape is tree
  // 2 but seed 4, and peach is tree 3 but seed 2. A number of one kind passed to the other method
  // can give a wrong name that looks right. Other values here, 0 and negatives included, give
  // coffee.
  switch (treeType) {
    case 1:
      return "사과";
    case 2:
      return "포도";
    case 3:
      return "복숭아";
    default:
      return "커피";
  }
}

std::string Utility::GetTreeNameBySeedType(int seedType) {
  switch (seedType) {
    case 2:
      return "복숭아";
    case 3:
      return "사과";
    case 4:
      return "포도";
    // Unlike a tree type, an unlisted seed type has no fallback fruit and gives an empty string.
    default:
      return {};
  }
}

}  // namespace Plimora
