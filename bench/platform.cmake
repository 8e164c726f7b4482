plimora_benchmark(platform_benchmark ${CMAKE_CURRENT_LIST_DIR}/platform_pdf.cpp DEPS engine_platform engine_store)
