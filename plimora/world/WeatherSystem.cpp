#include "plimora/world/WeatherSystem.h"

#include <charconv>
#include <cstdio>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/json/Json.h"
#include "engine/net/UrlEncoding.h"
#include "engine/net/WebRequest.h"
#include "plimora/core/AppSettings.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/core/TextFormat.h"
#include "plimora/core/UtilityExtensions.h"

namespace Plimora {

namespace {

// Reads one number at the path into the field; false when the path is missing or no number.
bool ReadNumber(const Engine::JsonValue& document, std::initializer_list<const char*> path, float& field) {
  const Engine::JsonValue* node = &document;
  for (const char* key : path) {
    node = Engine::Json::Find(*node, key);
    if (!node) return false;
  }
  if (!node->is_number()) return false;
  field = node->get<float>();
  return true;
}

bool ReadText(const Engine::JsonValue* node, std::string& field) {
  if (!node || !node->is_string()) return false;
  field = node->get<std::string>();
  return true;
}

const Engine::JsonValue* FirstDescription(const Engine::JsonValue& document) {
  const Engine::JsonValue* list = Engine::Json::Find(document, "weather");
  if (!list || !list->is_array() || list->empty()) return nullptr;
  return Engine::Json::Find(list->front(), "description");
}

std::string Celsius(float kelvin) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", Weather::ConvertToCelsius(kelvin));
  return text;
}

// The shortest text that reads back as the same float, as the card shows the plain values.
std::string Plain(float value) {
  char text[32];
  auto [end, error] = std::to_chars(text, text + sizeof text, value);
  return error == std::errc() ? std::string(text, end) : std::string();
}

}  // namespace

std::string WeatherSystem::RequestUrl(std::string_view baseUrl, std::string_view cityName, std::string_view apiKey) {
  // Both come from settings, but a city like "São Paulo" or a key with "&" must not change the query.
  return std::string(baseUrl) + TextFormat::Format(kQuery, {Engine::UrlEncoding::EscapeQueryValue(cityName),
                                                            Engine::UrlEncoding::EscapeQueryValue(apiKey)});
}

void WeatherSystem::GetCurrentWeather() {
  const AppSettings& settings = AppSettings::Current();
  _cityName = settings.weatherCity;
  _apiKey = settings.weatherApiKey;
  if (settings.weatherBaseUrl.empty()) {
    Engine::Debug::LogWarning("[WeatherSystem] no weather service is configured");
    return;
  }
  Retrieve(RequestUrl(settings.weatherBaseUrl, _cityName, _apiKey)).Forget();
}

Engine::Task<> WeatherSystem::Retrieve(std::string url) {
  const Engine::Ref<WeatherSystem> self(this);
  Engine::WebRequest request = Engine::WebRequest::Get(std::move(url));
  const Engine::WebResponse response = co_await request.SendAsync();
  if (!self) co_return;
  if (response.result == Engine::WebRequestResult::ConnectionError) {
    Engine::Debug::LogError("[WeatherSystem] " + response.error);
    co_return;
  }
  // An error answer of the service is read like any other: it has no description.
  _currentWeatherData = ParseJson(response.text());
  SetWeather(*_currentWeatherData);
}

WeatherData WeatherSystem::ParseJson(std::string_view text) {
  WeatherData data;
  Engine::Result<Engine::JsonValue> parsed = Engine::Json::Parse(text);
  if (!parsed) {
    Engine::Debug::Trace("[WeatherSystem] " + parsed.status().ToString());
    return data;
  }
  const Engine::JsonValue& document = *parsed;
  const Engine::JsonValue* sys = Engine::Json::Find(document, "sys");
  const bool complete = ReadText(Engine::Json::Find(document, "name"), data.City) &&
                        ReadText(sys ? Engine::Json::Find(*sys, "country") : nullptr, data.Country) &&
                        ReadText(FirstDescription(document), data.Weather) &&
                        ReadNumber(document, {"main", "temp"}, data.Temperature) &&
                        ReadNumber(document, {"main", "feels_like"}, data.SensibleTemperature) &&
                        ReadNumber(document, {"main", "humidity"}, data.Humidity) &&
                        ReadNumber(document, {"wind", "speed"}, data.WindSpeed) &&
                        ReadNumber(document, {"main", "pressure"}, data.Pressure);
  if (!complete) Engine::Debug::Trace("[WeatherSystem] the answer lacks a field the town reads");
  return data;
}

std::optional<std::string> WeatherSystem::ChooseWeather(std::string_view description) {
  if (description.empty()) return std::nullopt;
  auto has = [description](const char* word) { return description.find(word) != std::string_view::npos; };
  if (has(Weather::Clear)) return Weather::Clear;
  if (has(Weather::Snow) || has(Weather::Sleet)) return Weather::Snow;
  if (has(Weather::Clouds)) return Weather::Clouds;
  if (has(Weather::Rain)) return Weather::Rain;
  return Weather::Clear;
}

void WeatherSystem::SetWeather(const WeatherData& data) {
  ClearWeatherObject();
  std::optional<std::string> chosen = ChooseWeather(data.Weather);
  if (!chosen) return;
  _currentWeather = *chosen;
  if (_currentWeather == Weather::Snow)
    SetWeatherSnowy();
  else if (_currentWeather == Weather::Clouds)
    SetWeatherCloudy();
  else if (_currentWeather == Weather::Rain)
    SetWeatherRainy();
  else
    SetWeatherSunny();
}

void WeatherSystem::ClearWeatherObject() {
  Engine::Transform* root = transform();
  for (int i = root->childCount() - 1; i >= 0; --i) Engine::Destroy(root->GetChild(i)->gameObject());
}

void WeatherSystem::AddEffect(const char* path) {
  Engine::GameObject* effect = ResourceManager::Load<Engine::GameObject>(path, ".blueprint");
  if (!effect) return;
  Engine::GameObject* copy = Engine::Instantiate(effect, transform(), false);
  copy->transform()->SetLocalPosition({0, 0, 0});
  copy->transform()->SetLocalRotation(Engine::Quaternion::identity());
  copy->transform()->SetLocalScale({SCALE_MULTIPLIER, SCALE_MULTIPLIER, SCALE_MULTIPLIER});
}

void WeatherSystem::ShowCurrentWeather() {
  // An answer without a description (a rejected key, an unknown city) holds no weather: its zeros
  // would read as -273.15 degrees.
  if (!_currentWeatherData || _currentWeatherData->Weather.empty() || !_popupUI) return;
  const WeatherData& data = *_currentWeatherData;
  _popupUI->Init(_currentWeather, Celsius(data.Temperature), Celsius(data.SensibleTemperature), Plain(data.Humidity),
                 Plain(data.WindSpeed), Plain(data.Pressure));
}

}  // namespace Plimora
