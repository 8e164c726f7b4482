plimora_benchmark(math_benchmark ${CMAKE_CURRENT_LIST_DIR}/math.cpp DEPS engine_math)
