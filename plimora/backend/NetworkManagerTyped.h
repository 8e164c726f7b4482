// NetworkManagerTyped: the definitions of NetworkManager's typed requests (PostRoutine<T>,
// DownloadBuffer<T>, GetQuery of a record). They read and write records through the JSON codec, so
// only the units that make typed calls include this header; the rest see NetworkManager.h alone.
#pragma once

#include <string>
#include <utility>

#include "engine/json/Json.h"
#include "plimora/backend/NetworkManager.h"

namespace Plimora::Network {

template <Engine::JsonRecord R>
Engine::WebForm NetworkManager::GetQuery(const R& record, bool addUserSeq) const {
  return GetQuery(Engine::Json::ToValue(record), addUserSeq);
}

template <class T>
Engine::Routine NetworkManager::PostRoutine(std::string url, Engine::WebForm query, OnTypedSuccess<T> onSuccess,
                                            OnFailure onFailure, bool /*isOnlyResultValue*/,
                                            bool useNetworkLoading) {
  ReplyReader reader = [onSuccess = std::move(onSuccess), url](Engine::JsonNode reply) {
    Engine::Result<Result<T>> typed = Engine::Json::FromNode<Result<T>>(reply);
    if (!typed) {
      LogUnreadable(url, typed.status());
      return false;
    }
    if (onSuccess) onSuccess(typed->result ? *typed->result : T{});
    return true;
  };
  return Exchange(
      MakeCall(std::move(url), std::move(query), std::move(reader), SinkOf(std::move(onFailure)), useNetworkLoading));
}

template <class T>
void NetworkManager::DownloadBuffer(std::string url, std::function<void(const T&)> downloadAction,
                                    std::function<void()> onSuccess, std::function<void()> onFail) {
  BufferReader reader = [url, downloadAction = std::move(downloadAction),
                         onSuccess = std::move(onSuccess)](std::string_view body) {
    Engine::Result<T> record = Engine::Json::FromJson<T>(body);
    if (!record) {
      Engine::Debug::LogError("[DownloadBuffer] url: " + url + ", type: " + TypeName<T>() + ", " +
                              record.status().message());
      return false;
    }
    if (downloadAction) downloadAction(*record);
    if (onSuccess) onSuccess();
    return true;
  };
  StartCoroutine(DownloadBufferRoutine(std::move(url), std::move(reader), std::move(onFail)));
}

}  // namespace Plimora::Network
