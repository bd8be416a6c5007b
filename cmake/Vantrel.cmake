# Shared build rules: warnings, sanitizers and the one-library-per-folder layout.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

add_library(vantrel_options INTERFACE)
target_compile_options(vantrel_options INTERFACE -Wall -Wextra -Wpedantic
                                                 -Wno-missing-field-initializers)
# Warnings stop the build only where the project's own scripts ask for it (scripts/build.sh):
# a plain configure with another compiler version must not fail on a new false positive.
if(VANTREL_WERROR)
  target_compile_options(vantrel_options INTERFACE -Werror)
endif()
target_include_directories(vantrel_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(vantrel_options INTERFACE Threads::Threads)

if(VANTREL_SANITIZE STREQUAL "address")
  target_compile_options(vantrel_options INTERFACE -fsanitize=address,undefined
                                                   -fno-sanitize-recover=undefined
                                                   -fno-omit-frame-pointer)
  target_link_options(vantrel_options INTERFACE -fsanitize=address,undefined)
elseif(VANTREL_SANITIZE STREQUAL "thread")
  target_compile_options(vantrel_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(vantrel_options INTERFACE -fsanitize=thread)
elseif(NOT VANTREL_SANITIZE STREQUAL "")
  message(FATAL_ERROR "VANTREL_SANITIZE must be empty, address or thread")
endif()
if(VANTREL_FUZZ)
  target_compile_options(vantrel_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined)
  # Lets parsers skip checksums, which mutated inputs never match.
  target_compile_definitions(vantrel_options INTERFACE FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION)
  target_link_options(vantrel_options INTERFACE -fsanitize=address,undefined)
endif()

# vantrel_library(NAME [DEPS targets...]): one static library from the *.cpp files of the
# calling folder, named vantrel_NAME.
function(vantrel_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(vantrel_${name} STATIC ${sources})
  target_link_libraries(vantrel_${name} PUBLIC vantrel_options ${ARG_DEPS})
endfunction()

# vantrel_test(NAME [DEPS targets...] [LABEL label]): one GoogleTest program from the
# *_test.cpp files of the calling folder, named NAME_test, registered with CTest case by case
# as "NAME.Suite.Case". Label "threads" also runs the tests under ThreadSanitizer; "nosan" keeps
# them out of the AddressSanitizer run.
function(vantrel_test name)
  cmake_parse_arguments(ARG "" "LABEL" "DEPS;LABELS" ${ARGN})
  if(ARG_LABELS)
    set(ARG_LABEL ${ARG_LABELS})
  endif()
  list(LENGTH ARG_LABEL count)
  if(count GREATER 1)
    message(FATAL_ERROR "vantrel_test(${name}): one label at most (a list cannot pass through test discovery)")
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  add_executable(${name}_test ${sources})
  target_link_libraries(${name}_test PRIVATE vantrel_options ${ARG_DEPS} GTest::gtest_main
                                             GTest::gmock)
  # The test's own source folder, for the files beside it (the compiler cache may make
  # __FILE__ relative to the build directory).
  target_compile_definitions(${name}_test PRIVATE VANTREL_TEST_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
  # The source tree, for data elsewhere in it (docs, shared test data).
  target_compile_definitions(${name}_test PRIVATE VANTREL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  set(properties)
  if(ARG_LABEL)
    set(properties PROPERTIES LABELS ${ARG_LABEL})
  endif()
  gtest_discover_tests(${name}_test TEST_PREFIX "${name}." WORKING_DIRECTORY
                       ${CMAKE_CURRENT_SOURCE_DIR} DISCOVERY_TIMEOUT 60 ${properties})
endfunction()

# vantrel_bench(NAME SOURCES... [DEPS targets...]): one Google Benchmark program.
function(vantrel_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name}_bench ${ARG_SOURCES})
  target_link_libraries(${name}_bench PRIVATE vantrel_options ${ARG_DEPS} benchmark::benchmark)
  target_include_directories(${name}_bench PRIVATE ${PROJECT_SOURCE_DIR}/bench
                                                   ${PROJECT_SOURCE_DIR}/tests)
endfunction()

# vantrel_fuzz(NAME SOURCE [DEPS targets...]): one libFuzzer target.
function(vantrel_fuzz name source)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  add_executable(${name}_fuzz ${source})
  target_link_libraries(${name}_fuzz PRIVATE vantrel_options ${ARG_DEPS})
  target_link_options(${name}_fuzz PRIVATE -fsanitize=fuzzer)
  target_include_directories(${name}_fuzz PRIVATE ${PROJECT_SOURCE_DIR}/fuzz
                                                  ${PROJECT_SOURCE_DIR}/tests)
endfunction()

# The host's folders below src/, in build order; tests/, bench/ and fuzz/ mirror them where they
# have something for a folder. A new folder is one more word here.
set(VANTREL_FOLDERS platform/engine platform/lua platform/engine/ui platform/tween platform/native
                    platform/vendor core app util net update ui anim sdk cli)

# vantrel_folders(): adds every folder of VANTREL_FOLDERS below src/; a listed folder that does
# not exist stops the configure, so the list names only folders that exist.
function(vantrel_folders)
  foreach(dir ${VANTREL_FOLDERS})
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      message(FATAL_ERROR "VANTREL_FOLDERS names src/${dir}, which has no CMakeLists.txt")
    endif()
    add_subdirectory(${dir})
  endforeach()
endfunction()

# vantrel_subdirectories(DIRS...): adds every listed folder below the current one that has a
# CMakeLists.txt (tests, benchmarks and fuzz targets exist for some folders only).
function(vantrel_subdirectories)
  foreach(dir ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()
