# AddressSanitizer + UndefinedBehaviorSanitizer, switched on by CALVEX_SANITIZERS.
add_library(calvex_sanitizers INTERFACE)
if(CALVEX_SANITIZERS)
  target_compile_options(calvex_sanitizers INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(calvex_sanitizers INTERFACE -fsanitize=address,undefined)
endif()
# ThreadSanitizer, switched on by CALVEX_TSAN: the parallel verifications.
if(CALVEX_TSAN)
  target_compile_options(calvex_sanitizers INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(calvex_sanitizers INTERFACE -fsanitize=thread)
endif()
# Fuzzing: everything is instrumented for coverage; the fuzz targets link
# libFuzzer's main.
if(CALVEX_FUZZ)
  target_compile_options(calvex_sanitizers INTERFACE -fsanitize=fuzzer-no-link)
endif()
