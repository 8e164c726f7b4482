# Shaping and laying out labels with the installed font, cold and from the run cache.
plimora_benchmark(text_shape_benchmark ${CMAKE_CURRENT_LIST_DIR}/text_shape.cpp DEPS engine_ui engine_text)
