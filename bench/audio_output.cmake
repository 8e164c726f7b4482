# The sound device's callback in a window run: the ring it copies from, and the device itself.
plimora_benchmark(audio_output_benchmark ${CMAKE_CURRENT_LIST_DIR}/audio_output.cpp DEPS engine_window engine_audio)
