plimora_benchmark(town_save ${CMAKE_CURRENT_LIST_DIR}/town_save.cpp DEPS plimora_editing)
