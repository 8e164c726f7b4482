// NewGuideUI's stored open times. Both times are written in one fixed form, whatever the device's
// language, so that a record reads back the same everywhere; a record that does not read is taken
// as absent and written anew by the next show.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/json/JsonRecord.h"
#include "engine/store/PlayerPrefs.h"
#include "plimora/lobby/NewGuideUI.h"

namespace Plimora {
namespace {

struct GuideOpenSaveInfo {
  std::string NormalGuideOpenTime;
  std::string DetailGuideOpenTime;
};
PLIMORA_JSON_RECORD(GuideOpenSaveInfo, NormalGuideOpenTime, DetailGuideOpenTime)

// "yyyy-MM-dd HH:mm:ss" and nothing else; none for an impossible date or time.
std::optional<Engine::LocalDateTime> ParseTime(const std::string& text) {
  static constexpr std::string_view kForm = "dddd-dd-dd dd:dd:dd";
  if (text.size() != kForm.size()) return std::nullopt;
  for (std::size_t i = 0; i < kForm.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    if (kForm[i] == 'd' ? !digit : text[i] != kForm[i]) return std::nullopt;
  }
  const auto number = [&text](std::size_t at, std::size_t length) { return std::stoi(text.substr(at, length)); };
  const Engine::LocalDateTime t{number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2)};
  if (t.year < 1 || t.month < 1 || t.month > 12 || t.day < 1 ||
      t.day > Engine::LocalDateTime::DaysInMonth(t.year, t.month) || t.hour > 23 || t.minute > 59 || t.second > 59)
    return std::nullopt;
  return t;
}

}  // namespace

bool NewGuideUI::MaybeLoadOpenTime() {
  if (_guideKey.empty()) return false;
  const std::string key = StoreKey(_guideKey);
  if (!Engine::PlayerPrefs::HasKey(key)) return false;
  Engine::Result<GuideOpenSaveInfo> record =
      Engine::Json::FromJson<GuideOpenSaveInfo>(Engine::PlayerPrefs::GetString(key));
  std::optional<Engine::LocalDateTime> normal, detail;
  if (record) {
    normal = ParseTime(record->NormalGuideOpenTime);
    detail = ParseTime(record->DetailGuideOpenTime);
  }
  if (!normal || !detail) {
    Engine::Debug::LogWarning("[NewGuideUI] unreadable open times under " + key);
    return false;
  }
  _normalGuideOpenTime = *normal;
  _detailGuideOpenTime = *detail;
  return true;
}

void NewGuideUI::SaveOpenTime() {
  if (_guideKey.empty()) return;
  const GuideOpenSaveInfo record{_normalGuideOpenTime.ToString(), _detailGuideOpenTime.ToString()};
  Engine::PlayerPrefs::SetString(StoreKey(_guideKey), Engine::Json::ToJson(record));
}

void NewGuideUI::RemoveOpenTimeInfo() {
  if (!_guideKey.empty()) Engine::PlayerPrefs::DeleteKey(StoreKey(_guideKey));
}

}  // namespace Plimora
