plimora_benchmark(audio_benchmark ${CMAKE_CURRENT_LIST_DIR}/audio_sources.cpp DEPS engine_audio)
