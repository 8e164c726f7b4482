plimora_benchmark(tween_benchmark ${CMAKE_CURRENT_LIST_DIR}/tween_step.cpp DEPS engine_tween)
