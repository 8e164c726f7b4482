plimora_benchmark(video_benchmark ${CMAKE_CURRENT_LIST_DIR}/video_media.cpp DEPS engine_video)
