# A phone UI of 500 widgets over the 3D scene, against a bare GL program of the same draw calls.
plimora_benchmark(ui_frame_benchmark ${CMAKE_CURRENT_LIST_DIR}/ui_frame.cpp DEPS engine_ui engine_text engine_render)
