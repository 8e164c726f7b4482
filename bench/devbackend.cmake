# Round trips through the dev backend as the client tests drive it.
if(TARGET devbackend_lib)
  plimora_benchmark(devbackend_benchmark ${CMAKE_CURRENT_LIST_DIR}/devbackend.cpp
    DEPS devbackend_lib PkgConfig::CPP_HTTPLIB)
endif()
