plimora_benchmark(tug_taps ${CMAKE_CURRENT_LIST_DIR}/tug_taps.cpp DEPS plimora_games realtime_server_lib)
