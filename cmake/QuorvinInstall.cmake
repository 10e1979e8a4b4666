# Installation: one program folder holding the program and its read-me
# (the settings file "Quorvin.ini" is written there too), a command in the
# bin folder that links to the program, a desktop entry and the icon.
#
#   <prefix>/lib/quorvin/quorvin         the program
#   <prefix>/lib/quorvin/Quorvin.txt     the read-me that Help opens
#   <prefix>/bin/quorvin                 symbolic link to ../lib/quorvin/quorvin
#   <prefix>/share/applications/quorvin.desktop
#   <prefix>/share/icons/hicolor/<n>x<n>/apps/quorvin.png
#
# The program finds its folder through the link: Qt resolves the link to
# the program file itself.
include(GNUInstallDirs)

set(QUORVIN_INSTALL_PROGRAMDIR "lib/quorvin" CACHE STRING
    "Program folder, relative to the prefix: the program, its read-me and its settings file")

install(TARGETS quorvin RUNTIME DESTINATION ${QUORVIN_INSTALL_PROGRAMDIR})
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/resources/Quorvin.txt
        DESTINATION ${QUORVIN_INSTALL_PROGRAMDIR})

# The link is relative, so the installed tree can be moved as a whole.
file(RELATIVE_PATH quorvin_link_target
     /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${QUORVIN_INSTALL_PROGRAMDIR}/quorvin)
install(CODE "
    set(quorvin_link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/quorvin\")
    message(STATUS \"Installing: \${quorvin_link}\")
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(REMOVE \"\${quorvin_link}\")
    file(CREATE_LINK \"${quorvin_link_target}\" \"\${quorvin_link}\" SYMBOLIC)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${quorvin_link}\")
")

install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/resources/quorvin.desktop
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
foreach(size IN LISTS quorvin_icon_sizes)
    install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/resources/icons/quorvin-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps
            RENAME quorvin.png)
endforeach()
