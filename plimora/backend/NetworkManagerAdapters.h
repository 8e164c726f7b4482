// NetworkManagerAdapters: the small callbacks that sit between NetworkManager's request routine and
// the endpoint methods whose callers pass callbacks of other shapes (none, a record, a text). Each
// adapter is made per call and owns the caller's callback; a missing callback is skipped, never an
// error. Stateless; the adapters run on the main thread, inside the request routine.
//
//   Post("Member/DeleteFriend", form, NetworkManagerAdapters::SuccessNotifier(onSuccess),
//        NetworkManagerAdapters::FailureNotifier(onFailure));
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "plimora/backend/NetworkManagerTyped.h"

namespace Plimora::Network {

class NetworkManagerAdapters {
 public:
  using Action = std::function<void()>;
  using TextAction = std::function<void(const std::string&)>;

  // Drops the JSON value and calls onSuccess.
  static NetworkManager::OnSuccess SuccessNotifier(Action onSuccess);
  // Drops the reply text and calls onFailure.
  static NetworkManager::OnFailure FailureNotifier(Action onFailure);
  // Hands the reply text on unchanged.
  static NetworkManager::OnFailure FailurePassThrough(TextAction onFailure);
  // Hands the reply's "code" on as text; a reply that is missing or is no JSON object with a code
  // reaches nobody.
  static NetworkManager::OnFailure CodeForwarder(TextAction onFailure);
  // Hands the typed record on.
  template <class T>
  static NetworkManager::OnTypedSuccess<T> TypedPassThrough(NetworkManager::OnTypedSuccess<T> onSuccess) {
    return [onSuccess = std::move(onSuccess)](const T& result) {
      if (onSuccess) onSuccess(result);
    };
  }

  // Starts a typed request on the client: the reply's "result" read into T goes to onSuccess.
  template <class T>
  static void PostTyped(NetworkManager& client, std::string url, Engine::WebForm form,
                        NetworkManager::OnTypedSuccess<T> onSuccess, NetworkManager::OnFailure onFailure,
                        bool useNetworkLoading = true) {
    client.StartCoroutine(client.PostRoutine<T>(std::move(url), std::move(form), std::move(onSuccess),
                                                std::move(onFailure), true, useNetworkLoading));
  }

  // The envelope "code" of a reply text, as decimal text.
  static std::optional<std::string> ReplyCode(std::string_view replyText);
  // The same of an envelope already read.
  static std::optional<std::string> EnvelopeCode(Engine::JsonNode envelope);
};

}  // namespace Plimora::Network
