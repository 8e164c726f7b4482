# The organisation's members as the own-record load reads them: 5,000 employees, about 8.5 MB.
plimora_benchmark(campus_org_members ${CMAKE_CURRENT_LIST_DIR}/campus_org_members.cpp DEPS plimora_campus plimora_backend)
