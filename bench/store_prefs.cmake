plimora_benchmark(store_prefs store_prefs.cpp DEPS engine_store)
