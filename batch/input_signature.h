#pragma once

#include <string>
#include <string_view>

// Why a text input cannot be a CSV list, judged from its first bytes: UTF-16 text, an old
// binary Excel workbook, a ZIP archive (a workbook that came through a pipe), lines that end in
// CR alone. "" when nothing speaks against it.
std::string RefusedTextStart(std::string_view firstBytes);
