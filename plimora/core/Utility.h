// Utility: the app's static toolbox: the scene table and scene lists, the space codes of enterable
// places, device information, the password rule, the phone check and mask, small text and number
// operations, the files under "SpaceMap", screen orientation and keyboard height, the quit
// confirmation and the daily-reward check. Holds nothing but fixed tables and the one quit popup.
// Main thread only.
//
//   int town = Utility::GetSceneBuildIdByName("DownTown");                 // 16
//   std::string shown = Utility::ConvertToPhoneNumHideFormat("01012345678");   // "010-12**-*678"
//   auto sorted = Utility::OrderByAlphaNumeric(items, [](const Item& i) { return i.name; });
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/Result.h"
#include "engine/core/Application.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Collider;
class GameObject;
class Material;
class MeshRenderer;
class RectTransform;
class Sprite;
class Texture2D;
}  // namespace Engine

namespace Plimora {

class Utility {
 public:
  // ---- scenes (UtilityScenes.cpp) ----
  // Build index of the first entry of the scene table.
  static constexpr int _miboTownSceneIndex = 3;
  static const std::vector<std::string_view>& SceneList();
  // The table's index; otherwise the build index of a loaded scene of that name; -1 when none.
  static int GetSceneBuildIdByName(std::string_view sceneName);
  // The table's name for 3 to 19; otherwise the name of a loaded scene of that build index, or "".
  static std::string GetSceneNameByBuildId(int idx);
  static const std::vector<int>& ZurIduzSceneIndexes();
  static bool IsZurIduzScene(int sceneIndex);
  // Whether the scene changer's current scene loads the pet / checks the player's in-water state.
  static bool NeedPetLoadScene();
  static bool NeedCheckInWaterScene();
  // The Korean display name; other names come back unchanged.
  static std::string GetSceneKRName(std::string_view sceneName);
  // The usage-log space code of an enterable place's indoor template; "-1" for any other name.
  static std::string GetSpaceCodeBySpaceName(std::string_view spaceName);
  static std::string GetTreeNameByTreeType(int treeType);
  static std::string GetTreeNameBySeedType(int seedType);

  // ---- device (Utility.cpp) ----
  struct DeviceInfo {
    std::string deviceName;         // the device model
    std::string deviceVersionName;  // the operating system's own text
    std::string deviceTypeCode;     // GetAppTypeCode()
  };
  static std::string GetAppTypeCode() { return "1501"; }
  static DeviceInfo GetDeviceInfo();
  // The common popup "Wendle를 종료하시겠습니까?" with a cancel button; confirming quits the app.
  // While that popup exists a second call does nothing.
  static void ConfirmAndQuitApp();
  // False only when the date stored (encrypted) under the key is today's local date.
  static bool CanGetReward(std::string_view targetKey);

  // ---- text (UtilityText.cpp); texts are UTF-8, characters counted as UTF-16 units ----
  // At least 8 characters; no three equal or consecutive codes in a row; digits, letters and symbols
  // all present, or two of them from 10 characters on.
  static bool IsPasswordRuleMatched(std::string_view password);
  // Exactly 11 characters starting "010", each a digit or '*' (a masked number still counts).
  static bool IsPhoneNumber(std::string_view phoneNumber);
  // 3-4-4 groups with the sixth to eighth digits hidden; anything that is no phone number comes back
  // as it was.
  static std::string ConvertToPhoneNumHideFormat(std::string_view phoneNum);
  static std::string FilterNumbers(std::string_view text);
  // Pads with spaces up to `limit` display columns (ASCII 1, any wider character 2).
  static std::string PadRightExtension(std::string_view targetString, int limit);
  // Memo placement values "<whole>.<two digits><more digits>": the position and the rotation part.
  static std::string GetMemoPos(std::string_view value);
  static std::string GetMemoEuler(std::string_view value);

  // Natural order: item2 before item10. Stable for equal keys.
  template <class T, class Selector>
  static std::vector<T> OrderByAlphaNumeric(const std::vector<T>& source, Selector selector);
  // The key with every digit run left-padded with '0' to `digits`; the longest digit run of a text.
  static std::string AlphaNumericKey(std::string_view key, std::size_t digits);
  static std::size_t LongestDigitRun(std::string_view text);

  // ---- numbers and geometry (UtilityNumbers.cpp) ----
  static double ConvertBytesToMegabytes(std::int64_t bytes);
  // The number nearest to the first two decimals of targetNum; ties keep the earlier; 0 when empty.
  static int FindClosestNumber(float targetNum, const std::vector<int>& numbers);
  static int GetItemCountPerPage(float cellHeight, const Engine::RectTransform* itemsRoot);
  // x, z (and y unless ignoreY) truncated toward zero to whole multiples of pointValue.
  static Engine::Vector3 ConvertToSnapVector3(Engine::Vector3 targetVector, float pointValue, bool ignoreY);
  static void ChangeToMaterial(Engine::MeshRenderer* meshRenderer, std::shared_ptr<Engine::Material> material);
  // The bounding boxes overlap on every axis, by more than 0.05 seen from either box.
  static bool CalculateOverlap(const Engine::Collider* aCol, const Engine::Collider* bCol);
  // The named layer on the object and all below it; an unknown name changes nothing (logged).
  static void ChangeToLayerWithAllChild(Engine::GameObject* target, std::string_view layerName);
  static std::shared_ptr<Engine::Sprite> ConvertTexture2DToSprite(std::shared_ptr<Engine::Texture2D> texture);
  // The last '/'-separated part of a template path.
  static std::string GetBlueprintName(std::string_view blueprintPath);

  // ---- files under the persistent data folder (UtilityFiles.cpp) ----
  // Callers build paths from these folders; names from outside data go through Engine::SafePath.
  // Nothing for an empty text; otherwise replaces the file.
  static Engine::Status CreateFile(const std::filesystem::path& path, std::string_view text);
  static Engine::Status OverwriteFile(const std::filesystem::path& filePath, std::string_view text);
  static Engine::Result<std::string> ReadFile(const std::filesystem::path& filePath);
  // Copies the file to "<saveJsonPath>/<fileName>.json", making the folder when missing.
  static Engine::Status CopyToJson(const std::filesystem::path& targetJsonPath,
                                   const std::filesystem::path& saveJsonPath, std::string_view fileName);
  // "SpaceMap" in the persistent data folder; absent when missing and not created.
  static std::optional<std::filesystem::path> GetSpaceJsonDir(bool isCreate);
  // "SpaceMap/03_<num>" for num 0 to 2 and "SpaceMap/Dwellprint"; an empty path when "SpaceMap" is
  // missing (a creating call then makes only it), for any other num, or when missing and not created.
  static std::filesystem::path GetTemplateHomeDir(int num, bool isCreate);
  static std::filesystem::path GetDwellprintJsonDir(bool isCreate);

  // ---- screen and keyboard (UtilityScreen.cpp) ----
  // Run on a behaviour: turns to portrait, waits until the screen is at least as tall as wide.
  static Engine::Routine ChangeToPortrait(std::function<void()> onChangedAction);
  // LandscapeRight turns right, anything else left; completes once the screen is wider than tall.
  static Engine::Task<> ChangeToLandscape(Engine::ScreenOrientation orientation, std::function<void()> onChangedAction);
  static void ChangeToAutoRotate(std::function<void()> onChangedAction);
  // Pixels the on-screen keyboard covers; 0 while none is shown.
  static int GetKeyboardHeight(bool includeInput);
  static int GetKeyboardSize();
};

template <class T, class Selector>
std::vector<T> Utility::OrderByAlphaNumeric(const std::vector<T>& source, Selector selector) {
  std::vector<std::string> keys;
  keys.reserve(source.size());
  std::size_t digits = 0;
  for (const T& item : source) {
    keys.emplace_back(std::invoke(selector, item));
    digits = std::max(digits, LongestDigitRun(keys.back()));
  }
  std::vector<std::pair<std::string, std::size_t>> order;
  order.reserve(source.size());
  for (std::size_t i = 0; i < keys.size(); ++i) order.emplace_back(AlphaNumericKey(keys[i], digits), i);
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<T> sorted;
  sorted.reserve(source.size());
  for (const auto& entry : order) sorted.push_back(source[entry.second]);
  return sorted;
}

}  // namespace Plimora
