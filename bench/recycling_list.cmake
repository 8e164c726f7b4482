plimora_benchmark(recycling_list_benchmark ${CMAKE_CURRENT_LIST_DIR}/recycling_list.cpp DEPS engine_ui)
