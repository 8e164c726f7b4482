plimora_benchmark(list_panel_benchmark ${CMAKE_CURRENT_LIST_DIR}/list_panel.cpp DEPS plimora_ui plimora_core)
