# The motion-file reader alone: its one source is compiled in, so the release tree needs none of the
# avatar library's dependencies for this benchmark.
plimora_benchmark(avatar_bvh ${CMAKE_CURRENT_LIST_DIR}/avatar_bvh.cpp ${PROJECT_SOURCE_DIR}/plimora/avatar/BVHParser.cpp
  DEPS engine_base)
target_include_directories(avatar_bvh PRIVATE ${PROJECT_SOURCE_DIR})
