if(PELTO_SANITIZE AND PELTO_SANITIZE_THREAD)
    message(FATAL_ERROR "PELTO_SANITIZE and PELTO_SANITIZE_THREAD exclude each other: use a build tree for each")
endif()
if(PELTO_SANITIZE)
    add_compile_options(-O1 -g -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# Fuzz targets need clang's libFuzzer. Every object of the tree is compiled with its coverage hooks (they cost the
# tests little), so the test build and the fuzz targets share one compilation of the code.
if(PELTO_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "PELTO_FUZZ needs clang (CC=clang CXX=clang++)")
    endif()
    # The coverage hooks are served by the sanitizer runtime in the tests and by libFuzzer in the fuzz targets.
    if(NOT PELTO_SANITIZE)
        message(FATAL_ERROR "PELTO_FUZZ needs PELTO_SANITIZE")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# ThreadSanitizer for the tests whose objects work on several threads (the TQ5 plug-in, the controller link);
# scripts/test-threads builds and runs them. Qt itself is not instrumented: cmake/tsan.supp says what that costs.
if(PELTO_SANITIZE_THREAD)
    add_compile_options(-O1 -g -fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()
