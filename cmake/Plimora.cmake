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
# folder therefore keep their file-local names apart.
option(PLIMORA_UNITY "Compile each folder's library and tests in batches of files" ON)
set(PLIMORA_UNITY_BATCH 8 CACHE STRING "Files compiled together in one batch")

function(plimora_unity target)
  if(PLIMORA_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${PLIMORA_UNITY_BATCH})
    # A batch includes its files, and g++ then takes their file-local types for a header's.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
endfunction()

# plimora_library(<target> [DEPS <targets...>])
# Builds the library of the calling folder from its .cpp files (tests and benchmarks excluded) and,
# when the folder has *_test.cpp files, one GoogleTest executable <target>_test registered with CTest.
# TEST_DEPS adds libraries only the tests need; JSON_PCH gives both the precompiled JSON headers.
function(plimora_library target)
  cmake_parse_arguments(ARG "JSON_PCH" "" "DEPS;TEST_DEPS" ${ARGN})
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
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
    target_precompile_headers(${target} REUSE_FROM ${pch})
    plimora_unity(${target})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
  if(tests)
    add_executable(${target}_test ${tests})
    target_link_libraries(${target}_test PRIVATE ${target} ${ARG_TEST_DEPS} GTest::gtest_main GTest::gmock)
    target_precompile_headers(${target}_test REUSE_FROM ${test_pch})
    plimora_unity(${target}_test)
    add_test(NAME ${target} COMMAND ${target}_test --gtest_brief=1)
    set_tests_properties(${target} PROPERTIES WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  endif()
endfunction()

# plimora_benchmark(<name> <sources...> DEPS <targets...>)
function(plimora_benchmark name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark_main)
endfunction()
