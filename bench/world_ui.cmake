# What stands in the town: name tags and falling particles, beside bare GL drawing the same quads.
plimora_benchmark(world_ui_benchmark ${CMAKE_CURRENT_LIST_DIR}/world_ui.cpp DEPS engine_ui engine_text engine_render)
