# Precompiled headers: the standard library for every library, the same with GoogleTest for every
# test executable, and for the folders whose units nearly all read or write JSON a variant of each with
# the JSON library and codec. Each is built once per build tree by a target of its own and reused, so a
# target pays for loading it, not for making it; loading the JSON variant costs a unit that does not
# use JSON more than it saves. CMAKE_DISABLE_PRECOMPILE_HEADERS=ON builds without them.
set(PLIMORA_PCH_DIR ${CMAKE_CURRENT_LIST_DIR}/pch)
function(plimora_pch name)
  add_library(${name} STATIC ${PLIMORA_PCH_DIR}/Empty.cpp)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()
plimora_pch(plimora_pch_std ${PLIMORA_PCH_DIR}/Std.h)
plimora_pch(plimora_pch_test ${PLIMORA_PCH_DIR}/Std.h <gtest/gtest.h>)
plimora_pch(plimora_pch_json ${PLIMORA_PCH_DIR}/Std.h ${PROJECT_SOURCE_DIR}/engine/json/Json.h)
plimora_pch(plimora_pch_json_test ${PLIMORA_PCH_DIR}/Std.h <gtest/gtest.h> ${PROJECT_SOURCE_DIR}/engine/json/Json.h)
target_link_libraries(plimora_pch_test PRIVATE GTest::gtest)
target_link_libraries(plimora_pch_json_test PRIVATE GTest::gtest)

# Each folder's library and tests compile their files in batches (unity builds): a unit's cost is mostly
# the headers it parses and the templates it instantiates, which a batch pays once. The files of one
# folder therefore keep their file-local names apart. The batches are written here rather than by CMake's
# own unity build, which links them in reverse: tests register, and so run, in the order of their files.
option(PLIMORA_UNITY "Compile each folder's library and tests in batches of files" ON)
set(PLIMORA_UNITY_BATCH 8 CACHE STRING "Files compiled together in one batch")

# plimora_unity(<out-var> <target> <sources...>): the batch files that include the sources, in order.
function(plimora_unity out target)
  if(NOT PLIMORA_UNITY)
    set(${out} ${ARGN} PARENT_SCOPE)
    return()
  endif()
  set(batches)
  set(text)
  set(count 0)
  set(index 0)
  list(LENGTH ARGN total)
  # Relative to the batch, so trees in other places share their compiler cache.
  foreach(source IN LISTS ARGN)
    file(RELATIVE_PATH relative ${CMAKE_CURRENT_BINARY_DIR}/unity ${source})
    string(APPEND text "#include \"${relative}\"\n")
    math(EXPR count "${count} + 1")
    math(EXPR seen "${index} * ${PLIMORA_UNITY_BATCH} + ${count}")
    if(count EQUAL PLIMORA_UNITY_BATCH OR seen EQUAL total)
      set(batch ${CMAKE_CURRENT_BINARY_DIR}/unity/${target}_${index}.cpp)
      file(CONFIGURE OUTPUT ${batch} CONTENT "${text}" @ONLY)
      list(APPEND batches ${batch})
      set(text)
      set(count 0)
      math(EXPR index "${index} + 1")
    endif()
  endforeach()
  set(${out} ${batches} PARENT_SCOPE)
endfunction()

function(plimora_unity_options target)
  if(PLIMORA_UNITY)
    # A batch includes its files, and g++ then takes their file-local types for a header's.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
endfunction()

# plimora_library(<target> [DEPS <targets...>])
# Builds the library of the calling folder from its .cpp files (tests and benchmarks excluded) and,
# when the folder has *_test.cpp files, one GoogleTest executable <target>_test registered with CTest.
# TEST_DEPS adds libraries only the tests need; JSON_PCH gives both the precompiled JSON headers.
# SHARDS n registers a long test executable as n CTest tests that each run every n-th test, so that
# they run side by side.
function(plimora_library target)
  cmake_parse_arguments(ARG "JSON_PCH" "SHARDS" "DEPS;TEST_DEPS" ${ARGN})
  set(pch plimora_pch_std)
  set(test_pch plimora_pch_test)
  if(ARG_JSON_PCH)
    set(pch plimora_pch_json)
    set(test_pch plimora_pch_json_test)
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "_(test|benchmark)\\.cpp$")
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  if(sources)
    plimora_unity(sources ${target} ${sources})
    add_library(${target} STATIC ${sources})
    plimora_unity_options(${target})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
    target_precompile_headers(${target} REUSE_FROM ${pch})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
  if(tests)
    plimora_unity(tests ${target}_test ${tests})
    add_executable(${target}_test ${tests})
    plimora_unity_options(${target}_test)
    target_link_libraries(${target}_test PRIVATE ${target} ${ARG_TEST_DEPS} GTest::gtest_main GTest::gmock)
    target_precompile_headers(${target}_test REUSE_FROM ${test_pch})
    if(NOT ARG_SHARDS OR ARG_SHARDS LESS 2)
      add_test(NAME ${target} COMMAND ${target}_test --gtest_brief=1)
      set_tests_properties(${target} PROPERTIES WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    else()
      math(EXPR last "${ARG_SHARDS} - 1")
      foreach(shard RANGE ${last})
        math(EXPR number "${shard} + 1")
        set(name ${target}_${number}of${ARG_SHARDS})
        add_test(NAME ${name} COMMAND ${target}_test --gtest_brief=1)
        set_tests_properties(${name} PROPERTIES WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
                             ENVIRONMENT "GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${shard}")
      endforeach()
    endif()
  endif()
endfunction()

# plimora_benchmark(<name> <sources...> DEPS <targets...>)
function(plimora_benchmark name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark_main)
endfunction()
