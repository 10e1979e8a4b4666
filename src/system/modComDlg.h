#pragma once

#include <cstdint>

// The option bits of the open and save dialogs, with the values the
// common dialog library gives them. clsComDlg reads the ones that change
// what the dialog accepts; the others only describe the look of the
// platform's own dialog and change nothing here.
namespace modComDlg {

inline constexpr std::int32_t OFN_READONLY = 0x1;
inline constexpr std::int32_t OFN_OVERWRITEPROMPT = 0x2;
inline constexpr std::int32_t OFN_HIDEREADONLY = 0x4;
inline constexpr std::int32_t OFN_PATHMUSTEXIST = 0x800;
inline constexpr std::int32_t OFN_FILEMUSTEXIST = 0x1000;
inline constexpr std::int32_t OFN_EXPLORER = 0x80000;
inline constexpr std::int32_t OFN_LONGNAMES = 0x200000;

} // namespace modComDlg
