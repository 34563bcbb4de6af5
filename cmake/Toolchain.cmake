# Language level, warnings, sanitizers and build speed, for every target of the project.

option(ZOOMIES_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
option(ZOOMIES_FUZZ "Build the readers' fuzz targets for libFuzzer (with clang)" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_CXX_FLAGS_RELEASE "-O2")
set(CMAKE_CXX_FLAGS_DEBUG "-Og -g1")

# Fused multiply-adds would make a run depend on the processor that it runs on.
add_compile_options(-ffp-contract=off)
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
# GCC 12 reports overlapping copies inside std::string that cannot happen.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
# Clang, which builds the fuzz targets, knows some of GCC's warnings by no name, and warns of two things done
# on purpose: a field kept for later, and typeid of what a call returns.
add_compile_options($<$<CXX_COMPILER_ID:Clang>:-Wno-unknown-warning-option>
                    $<$<CXX_COMPILER_ID:Clang>:-Wno-unused-private-field>
                    $<$<CXX_COMPILER_ID:Clang>:-Wno-potentially-evaluated-expression>)

if(ZOOMIES_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()
# Every library reports the paths it takes, so that libFuzzer can steer its inputs down new ones.
if(ZOOMIES_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Sets `variable` to every source file below `folder`.
function(collect_sources variable folder)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
  set(${variable} ${found} PARENT_SCOPE)
endfunction()
