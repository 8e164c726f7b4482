plimora_benchmark(assets_benchmark ${CMAKE_CURRENT_LIST_DIR}/assets_bundle.cpp DEPS engine_assets)
