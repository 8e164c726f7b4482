plimora_benchmark(space_io ${CMAKE_CURRENT_LIST_DIR}/space_io.cpp DEPS plimora_space)
find_package(simdjson REQUIRED)
plimora_benchmark(space_io_scene ${CMAKE_CURRENT_LIST_DIR}/space_io_scene.cpp DEPS plimora_space simdjson::simdjson)
