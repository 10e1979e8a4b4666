# The core library quorvin_core (alias Quorvin::core): everything of the
# program that needs Qt Core and ICU alone, no Qt Gui or Widgets, listed
# folder by folder in the order of the layers (scripts/checkLayers.py): the
# code conversions and codecs (kanji), the platform layer's Core side
# (system), what a character is (inspector), the text document model
# (document), the settings (settings), and the features' plain rules with
# the command line (rules). The program's windows (quorvin_app), the tests,
# the benchmarks and the fuzz targets link it.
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

    ${quorvin_src}/system/DescriptorDevice.cpp
    ${quorvin_src}/system/DescriptorDevice.h
    ${quorvin_src}/system/FrameFit.cpp
    ${quorvin_src}/system/FrameFit.h
    ${quorvin_src}/system/appTitle.h
    ${quorvin_src}/system/desktopOpener.cpp
    ${quorvin_src}/system/desktopOpener.h
    ${quorvin_src}/system/inputMethodChoice.cpp
    ${quorvin_src}/system/inputMethodChoice.h
    ${quorvin_src}/system/modComDlg.h
    ${quorvin_src}/system/modStdLib.cpp
    ${quorvin_src}/system/modStdLib.h
    ${quorvin_src}/system/processSignals.cpp
    ${quorvin_src}/system/processSignals.h
    ${quorvin_src}/system/qtTranslation.cpp
    ${quorvin_src}/system/qtTranslation.h
    ${quorvin_src}/system/screenArea.h
    ${quorvin_src}/system/settingsFolder.cpp
    ${quorvin_src}/system/settingsFolder.h
    ${quorvin_src}/system/systemFile.cpp
    ${quorvin_src}/system/systemFile.h
    ${quorvin_src}/system/systemPath.cpp
    ${quorvin_src}/system/systemPath.h
    ${quorvin_src}/system/twips.h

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

    ${quorvin_src}/document/DocumentModel.cpp
    ${quorvin_src}/document/DocumentModel.h
    ${quorvin_src}/document/byteSyntax.cpp
    ${quorvin_src}/document/byteSyntax.h
    ${quorvin_src}/document/diskStamp.cpp
    ${quorvin_src}/document/diskStamp.h
    ${quorvin_src}/document/documentMessages.cpp
    ${quorvin_src}/document/documentMessages.h
    ${quorvin_src}/document/encodingDetection.cpp
    ${quorvin_src}/document/encodingDetection.h
    ${quorvin_src}/document/japaneseReading.cpp
    ${quorvin_src}/document/japaneseReading.h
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
    ${quorvin_src}/settings/frameSetting.cpp
    ${quorvin_src}/settings/frameSetting.h
    ${quorvin_src}/settings/settingsFile.cpp
    ${quorvin_src}/settings/settingsFile.h

    ${quorvin_src}/rules/FontSetWork.cpp
    ${quorvin_src}/rules/FontSetWork.h
    ${quorvin_src}/rules/characterList.cpp
    ${quorvin_src}/rules/characterList.h
    ${quorvin_src}/rules/checkCommand.cpp
    ${quorvin_src}/rules/checkCommand.h
    ${quorvin_src}/rules/checkResults.cpp
    ${quorvin_src}/rules/checkResults.h
    ${quorvin_src}/rules/fontFamilies.cpp
    ${quorvin_src}/rules/fontFamilies.h
    ${quorvin_src}/rules/keyCommands.cpp
    ${quorvin_src}/rules/keyCommands.h
    ${quorvin_src}/rules/listText.cpp
    ${quorvin_src}/rules/listText.h
    ${quorvin_src}/rules/statusLayout.cpp
    ${quorvin_src}/rules/statusLayout.h
    ${quorvin_src}/rules/textSegments.cpp
    ${quorvin_src}/rules/textSegments.h
    ${quorvin_src}/rules/zoomSizes.cpp
    ${quorvin_src}/rules/zoomSizes.h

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
    ${quorvin_src}/command/textFixes.h)
target_include_directories(quorvin_core PUBLIC ${quorvin_src})
target_link_libraries(quorvin_core PUBLIC Qt6::Core ICU::uc ICU::i18n)
quorvin_set_checks(quorvin_core)
