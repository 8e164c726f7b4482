plimora_benchmark(floorplan_shell ${CMAKE_CURRENT_LIST_DIR}/floorplan_shell.cpp DEPS plimora_floorplan)
target_compile_definitions(floorplan_shell PRIVATE
  PLIMORA_DEFAULT_BUNDLES="${PROJECT_SOURCE_DIR}/apps/bundletool/default-bundles")
