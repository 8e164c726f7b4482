# How the trees are compiled and linked, chosen for build time; shared by the main and the fuzz trees.

# Debug info of a Debug tree: "full" for a debugger, "lines" for file and line in backtraces (what the
# sanitizers print), "none" where nobody reads it. Debug info is most of a tree's size and a good share
# of its compile time; compressed, the trees fit on a small disk.
set(PLIMORA_DEBUG_INFO full CACHE STRING "Debug info of Debug builds: full, lines or none")
set_property(CACHE PLIMORA_DEBUG_INFO PROPERTY STRINGS full lines none)
if(PLIMORA_DEBUG_INFO STREQUAL "full")
  set(CMAKE_CXX_FLAGS_DEBUG "-g")
  add_compile_options($<$<CONFIG:Debug>:-gz>)
  add_link_options($<$<CONFIG:Debug>:-gz>)
elseif(PLIMORA_DEBUG_INFO STREQUAL "lines")
  set(CMAKE_CXX_FLAGS_DEBUG "-g1")
  add_compile_options($<$<CONFIG:Debug>:-gz>)
  add_link_options($<$<CONFIG:Debug>:-gz>)
elseif(PLIMORA_DEBUG_INFO STREQUAL "none")
  set(CMAKE_CXX_FLAGS_DEBUG "-g0")
else()
  message(FATAL_ERROR "PLIMORA_DEBUG_INFO must be full, lines or none, not '${PLIMORA_DEBUG_INFO}'")
endif()

# Every test binary links most of the client, and a position-independent one carries a dynamic
# relocation for each of its pointers: a sixth of its size. Only the shipped (Release) build needs PIE.
add_link_options($<$<CONFIG:Debug>:-no-pie>)

# The linker: GNU ld takes many times longer than mold or lld on the large debug test binaries. Empty
# picks the fastest one installed.
set(PLIMORA_LINKER "" CACHE STRING "Linker passed to -fuse-ld (mold, lld, bfd); empty picks the fastest installed")
if(NOT PLIMORA_LINKER)
  find_program(PLIMORA_MOLD_PROGRAM NAMES ld.mold)
  find_program(PLIMORA_LLD_PROGRAM NAMES ld.lld)
  if(PLIMORA_MOLD_PROGRAM)
    set(PLIMORA_LINKER mold)
  elseif(PLIMORA_LLD_PROGRAM)
    set(PLIMORA_LINKER lld)
  endif()
endif()
if(PLIMORA_LINKER)
  add_link_options(-fuse-ld=${PLIMORA_LINKER})
endif()
