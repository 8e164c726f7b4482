plimora_benchmark(render_benchmark ${CMAKE_CURRENT_LIST_DIR}/render_texture.cpp DEPS engine_render)
plimora_benchmark(animator_benchmark ${CMAKE_CURRENT_LIST_DIR}/render_animator.cpp DEPS engine_anim)
plimora_benchmark(immediate_benchmark ${CMAKE_CURRENT_LIST_DIR}/render_immediate.cpp DEPS engine_render)
