/*
 * Fills one row of the list from a notification record. Set keeps a copy of the record, chooses
 * the background and mark by its read flag, decodes the content's JSON for the body and passes the
 * send time to ReceivedTime. That goes through ParsePushSendTime and turns the distance from the
 * local clock into a short label. The label is worked out once per Set and does not age by itself.
 */
#include "plimora/social/PushNotificationScrollItem.h"

#include <chrono>
#include <cstdio>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/LocalDateTime.h"
#include "engine/core/WallClock.h"
#include "engine/json/Json.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextMarkup.h"
#include "plimora/core/StringDefine.h"

namespace Plimora {
namespace {

// "yyyy-MM-ddTHH:mm:ss" with any fraction of the seconds left off; none for anything else.
std::optional<Engine::LocalDateTime> ParsePushSendTime(const std::string& text) {
  Engine::LocalDateTime t;
  // The scan ends after the sixth number, so "2024-05-01T09:30:15.250" reads like the same text
  // without ".250".
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &t.year, &t.month, &t.day, &t.hour, &t.minute, &t.second) != 6)
    return std::nullopt;
  // The month is tested first, so DaysInMonth is only asked about months 1 to 12.
  if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > Engine::LocalDateTime::DaysInMonth(t.year, t.month) ||
      t.hour > 23 || t.minute > 59 || t.second > 59)
    return std::nullopt;
  return t;
}

}  // namespace

// currentItem is left out, so a copied row holds a default record until Set runs.
PushNotificationScrollItem::PushNotificationScrollItem(const PushNotificationScrollItem& other)
    : Engine::Behaviour(other),
      colors(other.colors),
      titleText(other.titleText),
      timeText(other.timeText),
      newImage(other.newImage) {}

std::string PushNotificationScrollItem::ReceivedTime(const std::string& time) {
  const std::optional<Engine::LocalDateTime> sent = ParsePushSendTime(time);
  if (!sent) return {};
  using namespace std::chrono;
  // No zone offset is read from the text, so the send time counts as local time, like LocalNow.
  const milliseconds ago = Engine::WallClock::LocalNow().SinceEpoch() - sent->SinceEpoch();
  // A send time ahead of the clock gives a negative span and lands here too.
  if (ago < minutes(1)) return std::string(StringDefine::NOW);
  if (ago < hours(1)) return std::to_string(duration_cast<minutes>(ago).count()) + std::string(StringDefine::BEFORE_MIN);
  // The cast cuts the remainder: 90 minutes give 1 hour, and 47 hours give 1 day below.
  if (ago < hours(24)) return std::to_string(duration_cast<hours>(ago).count()) + std::string(StringDefine::BEFORE_HOUR);
  if (ago < days(7)) return std::to_string(duration_cast<days>(ago).count()) + std::string(StringDefine::BEFORE_DAY);
  return std::string(StringDefine::ALONG_TIME);
}

// A content that is no message shows the kind's name instead.
void PushNotificationScrollItem::Set(const Network::PushNotificationItem& item) {
  currentItem = item;
  const bool read = item.pushMessageReadBool();
  if (auto* background = GetComponent<Engine::Image>(); background && colors.size() >= 2)
    background->SetColor(colors[read ? 1 : 0]);
  if (newImage) newImage->SetActive(!read);
  Engine::Result<Network::PushMessage> message =
      Engine::Json::FromJson<Network::PushMessage>(item.pushMessageContent.value_or(""));
  // A message that decodes but has no body shows an empty text, not the kind's name.
  const std::string body = message ? message->body.value_or("") : item.pushMessageTypeCodeName.value_or("");
  if (titleText) titleText->SetText(Engine::RichTextMarkup::Escape(body));
  if (timeText) timeText->SetText(ReceivedTime(item.pushMessageSendDatetime.value_or("")));
}

}  // namespace Plimora
