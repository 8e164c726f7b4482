# A secret room collecting 400 replies page by page from the dev backend on loopback.
if(TARGET devbackend_lib)
  plimora_benchmark(secret_room_replies_benchmark ${CMAKE_CURRENT_LIST_DIR}/secret_room_replies.cpp
    DEPS plimora_campus devbackend_lib)
endif()
