#pragma once

#include <string_view>

#include "fault.h"

// Why a text input cannot be a CSV list, judged from its first bytes: UTF-16 text, an old
// binary Excel workbook, a ZIP archive (a workbook that came through a pipe), lines that end in
// CR alone. Empty when nothing speaks against it.
Fault RefusedTextStart(std::string_view firstBytes);
