# Warnings for our own targets; Qt's headers come in as system headers. gcc and clang spell the local-shadowing
# warning differently.
function(pelto_enable_warnings target)
    target_compile_options(${target} PRIVATE
        $<$<COMPILE_LANGUAGE:CXX>:-Wall -Wextra -Wnon-virtual-dtor -Woverloaded-virtual>
        $<$<COMPILE_LANG_AND_ID:CXX,GNU>:-Wshadow=local>
        $<$<COMPILE_LANG_AND_ID:CXX,Clang>:-Wshadow-uncaptured-local>
        $<$<COMPILE_LANGUAGE:C>:-Wall -Wextra>)
endfunction()
