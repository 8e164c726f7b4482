find_package(CURL REQUIRED)
plimora_benchmark(net_roundtrip ${CMAKE_CURRENT_LIST_DIR}/net_roundtrip.cpp DEPS engine_net devbackend_lib CURL::libcurl)
