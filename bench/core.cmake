plimora_benchmark(core_benchmark ${CMAKE_CURRENT_LIST_DIR}/core_tick.cpp DEPS engine_core)
