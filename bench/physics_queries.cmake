plimora_benchmark(physics_queries ${CMAKE_CURRENT_LIST_DIR}/physics_queries.cpp DEPS engine_physics)
