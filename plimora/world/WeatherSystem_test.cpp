#include "plimora/world/WeatherSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "plimora/backend/BackendTesting.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/ui/BundleTesting.h"
#include "plimora/world/WeatherBlueprints.h"

namespace Plimora {
namespace {

using Dev::Reply;

class WeatherSystemTest : public Network::BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    WeatherBlueprints::Register();
    townBundle = UI::Testing::LoadTownBundle();
    ASSERT_NE(townBundle, nullptr);
  }
  void TearDown() override {
    if (townBundle) townBundle->Unload(true);
    BackendTest::TearDown();
  }
  // The device's settings file naming the weather service, city and key.
  void Configure(const std::string& base, const std::string& city, const std::string& key) {
    const std::string json = R"({"productBaseUrl":")" + backend.BaseUrl() + R"(","developBaseUrl":")" +
                             backend.BaseUrl() + R"(","weatherBaseUrl":")" + base + R"(","weatherCity":")" + city +
                             R"(","weatherApiKey":")" + key + R"("})";
    ASSERT_TRUE(Engine::DataFolder(folder.path()).WriteFile(std::string(AppSettings::kFileName), json).ok());
    ASSERT_TRUE(AppSettings::Reload().ok());
  }
  std::string ProfileKey() {
    std::ifstream in(Dev::DevBackend::DefaultProfileFolder() / "settings.json");
    return nlohmann::json::parse(in)["weatherApiKey"].get<std::string>();
  }
  static nlohmann::ordered_json Answer(const char* description, float temp, float feels) {
    return {{"name", "Seoul"},
            {"sys", {{"country", "KR"}}},
            {"weather", {{{"description", description}}}},
            {"main", {{"temp", temp}, {"feels_like", feels}, {"humidity", 40}, {"pressure", 1015}}},
            {"wind", {{"speed", 2.1}}}};
  }
  // Builds the weather object and waits until its one answer was read (or its request ended).
  WeatherSystem* Visit(bool expectRecord = true) {
    WeatherSystem* weather = WeatherBlueprints::BuildWeatherObject(nullptr);
    if (expectRecord) {
      EXPECT_TRUE(TickUntil([&] { return weather->CurrentWeatherData().has_value(); }));
    }
    engine.Frames(1);  // the replaced effects go at the end of the frame
    return weather;
  }
  static std::string Effect(WeatherSystem* weather) {
    Engine::Transform* root = weather->transform();
    return root->childCount() == 1 ? root->GetChild(0)->gameObject()->name() : std::to_string(root->childCount());
  }
  static bool CardOpen(WeatherSystem* weather) { return weather->_popupUI->_notificationManager->isOn(); }

  std::shared_ptr<Engine::AssetBundle> townBundle;
};

TEST_F(WeatherSystemTest, DescriptionsPickTheEffectByTheFirstWordFoundInOrder) {
  const struct Case {
    const char* description;
    std::optional<std::string> weather;
  } cases[] = {
      {"light snow", "snow"},
      {"light shower sleet", "snow"},
      {"overcast clouds", "clouds"},
      {"moderate rain", "rain"},
      {"mist", "clear"},
      {"haze", "clear"},
      {"clear sky", "clear"},
      {"rain and snow", "snow"},
      {"clear after rain clouds", "clear"},
      {"Heavy Rain", "clear"},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.description);
    EXPECT_EQ(WeatherSystem::ChooseWeather(c.description), c.weather);
  }
}

TEST_F(WeatherSystemTest, OneRequestEscapesCityAndKeyAndTheAnswerPicksTheEffectAndFillsTheCard) {
  const std::string key = ProfileKey();
  Configure(backend.BaseUrl(), "São Paulo&x=1", key);
  const struct Case {
    const char* description;
    float temp, feels;
    const char* effect;
    const char* shown;
    const char* felt;
  } cases[] = {{"overcast clouds", 294.15f, 273.15f, "Clouds", "21.00", "0.00"},
               {"light rain", 273.15f, 270.65f, "Rain", "0.00", "-2.50"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.description);
    backend.ClearRecorded();
    backend.Script("data/2.5/weather", Reply::Document(Answer(c.description, c.temp, c.feels)));
    WeatherSystem* weather = Visit();
    const auto sent = backend.Requests("data/2.5/weather");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Query("q"), "São Paulo&x=1");
    EXPECT_EQ(sent[0].Query("appid"), key);
    EXPECT_FALSE(sent[0].Query("x")) << "the city cannot add a field";
    EXPECT_FALSE(sent[0].Header("Authorization")) << "the backend's token stays with the backend";
    EXPECT_EQ(Effect(weather), std::string(c.effect) + "(Clone)");
    EXPECT_EQ(weather->transform()->GetChild(0)->localScale().x, WeatherSystem::SCALE_MULTIPLIER);
    EXPECT_EQ(weather->CurrentWeatherData()->City, "Seoul");
    EXPECT_EQ(weather->CurrentWeatherData()->Country, "KR");

    EXPECT_FALSE(CardOpen(weather));
    weather->ShowCurrentWeather();
    WeatherNotificationUI* card = weather->_popupUI.get();
    EXPECT_TRUE(CardOpen(weather));
    EXPECT_EQ(card->_temperature->text(), c.shown);
    EXPECT_EQ(card->_sensibleTemperature->text(), c.felt);
    EXPECT_EQ(card->_humidity->text(), "40");
    EXPECT_EQ(card->_windSpeed->text(), "2.1");
    EXPECT_EQ(card->_pressure->text(), "1015");
    EXPECT_EQ(card->_weatherImage->sprite()->name(), c.effect);
    engine.Frames(5);
    Engine::Destroy(weather->gameObject());
    Engine::Destroy(card->gameObject());
    engine.Frames(1);
  }
}

TEST_F(WeatherSystemTest, RainAndSnowFallAsParticlesFromTheSkyOverTheTown) {
  Configure(backend.BaseUrl(), "Seoul", ProfileKey());
  for (const char* description : {"light rain", "light snow"}) {
    SCOPED_TRACE(description);
    backend.Script("data/2.5/weather", Reply::Document(Answer(description, 275, 270)));
    WeatherSystem* weather = Visit();
    auto* fall = weather->GetComponentInChildren<Engine::ParticleSystem>();
    ASSERT_NE(fall, nullptr);
    engine.Frames(30);
    ASSERT_GT(fall->particleCount(), 50);
    const float skyY = weather->transform()->position().y + 0.6f * WeatherSystem::SCALE_MULTIPLIER;
    float below = 0, falling = 0;
    for (const Engine::Particle& p : fall->particles()) {
      below += p.position.y < skyY;
      falling += p.velocity.y < 0;
    }
    EXPECT_EQ(falling, fall->particleCount());
    EXPECT_GT(below, fall->particleCount() / 2);
    Engine::Destroy(weather->_popupUI->gameObject());
    Engine::Destroy(weather->gameObject());
    engine.Frames(1);
  }
}

TEST_F(WeatherSystemTest, AnOpenCardOnlyTakesTheNewTextsAndIcon) {
  Configure(backend.BaseUrl(), "Seoul", ProfileKey());
  backend.Script("data/2.5/weather", Reply::Document(Answer("snow", 263.15f, 260.15f)));
  WeatherSystem* weather = Visit();
  weather->ShowCurrentWeather();
  engine.Frames(30);
  WeatherNotificationUI* card = weather->_popupUI.get();
  ASSERT_EQ(card->_notificationManager->GetComponent<Engine::CanvasGroup>()->alpha(), 1);
  card->Init("rain", "1.00", "2.00", "3", "4", "5");
  EXPECT_EQ(card->_notificationManager->GetComponent<Engine::CanvasGroup>()->alpha(), 1) << "not opened again";
  EXPECT_EQ(card->_temperature->text(), "1.00");
  EXPECT_EQ(card->_weatherImage->sprite()->name(), "Rain");
  card->Init("fog", "1.00", "2.00", "3", "4", "5");
  EXPECT_EQ(card->_weatherImage->sprite()->name(), "Rain") << "an unknown name keeps the icon";
}

TEST_F(WeatherSystemTest, RefusedOrUnreachableServicesShowNoEffectAndNoCard) {
  const struct Case {
    const char* name;
    bool reachable;
    bool keyRight;
    const char* logged;
  } cases[] = {{"a wrong key", true, false, nullptr}, {"no server", false, true, "[WeatherSystem]"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::LogCapture log;
    Configure(c.reachable ? backend.BaseUrl() : "http://127.0.0.1:1/", "Seoul", c.keyRight ? ProfileKey() : "wrong");
    WeatherSystem* weather = Visit(c.reachable);
    if (!c.reachable) {
      ASSERT_TRUE(TickUntil([&] { return log.Contains(Engine::LogType::Error, c.logged); }));
      EXPECT_FALSE(weather->CurrentWeatherData());
    }
    EXPECT_EQ(weather->transform()->childCount(), 0);
    weather->ShowCurrentWeather();
    EXPECT_FALSE(CardOpen(weather)) << "no zeros shown as -273.15";
    EXPECT_FALSE(weather->_popupUI->_notificationManager->gameObject()->activeSelf());
  }
}

}  // namespace
}  // namespace Plimora
