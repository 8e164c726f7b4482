# A media screen change fanned out over a session on loopback, with the dev backend and the realtime
# server in the process.
if(TARGET devbackend_lib AND TARGET realtime_server_lib)
  plimora_benchmark(media_fanout ${CMAKE_CURRENT_LIST_DIR}/media_fanout.cpp
    DEPS plimora_media plimora_world plimora_avatar plimora_companions devbackend_lib realtime_server_lib GTest::gtest)
  target_compile_definitions(media_fanout PRIVATE
    PLIMORA_DEFAULT_BUNDLES="${PROJECT_SOURCE_DIR}/apps/bundletool/default-bundles")
endif()
