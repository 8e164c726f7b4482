# The object pool's hand-out and return of free copies, against making and destroying each copy.
plimora_benchmark(object_pool_benchmark ${CMAKE_CURRENT_LIST_DIR}/object_pool.cpp DEPS plimora_core)
