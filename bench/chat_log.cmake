plimora_benchmark(chat_log_benchmark ${CMAKE_CURRENT_LIST_DIR}/chat_log.cpp DEPS plimora_social plimora_core)
