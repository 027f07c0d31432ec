# Warnings for our own targets; Qt's headers come in as system headers.
function(pelto_enable_warnings target)
    target_compile_options(${target} PRIVATE
        $<$<COMPILE_LANGUAGE:CXX>:-Wall -Wextra -Wshadow=local -Wnon-virtual-dtor -Woverloaded-virtual>
        $<$<COMPILE_LANGUAGE:C>:-Wall -Wextra>)
endfunction()
