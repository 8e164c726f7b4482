# The shorts booth's per-frame lip look-up in a 10,000-frame lip file.
plimora_benchmark(tivra_lip ${CMAKE_CURRENT_LIST_DIR}/tivra_lip.cpp DEPS plimora_media)
