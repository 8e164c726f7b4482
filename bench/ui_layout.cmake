plimora_benchmark(ui_layout_benchmark ${CMAKE_CURRENT_LIST_DIR}/ui_layout.cpp DEPS engine_ui)
