# The backend client's envelope read: one sign-in reply of about 50 KB.
plimora_benchmark(backend_envelope ${CMAKE_CURRENT_LIST_DIR}/backend_envelope.cpp DEPS plimora_backend)
