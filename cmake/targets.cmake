# Adds every source file below `folder` to `target`.
function(tablehop_sources target folder)
  get_filename_component(folder "${folder}" ABSOLUTE)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
  target_sources(${target} PRIVATE ${sources})
endfunction()

# One layer of the program: the current folder as a library, its headers included by their path from the root.
function(tablehop_layer name)
  add_library(${name} STATIC)
  tablehop_sources(${name} .)
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
endfunction()

# Where the hand-written assets are, and where the build puts those that it makes from them.
set(TABLEHOP_ASSETS "${PROJECT_SOURCE_DIR}/assets")
set(TABLEHOP_BUILT_ASSETS "${PROJECT_BINARY_DIR}/assets")
add_custom_target(built-assets ALL)
