plimora_benchmark(callback_client_benchmark ${CMAKE_CURRENT_LIST_DIR}/callback_client.cpp
  DEPS plimora_backend plimora_core)
