set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Wfloat-conversion -Werror)
# Designated initialisers leave out the fields whose defaults are right.
add_compile_options(-Wno-missing-field-initializers)
# Fused multiply-adds would make a seeded game differ from one processor to the next.
add_compile_options(-ffp-contract=off)

set(TABLEHOP_SANITIZERS "" CACHE STRING "The value of -fsanitize=, or empty for none")
if(TABLEHOP_SANITIZERS)
  add_compile_options(-fsanitize=${TABLEHOP_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${TABLEHOP_SANITIZERS})
endif()

# Builds the fuzz targets as well; needs clang.
option(TABLEHOP_FUZZ "Build the fuzz targets" OFF)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER "${CMAKE_COMMAND}" -E env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" "${CCACHE}")
endif()
