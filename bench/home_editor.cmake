plimora_benchmark(home_editor ${CMAKE_CURRENT_LIST_DIR}/home_editor.cpp DEPS plimora_editing)
