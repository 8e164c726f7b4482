# The decorate panels' owned-items page: one reply of 1,000 entries, about 1 MB.
plimora_benchmark(backend_owned_items ${CMAKE_CURRENT_LIST_DIR}/backend_owned_items.cpp DEPS plimora_backend)
