plimora_benchmark(photo_capture_benchmark ${CMAKE_CURRENT_LIST_DIR}/photo_capture.cpp DEPS plimora_photo)
