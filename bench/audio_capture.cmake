plimora_benchmark(audio_capture_benchmark ${CMAKE_CURRENT_LIST_DIR}/audio_capture.cpp DEPS engine_audio)
