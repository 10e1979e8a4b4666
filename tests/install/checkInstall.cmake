# Installs the build into a fresh temporary prefix and checks that every
# file lands where the README says, then uninstalls it the README's way
# (removing every file that install_manifest.txt lists) and checks that
# nothing is left behind.
#
#   cmake -DBUILD_DIR=<build> -DSOURCE_DIR=<source> -DPREFIX=<temp>
#         -DICON_SIZES=<16;32;...> -P checkInstall.cmake
cmake_minimum_required(VERSION 3.25)

foreach(variable BUILD_DIR SOURCE_DIR PREFIX ICON_SIZES)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "${variable} is not set")
    endif()
endforeach()

function(expect condition_text)
    if(NOT (${ARGN}))
        message(SEND_ERROR "not so: ${condition_text}")
    endif()
endfunction()

# The install below rewrites the build's install_manifest.txt, which a
# user may need to uninstall a real installation: keep it and put it back.
set(manifest ${BUILD_DIR}/install_manifest.txt)
set(kept_manifest ${PREFIX}.kept_manifest)
file(REMOVE_RECURSE ${PREFIX})
file(REMOVE ${kept_manifest})
if(EXISTS ${manifest})
    file(RENAME ${manifest} ${kept_manifest})
endif()

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE install_result OUTPUT_QUIET)
file(STRINGS ${manifest} installed)
file(REMOVE ${manifest})
if(EXISTS ${kept_manifest})
    file(RENAME ${kept_manifest} ${manifest})
endif()
if(NOT install_result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${install_result}")
endif()

# The program folder: the program and its read-me side by side.
set(program ${PREFIX}/lib/quorvin/quorvin)
set(readme ${PREFIX}/lib/quorvin/Quorvin.txt)
execute_process(COMMAND test -f ${program} -a -x ${program} RESULT_VARIABLE not_executable)
expect("${program} is an executable file" not_executable EQUAL 0)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SOURCE_DIR}/resources/Quorvin.txt
                        ${readme} RESULT_VARIABLE readme_differs)
expect("${readme} is resources/Quorvin.txt" readme_differs EQUAL 0)

# The command links to the program, so the program still finds its folder.
set(command ${PREFIX}/bin/quorvin)
expect("${command} is a symbolic link" IS_SYMLINK ${command})
file(REAL_PATH ${command} command_target)
file(REAL_PATH ${program} program_path)
expect("${command} leads to ${program}" command_target STREQUAL program_path)
file(READ_SYMLINK ${command} link_text)
expect("the link is relative (${link_text})" link_text STREQUAL "../lib/quorvin/quorvin")

# The desktop entry starts the command and shows the icon.
set(desktop_entry ${PREFIX}/share/applications/quorvin.desktop)
expect("${desktop_entry} exists" EXISTS ${desktop_entry})
if(EXISTS ${desktop_entry})
    file(STRINGS ${desktop_entry} entry_lines)
    expect("the entry is an application" "Type=Application" IN_LIST entry_lines)
    expect("the entry runs quorvin with a file" "Exec=quorvin %f" IN_LIST entry_lines)
    expect("the entry names the icon quorvin" "Icon=quorvin" IN_LIST entry_lines)
endif()
foreach(size IN LISTS ICON_SIZES)
    set(icon ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/quorvin.png)
    expect("${icon} exists" EXISTS ${icon})
endforeach()

# Uninstall as the README says; every file the install made goes away.
foreach(file IN LISTS installed)
    file(REMOVE ${file})
endforeach()
file(GLOB_RECURSE left_behind LIST_DIRECTORIES false ${PREFIX}/*)
expect("uninstalling leaves no file behind (${left_behind})" NOT left_behind)
file(REMOVE_RECURSE ${PREFIX})
