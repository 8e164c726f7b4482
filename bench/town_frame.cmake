# The town with the player and 20 other avatars, UI included, against a bare GL program of its meshes.
plimora_benchmark(town_frame_benchmark ${CMAKE_CURRENT_LIST_DIR}/town_frame.cpp
                  DEPS plimora_world plimora_session plimora_avatar plimora_ui plimora_core engine_render engine_text)
target_compile_definitions(town_frame_benchmark PRIVATE
                           PLIMORA_DEFAULT_BUNDLES="${PROJECT_SOURCE_DIR}/apps/bundletool/default-bundles")
