plimora_benchmark(render_gl_benchmark ${CMAKE_CURRENT_LIST_DIR}/render_gl.cpp DEPS engine_render)
