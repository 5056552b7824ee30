#pragma once

// Texts of the three information pages about the mats (Memo1..Memo3), UTF-8.
// Lines are separated by '\n' with no break after the last one. The lines are broken by hand
// so that each fits the 393-pixel page in Arial 12-pixel type; headings are centred with
// leading blanks, and Memo3 puts its values at the right with tabs (80-pixel stops) and blanks.

// "Общие сведения о материале": 26 lines.
extern const char* const Memo1Text;

// "Область применения": 30 lines.
extern const char* const Memo2Text;

// "Технические характеристики": 18 lines.
extern const char* const Memo3Text;
