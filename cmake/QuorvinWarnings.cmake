# Warnings for the project's own targets: all of them on, and fatal when the
# build asks for it (./test.sh does), so the build stays free of warnings.
function(quorvin_set_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    if(QUORVIN_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
