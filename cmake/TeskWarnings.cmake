# Warnings as errors on our own code, and the sanitizer build switch.
function(tesk_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()

# Qt makes every target position-independent; our functions are never
# replaced at load time, so the compiler may inline them inside their own
# files as it would without -fPIC.
add_compile_options(-fno-semantic-interposition)

if(TESK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Coverage instrumentation for the libFuzzer build (clang only); the fuzz
# targets add -fsanitize=fuzzer at link time.
option(TESK_FUZZ "Build the fuzz targets as libFuzzer programs (clang)" OFF)
if(TESK_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
