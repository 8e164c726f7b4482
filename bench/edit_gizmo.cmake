plimora_benchmark(edit_gizmo_benchmark ${CMAKE_CURRENT_LIST_DIR}/edit_gizmo.cpp DEPS plimora_editing)
