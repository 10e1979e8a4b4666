# Compiler checks for the project's own targets: all warnings on, and fatal
# when the build asks for it (./test.sh does), so the build stays free of
# warnings; and no implicit conversion between QString and 8-bit text, so
# every literal and every byte string says how it is encoded.
function(quorvin_set_checks target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    if(QUORVIN_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII)
endfunction()
