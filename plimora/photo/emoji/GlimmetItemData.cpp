/*
 * Builds the editor's item table in code and registers it as an asset under kPath. Shipped()
 * appends the entries tab by tab, and the table is in display order, so moving a line or loop
 * moves its cells. Each call makes a new group.
 */
#include "plimora/photo/emoji/GlimmetItemData.h"

#include "engine/assets/Resources.h"

namespace Plimora {

// The editor's choices: the emotion animations and the table's category animations, the objects
// the tables name, the six emotion effects, the emotion backgrounds and the music of each emotion.
std::shared_ptr<GlimmetItemDataGroup> GlimmetItemDataGroup::Shipped() {
  auto group = std::make_shared<GlimmetItemDataGroup>();
  auto& items = group->glimmetItemData;
  const auto animation = [&](std::string id, int kind, std::string category) {
    items.push_back({std::move(id), editorMenu::AvatarAni, kind, -1, {}, {}, std::move(category)});
  };
  for (const char* emotion : {"Idle", "Happy_01", "Happy_02", "Sad_01", "Angry_01", "Surprise_01", "Fear_01"})
    animation(emotion, 0, "Emotion");
  for (const char* food : {"Food/eat", "Food/drink"}) animation(food, 1, "Food");
  // The kind decides the list, not the id's prefix: Object/hold and Sport/throw join Gesture/give
  // under kind 2.
  for (const char* gesture : {"Gesture/give", "Object/hold", "Sport/throw"}) animation(gesture, 2, "Gesture");
  const auto object = [&](std::string id, std::string asset, std::string bone) {
    items.push_back({std::move(id), editorMenu::Object, -1, -1,
                     {{std::move(asset), std::move(bone), false}}, {}, {}});
  };
  object("공기밥0-r", "AVATAR_NOUN_YES_FOOD/공기밥0-r", "Hand_R");
  object("꽃다발0-r", "AVATAR_NOUN_YES_FLOWER/꽃다발0-r", "Hand_R");
  object("돈다발", "AVATAR_NOUN_NO_MONEY/돈다발", "");
  // The name serves both as the cell's id and as the emotionPath stored in the record. Idle has no
  // effect entry.
  for (const char* effect : {"Happy", "Sad", "Angry", "Surprise", "Fear"})
    items.push_back({effect, editorMenu::Effect, -1, -1, {}, effect, {}});
  for (const char* background : {"Idle_01", "Happy_01", "Sad_01", "Angry_01", "Surprise_01", "Fear_01"})
    items.push_back({background, editorMenu::BG, -1, -1, {}, {}, {}});
  // The kinds cycle through 0, 1 and 2: Idle_01 and Angry_01 get 0, Happy_01 and Surprise_01 get
  // 1, Sad_01 and Fear_01 get 2.
  int kind = 0;
  for (const char* music : {"Idle_01", "Happy_01", "Sad_01", "Angry_01", "Surprise_01", "Fear_01"})
    items.push_back({music, editorMenu::Music, -1, kind++ % 3, {}, {}, {}});
  return group;
}

void GlimmetItemDataGroup::Register() { Engine::Resources::RegisterAsset(kPath, [] { return Shipped(); }); }

}  // namespace Plimora
