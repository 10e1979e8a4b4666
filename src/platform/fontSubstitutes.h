#pragma once

// The settings name the classic Japanese desktop faces ("ＭＳ 明朝",
// "ＭＳ ゴシック"). Where those are not installed, Qt is told to draw them with
// the IPA fonts, so the default text and status fonts show Japanese glyphs,
// and with IPAmj明朝 for the characters the IPA fonts lack.
void InstallFontSubstitutes();
