/*
 * Builds the weather's effect templates and the weather object with its card, all in code. Sun and
 * clouds share one bare template, while rain and snow both start from the same downward particle
 * box and then set their own rate, speed and look. The card is made before the weather object,
 * which must already hold it when it is switched on.
 */
#include "plimora/world/WeatherBlueprints.h"

#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/world/WeatherSystem.h"

namespace Plimora {

namespace {

namespace Build = UI::UIBuild;

// Makes a single-colour square as a picture; the 64 colours have to match the 8 by 8 texture.
std::shared_ptr<Engine::Sprite> Icon(const char* name, Engine::Color color) {
  auto texture = std::make_shared<Engine::Texture2D>(8, 8);
  texture->SetPixels(std::vector<Engine::Color>(64, color));
  texture->Apply();
  auto sprite = Engine::Sprite::Create(texture, {0, 0, 8, 8}, {0.5f, 0.5f});
  sprite->SetName(name);
  return sprite;
}

WeatherNotificationUI* BuildCard(Engine::Transform* parent) {
  Engine::GameObject* canvasObject = Engine::GameObject::Create("WeatherNotificationCanvas", parent);
  canvasObject->AddComponent<Engine::RectTransform>();
  canvasObject->AddComponent<Engine::Canvas>()->SetSortingOrder(20);
  // The card component sits on the canvas object and not on the panel, so it stays active while
  // the panel is switched off.
  auto* card = canvasObject->AddComponent<WeatherNotificationUI>();
  Engine::GameObject* panel =
      Build::Child("WeatherCard", canvasObject->transform(), {520, 360}, {-600, 300})->gameObject();
  Build::Fill(*panel, Engine::Color(1, 1, 1, 0.9f));
  card->_notificationManager = panel->AddComponent<UI::NotificationPanel>();
  card->_weatherImage = Build::Child("WeatherImage", panel->transform(), {120, 120}, {-170, 90})
                            ->gameObject()
                            ->AddComponent<Engine::Image>();
  // SetWeatherImage finds a picture by its index, so this order has to stay Clear, Snow, Clouds,
  // Rain; swapping two would show the wrong picture.
  card->_weatherImages = {Icon("Clear", {1, 0.8f, 0.2f, 1}), Icon("Snow", {0.9f, 0.95f, 1, 1}),
                          Icon("Clouds", {0.6f, 0.6f, 0.65f, 1}), Icon("Rain", {0.3f, 0.45f, 0.8f, 1})};
  const struct {
    const char* name;
    Engine::Vector2 at;
    // A pointer to the card's member lets one loop make each label and store it in its own field.
    Engine::Ref<Engine::Text> WeatherNotificationUI::*field;
  } labels[] = {{"Temperature", {60, 110}, &WeatherNotificationUI::_temperature},
                {"SensibleTemperature", {60, 50}, &WeatherNotificationUI::_sensibleTemperature},
                {"Humidity", {0, -30}, &WeatherNotificationUI::_humidity},
                {"WindSpeed", {0, -90}, &WeatherNotificationUI::_windSpeed},
                {"Pressure", {0, -150}, &WeatherNotificationUI::_pressure}};
  for (const auto& label : labels) {
    Engine::Text* text = Build::MakeLabel(label.name, panel->transform(), "", {300, 50}, 32);
    text->GetComponent<Engine::RectTransform>()->SetAnchoredPosition(label.at);
    // For the "Humidity" row this sets card->_humidity.
    card->*label.field = text;
  }
  // Stays off until OpenNotification switches it on.
  panel->SetActive(false);
  return card;
}

// Sets only a scale of one; for sun and clouds this is the whole template, without particles.
void BuildEffect(Engine::GameObject& root) { root.transform()->SetLocalScale({1, 1, 1}); }

// Falling weather: a flat box of sky over the weather object (in the effect's units, which the
// weather scales up) sending its particles down; they stay where they fell when the object moves.
Engine::ParticleSystem* BuildFall(Engine::GameObject& root, const char* name) {
  BuildEffect(root);
  Engine::GameObject* sky = Engine::GameObject::Create(name, root.transform());
  sky->transform()->SetLocalPosition({0, 0.6f, 0});
  sky->transform()->SetLocalRotation(Engine::Quaternion::Euler({90, 0, 0}));  // forward is down
  auto* fall = sky->AddComponent<Engine::ParticleSystem>();
  fall->shape.type = Engine::ParticleShapeType::Box;
  // The zero is the depth along the box's own forward axis, which the turn above points down, so
  // particles start from a level sheet of 2 by 2.
  fall->shape.scale = {2, 2, 0};
  fall->main.simulationSpace = Engine::ParticleSimulationSpace::World;
  return fall;
}

// A drop lives 1.3 s at a start speed of 12, enough for about 15.6 units of fall.
void BuildRain(Engine::GameObject& root) {
  Engine::ParticleSystem* rain = BuildFall(root, "Drops");
  rain->emission.rateOverTime = 800;
  rain->main.startLifetime = 1.3f;
  rain->main.startSpeed = 12;
  rain->main.startSize = 0.03f;
  rain->main.startColor = Engine::Color(0.7f, 0.75f, 0.9f, 0.6f);
  rain->renderer.renderMode = Engine::ParticleRenderMode::Stretch;
  rain->renderer.lengthScale = 3;
}

// Flakes are slow but live long: 1.8 a second for 9 s is about 16.2 units, close to the reach of
// the rain.
void BuildSnow(Engine::GameObject& root) {
  Engine::ParticleSystem* snow = BuildFall(root, "Flakes");
  snow->emission.rateOverTime = 300;
  snow->main.startLifetime = 9;
  snow->main.startSpeed = 1.8f;
  snow->main.startSize = 0.12f;
  // At 300 a second and 9 s of life about 2700 flakes exist at once, so the cap has to stay above
  // that; raising the rate or the lifetime means raising it too.
  snow->main.maxParticles = 3000;
  snow->main.startColor = Engine::Color(1, 1, 1, 0.9f);
  snow->colorOverLifetime.enabled = true;
  snow->colorOverLifetime.from = Engine::Color::white();
  // The alpha runs down to 0, so flakes fade out instead of vanishing at full strength.
  snow->colorOverLifetime.to = Engine::Color(1, 1, 1, 0);
}

}  // namespace

void WeatherBlueprints::Register() {
  // Effects are found by these paths, so they are taken from WeatherSystem and not spelled out
  // again.
  for (const char* path : {WeatherSystem::kSunPath, WeatherSystem::kCloudsPath})
    Engine::Resources::RegisterBlueprint(path, &BuildEffect);
  Engine::Resources::RegisterBlueprint(WeatherSystem::kRainPath, &BuildRain);
  Engine::Resources::RegisterBlueprint(WeatherSystem::kSnowPath, &BuildSnow);
}

WeatherSystem* WeatherBlueprints::BuildWeatherObject(Engine::Transform* parent) {
  WeatherNotificationUI* card = BuildCard(parent);
  Engine::GameObject* root = Engine::GameObject::Create("Weather", parent);
  // Switched off before the component is added, so that the weather does not start without its
  // card.
  root->SetActive(false);
  auto* weather = root->AddComponent<WeatherSystem>();
  weather->_popupUI = card;
  // Switching the object on starts the weather, so this has to follow the card assignment.
  root->SetActive(true);
  return weather;
}

}  // namespace Plimora
