/*
 * Reads the texts of a secret-room thread as a number and as dates, using the shared decimal and
 * date parsers.
 */
#include "plimora/backend/SecretRoomRecords.h"

#include "plimora/backend/DateTimeText.h"
#include "plimora/backend/DecimalText.h"

namespace Plimora::Network {

std::int32_t SecretRoomThread::threadSeqNoInt() const {
  // Must come before front(), which needs a text of at least one character.
  if (!threadSeqNo || threadSeqNo->empty()) return -1;
  const std::string_view text = *threadSeqNo;
  // A minus sign is read too, so a stored -1 stays an empty room.
  if (text.front() == '-') {
    const std::optional<std::int32_t> magnitude = DecimalText::Parse(text.substr(1));
    // "-1" gives magnitude 1 and returns -1, "-7" returns -7, and "-x" has no magnitude and
    // returns -1.
    return magnitude ? -*magnitude : -1;
  }
  return DecimalText::Parse(text).value_or(-1);
}

std::optional<Engine::LocalDateTime> SecretRoomThread::threadExpiryDate() const {
  return DateTimeText::Parse(threadExpiryDatetime);
}

std::optional<Engine::LocalDateTime> SecretRoomThread::registrationDate() const {
  return DateTimeText::Parse(registrationDatetime);
}

}  // namespace Plimora::Network
