plimora_benchmark(session_avatars ${CMAKE_CURRENT_LIST_DIR}/session_avatars.cpp DEPS plimora_session)
