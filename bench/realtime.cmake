plimora_benchmark(realtime_bench ${CMAKE_CURRENT_LIST_DIR}/realtime_bench.cpp DEPS engine_realtime)
