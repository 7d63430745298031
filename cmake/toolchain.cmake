# Compiler settings and the helper that declares a part of the program.

option(LUMORA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# Contracted floating point would let one seed give different games on different processors.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Wno-subobject-linkage -g1 -ffp-contract=off)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)

if(LUMORA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let several checkouts share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${CCACHE})
  add_compile_options(-fpch-preprocess)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

set(COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <string> <string_view> <unordered_map> <variant> <vector> <any>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Most of a small file's compile time goes on the same standard templates, so neighbours in a folder
# are compiled together. The price: names private to a file must differ within its folder.
set(LUMORA_BATCH 6 CACHE STRING "How many source files of one folder are compiled together")

function(lumora_batch list)
  set(batches "")
  foreach(source ${${list}})
    cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE path)
    cmake_path(GET path PARENT_PATH folder)
    string(MAKE_C_IDENTIFIER ${folder} folder)
    list(LENGTH files_of_${folder} count)
    list(APPEND files_of_${folder} ${source})
    math(EXPR number "${count} / ${LUMORA_BATCH}")
    list(APPEND batches ${folder}_${number})
    file(RELATIVE_PATH include ${PROJECT_BINARY_DIR}/batches ${source})
    string(APPEND text_of_${folder}_${number} "#include \"${include}\"\n")
  endforeach()
  list(REMOVE_DUPLICATES batches)
  set(files "")
  foreach(batch ${batches})
    list(APPEND files ${PROJECT_BINARY_DIR}/batches/${batch}.cpp)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/batches/${batch}.cpp CONTENT "${text_of_${batch}}")
  endforeach()
  set(${list} ${files} PARENT_SCOPE)
endfunction()

# lumora_part(NAME OPTIMISE level FOLDERS ... [EXCLUDE regex] [HEADERS precompiled ...])
# An object library, because components and commands register themselves and nothing names them.
function(lumora_part name)
  cmake_parse_arguments(PART "" "OPTIMISE;EXCLUDE" "FOLDERS;HEADERS" ${ARGN})
  list(TRANSFORM PART_FOLDERS APPEND /*.cpp)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PART_FOLDERS})
  if(PART_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX ${PART_EXCLUDE})
  endif()
  if(LUMORA_BATCH GREATER 1)
    lumora_batch(sources)
  endif()
  if(LUMORA_SANITIZE AND PART_OPTIMISE EQUAL 2)
    set(PART_OPTIMISE 1)
  endif()
  add_library(${name} OBJECT ${sources})
  target_compile_options(${name} PRIVATE -O${PART_OPTIMISE})
  target_precompile_headers(${name} PRIVATE ${COMMON_HEADERS} ${PART_HEADERS})
  target_link_libraries(${name} PUBLIC fmt::fmt)
endfunction()

# Lets TARGET include only the named folders of src/, so that an include pointing up fails.
function(lumora_sees target)
  set(view ${PROJECT_BINARY_DIR}/sees/${target})
  file(MAKE_DIRECTORY ${view})
  foreach(folder ${ARGN})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${view}/${folder} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PRIVATE ${view})
endfunction()
