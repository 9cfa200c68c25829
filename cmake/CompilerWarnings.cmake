# Warnings shared by every target of the tree.
add_library(calvex_warnings INTERFACE)
target_compile_options(calvex_warnings INTERFACE
  $<$<CXX_COMPILER_ID:GNU,Clang>:-Wall -Wextra -Wpedantic>)
