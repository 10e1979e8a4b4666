# The core library quorvin_core (alias Quorvin::core): everything of the
# program that needs Qt Core and ICU alone, no Qt Gui or Widgets: the code
# conversions, the code page 932, EUC-JP and ISO-2022-JP codecs, the
# settings record and file, the text document model and the recognition of
# encodings, code entry, the status captions, the character check and its
# command line, the character table's rows and text, the label-flow rule
# and the plain file, path and process routines. The program's windows
# (quorvin_app), the tests, the benchmarks and the fuzz targets link it.
#
# Included by the top-level CMakeLists.txt and by fuzz/CMakeLists.txt, which
# builds the same library with the fuzzer's instrumentation; the includer
# has found Qt6::Core, ICU::uc and ICU::i18n (the charset detector) and
# included QuorvinChecks.cmake.
cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH quorvin_root)
set(quorvin_src ${quorvin_root}/src)

add_library(quorvin_core STATIC)
add_library(Quorvin::core ALIAS quorvin_core)
target_sources(quorvin_core PRIVATE
    ${quorvin_src}/kanji/codePointText.cpp
    ${quorvin_src}/kanji/codePointText.h
    ${quorvin_src}/kanji/cp932.cpp
    ${quorvin_src}/kanji/cp932.h
    ${quorvin_src}/kanji/eucJp.cpp
    ${quorvin_src}/kanji/eucJp.h
    ${quorvin_src}/kanji/iconvConverter.h
    ${quorvin_src}/kanji/iso2022Jp.cpp
    ${quorvin_src}/kanji/iso2022Jp.h
    ${quorvin_src}/kanji/jisCharacterSets.cpp
    ${quorvin_src}/kanji/jisCharacterSets.h
    ${quorvin_src}/kanji/jisCharacters.cpp
    ${quorvin_src}/kanji/jisCharacters.h
    ${quorvin_src}/kanji/jisX0213.cpp
    ${quorvin_src}/kanji/jisX0213.h
    ${quorvin_src}/kanji/modKanji.cpp
    ${quorvin_src}/kanji/modKanji.h

    ${quorvin_src}/inspector/caretStep.cpp
    ${quorvin_src}/inspector/caretStep.h
    ${quorvin_src}/inspector/characterCategories.cpp
    ${quorvin_src}/inspector/characterCategories.h
    ${quorvin_src}/inspector/characterDetails.cpp
    ${quorvin_src}/inspector/characterDetails.h
    ${quorvin_src}/inspector/characterFixes.cpp
    ${quorvin_src}/inspector/characterFixes.h
    ${quorvin_src}/inspector/codeEntry.cpp
    ${quorvin_src}/inspector/codeEntry.h
    ${quorvin_src}/inspector/statusCaptions.cpp
    ${quorvin_src}/inspector/statusCaptions.h
    ${quorvin_src}/inspector/textCheck.cpp
    ${quorvin_src}/inspector/textCheck.h

    ${quorvin_src}/check/checkCommand.cpp
    ${quorvin_src}/check/checkCommand.h
    ${quorvin_src}/check/checkResults.cpp
    ${quorvin_src}/check/checkResults.h
    ${quorvin_src}/check/textSegments.cpp
    ${quorvin_src}/check/textSegments.h

    ${quorvin_src}/command/OrderedOutput.cpp
    ${quorvin_src}/command/OrderedOutput.h
    ${quorvin_src}/command/commandFiles.cpp
    ${quorvin_src}/command/commandFiles.h
    ${quorvin_src}/command/commandLine.cpp
    ${quorvin_src}/command/commandLine.h
    ${quorvin_src}/command/commandMessages.cpp
    ${quorvin_src}/command/commandMessages.h
    ${quorvin_src}/command/commandOptions.cpp
    ${quorvin_src}/command/commandOptions.h
    ${quorvin_src}/command/fileConversion.cpp
    ${quorvin_src}/command/fileConversion.h
    ${quorvin_src}/command/runCheck.cpp
    ${quorvin_src}/command/runCheck.h
    ${quorvin_src}/command/runConvert.cpp
    ${quorvin_src}/command/runConvert.h
    ${quorvin_src}/command/textFixes.cpp
    ${quorvin_src}/command/textFixes.h

    ${quorvin_src}/list/characterList.cpp
    ${quorvin_src}/list/characterList.h
    ${quorvin_src}/list/listText.cpp
    ${quorvin_src}/list/listText.h

    ${quorvin_src}/document/DocumentModel.cpp
    ${quorvin_src}/document/DocumentModel.h
    ${quorvin_src}/document/byteSyntax.cpp
    ${quorvin_src}/document/byteSyntax.h
    ${quorvin_src}/document/documentMessages.cpp
    ${quorvin_src}/document/documentMessages.h
    ${quorvin_src}/document/diskStamp.cpp
    ${quorvin_src}/document/diskStamp.h
    ${quorvin_src}/document/encodingDetection.cpp
    ${quorvin_src}/document/encodingDetection.h
    ${quorvin_src}/document/encodingNames.cpp
    ${quorvin_src}/document/encodingNames.h
    ${quorvin_src}/document/fileBytes.cpp
    ${quorvin_src}/document/fileBytes.h
    ${quorvin_src}/document/textDocument.cpp
    ${quorvin_src}/document/textDocument.h
    ${quorvin_src}/document/textEncoding.cpp
    ${quorvin_src}/document/textEncoding.h
    ${quorvin_src}/document/textSource.cpp
    ${quorvin_src}/document/textSource.h

    ${quorvin_src}/settings/SettingsRecord.cpp
    ${quorvin_src}/settings/SettingsRecord.h
    ${quorvin_src}/settings/fontSizeLists.h
    ${quorvin_src}/settings/settingsFile.cpp
    ${quorvin_src}/settings/settingsFile.h
    ${quorvin_src}/settings/settingsFolder.cpp
    ${quorvin_src}/settings/settingsFolder.h

    ${quorvin_src}/platform/FrameFit.cpp
    ${quorvin_src}/platform/FrameFit.h
    ${quorvin_src}/platform/appTitle.h
    ${quorvin_src}/platform/inputMethodChoice.cpp
    ${quorvin_src}/platform/inputMethodChoice.h
    ${quorvin_src}/platform/modComDlg.h
    ${quorvin_src}/platform/modStdLib.cpp
    ${quorvin_src}/platform/modStdLib.h
    ${quorvin_src}/platform/processSignals.cpp
    ${quorvin_src}/platform/processSignals.h
    ${quorvin_src}/platform/qtTranslation.cpp
    ${quorvin_src}/platform/qtTranslation.h
    ${quorvin_src}/platform/screenArea.h
    ${quorvin_src}/platform/twips.h

    ${quorvin_src}/system/DescriptorDevice.cpp
    ${quorvin_src}/system/DescriptorDevice.h
    ${quorvin_src}/system/systemFile.cpp
    ${quorvin_src}/system/systemFile.h
    ${quorvin_src}/system/systemPath.cpp
    ${quorvin_src}/system/systemPath.h

    ${quorvin_src}/help/desktopOpener.cpp
    ${quorvin_src}/help/desktopOpener.h

    ${quorvin_src}/main/keyCommands.cpp
    ${quorvin_src}/main/keyCommands.h
    ${quorvin_src}/main/listGeometry.cpp
    ${quorvin_src}/main/listGeometry.h
    ${quorvin_src}/main/statusLayout.cpp
    ${quorvin_src}/main/statusLayout.h
    ${quorvin_src}/main/windowPlacement.cpp
    ${quorvin_src}/main/windowPlacement.h
    ${quorvin_src}/main/zoomSizes.cpp
    ${quorvin_src}/main/zoomSizes.h

    ${quorvin_src}/fontset/FontSetWork.cpp
    ${quorvin_src}/fontset/FontSetWork.h
    ${quorvin_src}/fontset/fontFamilies.cpp
    ${quorvin_src}/fontset/fontFamilies.h)
target_include_directories(quorvin_core PUBLIC ${quorvin_src})
target_link_libraries(quorvin_core PUBLIC Qt6::Core ICU::uc ICU::i18n)
quorvin_set_checks(quorvin_core)
