plimora_benchmark(friends_view_benchmark ${CMAKE_CURRENT_LIST_DIR}/friends_view.cpp DEPS plimora_social plimora_core)
