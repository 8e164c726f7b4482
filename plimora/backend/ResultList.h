// ResultList: the ending of the operations that yield a list taken out of the reply's result. The
// screens read that list, so a 200 reply without a result is the reply's fault and ends the await
// with a JsonReadException; a result without the list yields nothing. Static; main thread only.
//
//   co_return co_await ResultList::Of(Path(NetworkAPI::GetMissionByPage), std::move(fields),
//                                     &ResGetUserMissionByPage::userMissionList, token, std::move(onError),
//                                     Refusal::Absorb);
#pragma once

#include <optional>
#include <string>

#include "plimora/backend/Endpoint.h"
#include "plimora/backend/JsonReadException.h"

namespace Plimora::Network {

class ResultList {
 public:
  template <class T>
  struct Unwrapped {
    using type = T;
  };
  template <class T>
  struct Unwrapped<std::optional<T>> {
    using type = T;
  };

  template <class Record, class List, class OnError>
  static Engine::Task<std::optional<typename Unwrapped<List>::type>> Of(std::string path,
                                                                        std::optional<QueryParameters> fields,
                                                                        List Record::*list,
                                                                        std::optional<std::string> accessToken,
                                                                        OnError onError, Refusal refusal) {
    std::optional<PlimoraDataBase<Record>> reply = co_await Endpoint::Call<PlimoraDataBase<Record>>(
        std::move(path), std::move(fields), std::move(accessToken), std::move(onError), refusal);
    if (!reply) co_return std::nullopt;
    if (!reply->result)
      throw JsonReadException(Engine::Status(Engine::StatusCode::MissingField, "$.result: the reply holds no list"));
    co_return std::move((*reply->result).*list);
  }
};

}  // namespace Plimora::Network
