plimora_benchmark(pet_chat_list_benchmark ${CMAKE_CURRENT_LIST_DIR}/pet_chat_list.cpp DEPS plimora_companions_aichat
  engine_store)
