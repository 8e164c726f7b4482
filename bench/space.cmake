# The OBJ reader against tinyobjloader, compiled here with the same flags (its header holds the
# implementation); the library is used by this benchmark only, never by the product.
find_path(TINYOBJLOADER_INCLUDE tiny_obj_loader.h REQUIRED)
plimora_benchmark(space_obj ${CMAKE_CURRENT_LIST_DIR}/space_obj.cpp DEPS plimora_space engine_assets)
target_include_directories(space_obj SYSTEM PRIVATE ${TINYOBJLOADER_INCLUDE})
