# The shorts booth's recording step: one capture of the 720 x 1280 preview plus its commit to the HEVC recorder.
plimora_benchmark(tivra_record ${CMAKE_CURRENT_LIST_DIR}/tivra_record.cpp DEPS plimora_media)
