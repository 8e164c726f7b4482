plimora_benchmark(space_io ${CMAKE_CURRENT_LIST_DIR}/space_io.cpp DEPS plimora_space)
