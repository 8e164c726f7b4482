find_package(simdjson REQUIRED)
plimora_benchmark(json_parse ${CMAKE_CURRENT_LIST_DIR}/json_parse.cpp DEPS engine_json simdjson::simdjson)
