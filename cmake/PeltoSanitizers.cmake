if(PELTO_SANITIZE AND PELTO_SANITIZE_THREAD)
    message(FATAL_ERROR "PELTO_SANITIZE and PELTO_SANITIZE_THREAD exclude each other: use a build tree for each")
endif()
if(PELTO_SANITIZE)
    add_compile_options(-O1 -g -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()
# ThreadSanitizer for the tests whose objects work on several threads (the TQ5 plug-in, the controller link);
# scripts/test-threads builds and runs them. Qt itself is not instrumented: cmake/tsan.supp says what that costs.
if(PELTO_SANITIZE_THREAD)
    add_compile_options(-O1 -g -fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()
