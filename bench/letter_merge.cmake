plimora_benchmark(letter_merge_benchmark ${CMAKE_CURRENT_LIST_DIR}/letter_merge.cpp DEPS plimora_social plimora_core)
