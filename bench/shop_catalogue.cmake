# A shop without a page controller: one catalogue reply of 10,000 items read, mapped and bound.
plimora_benchmark(shop_catalogue ${CMAKE_CURRENT_LIST_DIR}/shop_catalogue.cpp DEPS plimora_games plimora_ui plimora_backend)
