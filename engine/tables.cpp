/*
 * Supplies the built-in lookup tables: normative heat flux outdoors and indoors, heat loss in a
 * channel, and water vapour pressure against temperature in both directions. Each grid is a flat
 * row-major constant, and only its column count turns it back into rows. The dew-point grid and
 * the range messages are worked out from the other grids while compiling, so a changed key reaches
 * them by itself. The KeyedTable objects at the end join cells, sizes, units and messages and are
 * what the rest of the program sees. Their row and column counts are typed by hand and must follow
 * any added row or column.
 */
#include "tables.h"

#include <array>
#include <span>

#include "refusals.h"

// Built-in tables as published, whole numbers. Row 0 holds the column keys, column 0 the row keys.

// clang-format off
namespace {

// normative heat flux, outdoors, more than 5000 h a year; rows: outer pipe diameter, m; columns: temperature, °C; cells: W/m, W/m² in the flat-surface row 1.42.
constexpr double kNormOutdoorLong[] = {
    0,    20,   50,   100,  150,  200,  250,  300,  350,  400,  450,  500,  550,  600,
    0.018,3,    8,    16,   24,   34,   45,   55,   67,   80,   93,   108,  123,  140,
    0.025,4,    9,    18,   28,   38,   49,   61,   74,   88,   103,  119,  135,  152,
    0.032,4,    11,   20,   30,   42,   54,   66,   80,   95,   111,  128,  146,  165,
    0.045,5,    12,   24,   36,   48,   62,   77,   93,   110,  128,  147,  167,  188,
    0.057,6,    14,   25,   38,   52,   66,   83,   100,  118,  136,  156,  177,  199,
    0.076,7,    15,   29,   44,   58,   75,   92,   111,  131,  152,  173,  197,  220,
    0.089,8,    17,   32,   47,   62,   80,   99,   119,  139,  162,  185,  209,  226,
    0.108,9,    19,   35,   52,   69,   88,   109,  130,  152,  175,  200,  225,  252,
    0.133,10,   22,   40,   57,   75,   99,   121,  144,  169,  194,  221,  250,  279,
    0.159,11,   24,   44,   62,   83,   109,  133,  157,  183,  211,  240,  270,  301,
    0.219,15,   30,   53,   75,   99,   129,  157,  185,  216,  247,  280,  314,  349,
    0.273,17,   35,   61,   86,   112,  145,  174,  206,  238,  273,  309,  345,  384,
    0.325,20,   40,   68,   96,   126,  160,  194,  227,  262,  300,  339,  378,  420,
    0.377,23,   45,   75,   106,  138,  177,  211,  248,  286,  326,  368,  411,  454,
    0.426,24,   49,   83,   115,  150,  191,  228,  267,  308,  351,  395,  440,  487,
    0.476,27,   53,   88,   123,  160,  204,  244,  284,  327,  373,  418,  466,  517,
    0.53, 29,   58,   96,   135,  171,  220,  261,  305,  349,  398,  446,  496,  549,
    0.63, 34,   66,   110,  152,  194,  248,  294,  342,  391,  444,  497,  554,  611,
    0.72, 39,   75,   122,  169,  214,  273,  323,  375,  429,  485,  544,  604,  664,
    0.82, 43,   83,   135,  172,  237,  301,  355,  411,  469,  530,  594,  657,  723,
    0.92, 48,   92,   149,  205,  258,  328,  386,  446,  509,  574,  642,  710,  779,
    1.02, 53,   101,  163,  223,  280,  355,  418,  482,  548,  618,  691,  753,  837,
    1.42, 5,    28,   44,   57,   69,   85,   97,   109,  122,  134,  146,  157,  169,
};

// normative heat flux, outdoors, not more than 5000 h a year; rows: outer pipe diameter, m; columns: temperature, °C; cells: W/m, W/m² in the flat-surface row 1.42.
constexpr double kNormOutdoorShort[] = {
    0,    20,   50,   100,  150,  200,  250,  300,  350,  400,  450,  500,  550,  600,
    0.018,4,    9,    18,   28,   38,   48,   61,   74,   87,   102,  117,  134,  152,
    0.025,5,    11,   21,   31,   43,   54,   67,   81,   97,   113,  130,  148,  167,
    0.032,5,    12,   23,   34,   47,   60,   74,   89,   104,  122,  140,  160,  180,
    0.045,7,    15,   27,   40,   54,   71,   86,   103,  122,  142,  163,  185,  208,
    0.057,7,    16,   30,   44,   58,   75,   93,   111,  130,  151,  174,  197,  221,
    0.076,8,    19,   34,   50,   67,   85,   104,  125,  146,  170,  194,  220,  245,
    0.089,9,    21,   37,   54,   71,   92,   112,  134,  157,  181,  208,  234,  262,
    0.108,11,   23,   41,   60,   80,   101,  123,  146,  171,  198,  226,  253,  283,
    0.133,12,   26,   46,   66,   88,   114,  138,  164,  191,  221,  251,  282,  314,
    0.159,15,   29,   52,   73,   97,   126,  152,  180,  210,  241,  272,  305,  340,
    0.219,18,   36,   63,   89,   117,  151,  181,  215,  249,  284,  321,  359,  399,
    0.273,21,   42,   72,   103,  132,  170,  203,  240,  276,  316,  356,  398,  441,
    0.325,25,   48,   83,   115,  149,  189,  228,  266,  307,  349,  393,  438,  485,
    0.377,29,   54,   92,   127,  164,  209,  250,  291,  335,  382,  429,  477,  527,
    0.426,31,   60,   100,  139,  178,  226,  271,  317,  362,  412,  462,  513,  567,
    0.476,34,   66,   108,  149,  191,  244,  290,  338,  386,  439,  491,  545,  602,
    0.53, 37,   72,   117,  162,  206,  264,  311,  362,  415,  470,  526,  583,  642,
    0.63, 44,   82,   135,  185,  236,  299,  354,  409,  467,  528,  590,  653,  718,
    0.72, 49,   94,   151,  205,  262,  331,  390,  451,  513,  580,  646,  714,  784,
    0.82, 55,   105,  168,  228,  290,  367,  431,  496,  564,  636,  708,  782,  857,
    0.92, 62,   116,  185,  251,  318,  399,  471,  541,  614,  691,  768,  848,  928,
    1.02, 68,   127,  203,  273,  345,  435,  510,  586,  664,  747,  829,  914,  1003,
    1.42, 21,   36,   58,   72,   89,   109,  125,  135,  156,  171,  186,  201,  217,
};

// normative heat flux, indoors, more than 5000 h a year; rows: outer pipe diameter, m; columns: temperature, °C; cells: W/m, W/m² in the flat-surface row 1.42.
constexpr double kNormIndoorLong[] = {
    0,    20,   50,   100,  150,  200,  250,  300,  350,  400,  450,  500,  550,  600,
    0.018,6,    6,    14,   22,   32,   42,   53,   65,   77,   91,   106,  120,  136,
    0.025,7,    7,    16,   26,   36,   46,   58,   71,   85,   100,  116,  132,  149,
    0.032,8,    8,    18,   28,   39,   51,   63,   78,   92,   108,  125,  142,  160,
    0.045,10,   10,   21,   33,   46,   59,   74,   90,   107,  125,  143,  163,  184,
    0.057,10,   10,   22,   35,   49,   64,   79,   96,   114,  133,  152,  173,  194,
    0.076,12,   12,   26,   40,   55,   72,   90,   107,  127,  148,  169,  192,  216,
    0.089,13,   13,   28,   43,   59,   78,   95,   114,  135,  158,  180,  204,  229,
    0.108,14,   14,   31,   48,   65,   84,   104,  125,  147,  170,  195,  220,  247,
    0.133,17,   17,   35,   53,   72,   94,   116,  140,  164,  190,  216,  243,  273,
    0.159,19,   19,   39,   58,   78,   104,  128,  152,  179,  206,  234,  263,  294,
    0.219,23,   23,   47,   70,   94,   124,  151,  180,  209,  241,  273,  306,  342,
    0.273,27,   27,   54,   80,   106,  139,  169,  199,  231,  266,  302,  338,  376,
    0.325,31,   31,   62,   90,   119,  154,  186,  220,  255,  293,  330,  370,  411,
    0.377,35,   35,   68,   99,   131,  170,  205,  241,  278,  318,  359,  402,  446,
    0.426,38,   38,   74,   108,  142,  184,  221,  259,  299,  342,  386,  431,  477,
    0.476,42,   42,   81,   116,  152,  196,  235,  276,  318,  364,  409,  456,  506,
    0.53, 46,   46,   87,   125,  164,  211,  253,  296,  341,  388,  435,  486,  538,
    0.63, 54,   54,   100,  143,  186,  238,  285,  332,  382,  434,  486,  542,  598,
    0.72, 59,   59,   111,  159,  205,  262,  313,  365,  418,  474,  530,  591,  651,
    0.82, 67,   67,   124,  176,  226,  290,  344,  399,  457,  518,  581,  643,  708,
    0.92, 74,   74,   136,  193,  247,  316,  374,  435,  496,  562,  629,  695,  764,
    1.02, 82,   82,   149,  210,  286,  342,  405,  467,  534,  606,  676,  747,  820,
    1.42, 23,   23,   40,   54,   66,   83,   95,   107,  119,  132,  143,  155,  166,
};

// normative heat flux, indoors, not more than 5000 h a year; rows: outer pipe diameter, m; columns: temperature, °C; cells: W/m, W/m² in the flat-surface row 1.42.
constexpr double kNormIndoorShort[] = {
    0,    20,   50,   100,  150,  200,  250,  300,  350,  400,  450,  500,  550,  600,
    0.018,7,    7,    16,   25,   35,   46,   58,   70,   83,   98,   113,  129,  146,
    0.025,8,    8,    18,   28,   39,   51,   64,   78,   92,   108,  125,  142,  161,
    0.032,9,    9,    20,   31,   43,   56,   70,   85,   100,  118,  135,  154,  173,
    0.045,10,   10,   23,   37,   51,   66,   82,   99,   117,  136,  156,  178,  200,
    0.057,12,   12,   26,   39,   54,   71,   88,   106,  125,  146,  166,  190,  213,
    0.076,14,   14,   30,   46,   62,   81,   99,   119,  141,  163,  186,  211,  237,
    0.089,16,   16,   33,   50,   67,   86,   106,  128,  150,  175,  199,  226,  253,
    0.108,18,   18,   36,   55,   74,   95,   117,  140,  164,  190,  217,  245,  274,
    0.133,20,   20,   41,   62,   82,   108,  132,  157,  183,  213,  242,  272,  303,
    0.159,22,   22,   45,   68,   91,   119,  145,  172,  201,  232,  263,  295,  330,
    0.219,29,   29,   56,   82,   110,  143,  173,  205,  239,  274,  310,  347,  386,
    0.273,34,   34,   65,   94,   124,  161,  194,  230,  266,  305,  343,  384,  426,
    0.325,38,   38,   74,   106,  139,  180,  216,  255,  294,  337,  379,  423,  469,
    0.377,42,   42,   82,   118,  154,  198,  239,  280,  323,  368,  414,  462,  510,
    0.426,48,   48,   90,   130,  168,  215,  259,  303,  349,  397,  446,  496,  549,
    0.476,51,   51,   98,   138,  180,  233,  278,  324,  372,  423,  474,  527,  582,
    0.53, 57,   57,   106,  150,  194,  251,  298,  348,  399,  453,  507,  564,  622,
    0.63, 65,   65,   122,  172,  222,  286,  338,  394,  450,  510,  570,  634,  695,
    0.72, 73,   73,   136,  191,  247,  315,  374,  433,  494,  559,  624,  691,  760,
    0.82, 82,   82,   152,  212,  274,  349,  412,  477,  543,  614,  685,  757,  830,
    0.92, 91,   91,   167,  234,  300,  382,  450,  520,  592,  668,  743,  821,  903,
    1.02, 100,  100,  183,  254,  326,  415,  489,  563,  640,  722,  802,  884,  969,
    1.42, 29,   29,   50,   68,   84,   106,  121,  136,  150,  167,  181,  196,  210,
};

// supply-pipe heat loss in a channel, more than 5000 h a year; rows: outer pipe diameter, m; columns: temperature, °C; cells: W/m.
constexpr double kChannelNormOver5000[] = {
    0,    65,   90,   110,
    0.032,14,   20,   24,
    0.038,15,   20,   26,
    0.045,16,   22,   27,
    0.057,17,   24,   30,
    0.076,20,   29,   34,
    0.089,21,   31,   37,
    0.108,24,   35,   41,
    0.133,26,   38,   43,
    0.159,27,   42,   47,
    0.219,33,   49,   58,
    0.273,38,   54,   66,
    0.325,43,   60,   71,
    0.377,46,   64,   80,
    0.426,50,   70,   86,
    0.476,54,   79,   91,
    0.53, 58,   84,   100,
    0.63, 67,   93,   112,
    0.72, 76,   107,  128,
    0.82, 85,   119,  139,
    0.92, 90,   128,  150,
    1.02, 100,  140,  163,
    1.22, 114,  158,  190,
    1.42, 130,  179,  224,
};

// supply-pipe heat loss in a channel, not more than 5000 h a year; rows: outer pipe diameter, m; columns: temperature, °C; cells: W/m.
constexpr double kChannelNormUpTo5000[] = {
    0,    65,   90,   110,
    0.032,15,   22,   26,
    0.038,16,   23,   28,
    0.045,18,   25,   31,
    0.057,19,   28,   34,
    0.076,23,   32,   40,
    0.089,25,   35,   43,
    0.108,28,   39,   48,
    0.133,29,   42,   52,
    0.159,32,   46,   55,
    0.219,41,   55,   71,
    0.273,46,   65,   79,
    0.325,53,   74,   88,
    0.377,58,   79,   98,
    0.426,65,   87,   105,
    0.476,70,   95,   115,
    0.53, 75,   107,  130,
    0.63, 83,   119,  145,
    0.72, 91,   139,  157,
    0.82, 106,  150,  181,
    0.92, 117,  162,  199,
    1.02, 129,  169,  212,
    1.22, 157,  218,  255,
    1.42, 173,  241,  274,
};

// saturation vapour pressure of water over temperature; one data row with row key 1: column keys °C, cells mm Hg.
constexpr double kVapourPressureTable[] = {
    // keys
    0, -40,   -39,   -38,   -37,   -36,   -35,   -34,   -33,   -32,   -31,
       -30,   -29,   -28,   -27,   -26,   -25,   -24,   -23,   -22,   -21,
       -20,   -19,   -18,   -17,   -16,   -15,   -14,   -13,   -12,   -11,
       -10,   -9,    -8,    -7,    -6,    -5,    -4,    -3,    -2,    -1,
       0,     1,     2,     3,     4,     5,     6,     7,     8,     9,
       10,    11,    12,    13,    14,    15,    16,    17,    18,    19,
       20,    21,    22,    23,    24,    25,    26,    27,    28,    29,
       30,    31,    32,    33,    34,    35,    36,    37,    38,    39,
       40,    41,    42,    43,    44,    45,    46,    47,    48,    49,
       50,    51,
    // values
    1, 0.093, 0.105, 0.119, 0.134, 0.15,  0.167, 0.185, 0.205, 0.227, 0.252,
       0.28,  0.31,  0.34,  0.38,  0.42,  0.47,  0.52,  0.58,  0.64,  0.7,
       0.77,  0.85,  0.94,  1.03,  1.13,  1.24,  1.36,  1.49,  1.63,  1.78,
       1.95,  2.13,  2.32,  2.53,  2.76,  3.01,  3.28,  3.57,  3.88,  4.22,
       4.58,  4.93,  5.29,  5.69,  6.1,   6.54,  7.01,  7.51,  8.05,  8.61,
       9.21,  9.84,  10.52, 11.23, 11.99, 12.79, 13.63, 14.53, 15.48, 16.48,
       17.54, 18.65, 19.83, 21.07, 22.38, 23.76, 25.21, 26.74, 28.35, 30.04,
       31.82, 33.87, 35.66, 37.73, 39.9,  42.18, 44.56, 47.07, 49.69, 52.44,
       55.32, 58.34, 61.5,  64.8,  68.26, 71.88, 75.65, 79.6,  83.71, 88.02,
       92.51, 97.01,
};

// Counts the row-key column plus the 92 temperatures from -40 to 51 °C, so the grid has 2 × 93 =
// 186 cells and the value for the key at index j stands at 93 + j. A temperature t sits in column
// t + 41: 20 °C is at index 61 and its pressure, 17.54, at 93 + 61 = 154. A new temperature needs
// its pressure and a higher count here, otherwise keys and values no longer line up.
constexpr int kVapourColumns = 93;

// dew point over saturation vapour pressure: the pairs above with keys and values swapped.
constexpr auto kDewPointTable = [] {
  // The swapped grid has the shape of its source, so the same offset, kColumns + j, reaches the
  // data row in both.
  constexpr int kColumns = kVapourColumns;
  // The zero fill also settles the corner cell at index 0, which nothing below writes.
  std::array<double, 2 * kColumns> swapped{};
  // The loop leaves out column 0, so this key is set by hand. It equals the row key of the source
  // grid, which lets both tables be asked with the same row key.
  swapped[kColumns] = 1;  // row key of the data row
  // The swapped keys ascend only because the pressures rise strictly with temperature, from 0.093
  // to 97.01. A pressure entered twice would give two columns the same key, and one out of order
  // would break the ascending keys. At j = 41 the source pairs 0 °C with 4.58 mm Hg, so 4.58
  // becomes the key and 0 the value.
  for (int j = 1; j < kColumns; ++j) {
    swapped[j] = kVapourPressureTable[kColumns + j];
    swapped[kColumns + j] = kVapourPressureTable[j];
  }
  // The result is a constant computed from the pressure grid, so a corrected pair changes both
  // directions together and no second list has to be kept in step.
  return swapped;
}();

// The range messages each table carries name its own first and last keys, and always speak of
// the coolant temperature and the pipe diameter.
struct RangeMessages {
  // Holds the ends of the keys in row 0, for example 20 and 600 in the four norm tables and 65 and
  // 110 in the two channel tables.
  RefusalTextBuffer column;
  // Holds the ends of the keys in column 0, for example 0.018 and 1.42 in the norm tables. The
  // vapour-pressure and dew-point grids have one data row, so both ends are 1 there.
  RefusalTextBuffer row;
};
// Reads the four outermost keys of a grid and puts them into the two refusal texts. It needs at
// least two columns and two rows, the first of each being keys, with the keys in ascending order
// so that first and last are also lowest and highest. The results initialise constexpr variables,
// so an index outside the cells stops the build instead of reading stray memory at run time.
constexpr RangeMessages RangeMessagesOf(std::span<const double> cells, int columns) {
  // Converted once, so that the index arithmetic and the division below stay in the unsigned type
  // of cells.size().
  const auto width = static_cast<std::size_t>(columns);
  // Row-major access that counts the key row and key column too. In the outdoor long-service grid,
  // pipe 0.108 is row 8 and 100 °C is column 3, so the cell is 8 × 14 + 3 = 115, which holds 35
  // W/m.
  const auto at = [&](std::size_t row, std::size_t column) { return cells[row * width + column]; };
  // The division counts whole rows: 336 cells over 14 columns give 24 rows, and the last has index
  // 23. It rounds down, so the cells of an incomplete last row would be left out without any
  // message.
  const std::size_t lastRow = cells.size() / width - 1;
  // Both ranges start at index 1, because the cell at row 0, column 0 is a filler and no key. The
  // order of the two texts must match the members of RangeMessages: they share one type, so
  // swapped texts would still compile.
  return {RefusalTextWith(Refusal::TableTemperatureRange, {at(0, 1), at(0, width - 1)}),
          RefusalTextWith(Refusal::TableDiameterRange, {at(1, 0), at(lastRow, 0)})};
}

// One row-key column and 13 temperatures, 20 to 600 °C. The compiler does not check this against
// the data: with 7 the 336 cells would still divide evenly, and the temperature message would end
// at 250 instead of 600.
constexpr int kNormColumns = 14;
// One row-key column and the three supply temperatures 65, 90 and 110 °C, which makes 24 × 4 = 96
// cells in each channel grid.
constexpr int kChannelColumns = 4;
// These messages are constants of static storage duration, so the texts the tables take from them
// below remain for the whole run. Each needs the column count of its own grid, since the count is
// the only thing that tells the rows apart.
constexpr RangeMessages kNormOutdoorLongRanges = RangeMessagesOf(kNormOutdoorLong, kNormColumns);
constexpr RangeMessages kNormOutdoorShortRanges = RangeMessagesOf(kNormOutdoorShort, kNormColumns);
constexpr RangeMessages kNormIndoorLongRanges = RangeMessagesOf(kNormIndoorLong, kNormColumns);
constexpr RangeMessages kNormIndoorShortRanges = RangeMessagesOf(kNormIndoorShort, kNormColumns);
// For both channel grids the ends come out as 65 and 110 for the columns and 0.032 and 1.42 for
// the rows.
constexpr RangeMessages kChannelOver5000Ranges = RangeMessagesOf(kChannelNormOver5000, kChannelColumns);
constexpr RangeMessages kChannelUpTo5000Ranges = RangeMessagesOf(kChannelNormUpTo5000, kChannelColumns);
// With 186 cells and 93 columns the last row is row 1, the only data row. The column range is -40
// to 51.
constexpr RangeMessages kVapourPressureRanges = RangeMessagesOf(kVapourPressureTable, kVapourColumns);
// The column keys here are the swapped pressures, so the range runs from 0.093 to 97.01, taken
// from the derived grid and not from the source.
constexpr RangeMessages kDewPointRanges = RangeMessagesOf(kDewPointTable, kVapourColumns);

}  // namespace

// The tables stand outside the unnamed namespace, and their extern declarations in tables.h give
// them external linkage, which a const object at namespace scope would otherwise not have. The 24
// rows are the key row and 23 data rows. The last of these, 1.42, is in W/m² while the others are
// in W/m: at 600 °C the cells go from 837 at 1.02 to 169 at 1.42, so a value blended between those
// two rows would mix units.
const KeyedTable NormOutdoorLong{"NormOutdoorLong", "normative heat flux, outdoors, more than 5000 h a year", "m", "°C", "W/m, W/m² in the flat-surface row 1.42", 24, kNormColumns, kNormOutdoorLong,
    kNormOutdoorLongRanges.column.Text(), kNormOutdoorLongRanges.row.Text()};
// Same keys as the long-service table, so the two differ only in their cells: pipe 0.108 at 100 °C
// has 41 W/m here and 35 there. A row or column added to one of them has to be added to the other
// if the keys are to stay alike.
const KeyedTable NormOutdoorShort{"NormOutdoorShort", "normative heat flux, outdoors, not more than 5000 h a year", "m", "°C", "W/m, W/m² in the flat-surface row 1.42", 24, kNormColumns, kNormOutdoorShort,
    kNormOutdoorShortRanges.column.Text(), kNormOutdoorShortRanges.row.Text()};
// Indoors the cells under 20 and 50 °C are equal in every row, for example 14 and 14 for pipe
// 0.108, so the norm first rises beyond 50 °C. The repeated column keeps the temperature keys the
// same as outdoors.
const KeyedTable NormIndoorLong{"NormIndoorLong", "normative heat flux, indoors, more than 5000 h a year", "m", "°C", "W/m, W/m² in the flat-surface row 1.42", 24, kNormColumns, kNormIndoorLong,
    kNormIndoorLongRanges.column.Text(), kNormIndoorLongRanges.row.Text()};
// The columns for 20 and 50 °C repeat each other here as well, for example 18 and 18 for pipe
// 0.108. At 100 °C that pipe has 36 W/m, against 31 in the long-service table.
const KeyedTable NormIndoorShort{"NormIndoorShort", "normative heat flux, indoors, not more than 5000 h a year", "m", "°C", "W/m, W/m² in the flat-surface row 1.42", 24, kNormColumns, kNormIndoorShort,
    kNormIndoorShortRanges.column.Text(), kNormIndoorShortRanges.row.Text()};
// In the channel tables 1.42 is an ordinary pipe in W/m that continues the series: at 65 °C the
// cells run 100, 114 and 130 for 1.02, 1.22 and 1.42. The flat-surface meaning of that key belongs
// to the four norm tables only. Pipe 0.108 at 90 °C is cell 7 × 4 + 2 = 30, which holds 35.
const KeyedTable ChannelNormOver5000{"ChannelNormOver5000", "supply-pipe heat loss in a channel, more than 5000 h a year", "m", "°C", "W/m", 24, kChannelColumns, kChannelNormOver5000,
    kChannelOver5000Ranges.column.Text(), kChannelOver5000Ranges.row.Text()};
// Shares its row and column keys with the table above, and its cells are the larger ones: 39
// instead of 35 W/m for pipe 0.108 at 90 °C.
const KeyedTable ChannelNormUpTo5000{"ChannelNormUpTo5000", "supply-pipe heat loss in a channel, not more than 5000 h a year", "m", "°C", "W/m", 24, kChannelColumns, kChannelNormUpTo5000,
    kChannelUpTo5000Ranges.column.Text(), kChannelUpTo5000Ranges.row.Text()};
// Two rows only, the keys and the pressures. The row key 1 is a mere selector, hence the unit "-",
// and a lookup has to pass it to reach the data row.
const KeyedTable VapourPressureTable{"VapourPressureTable", "saturation vapour pressure of water over temperature", "-", "°C", "mm Hg", 2, kVapourColumns, kVapourPressureTable,
    kVapourPressureRanges.column.Text(), kVapourPressureRanges.row.Text()};
// The units trade places together with the cells: the columns are in mm Hg and the values in °C. A
// pressure of 17.54 leads back to 20 °C, the pair that the pressure table holds the other way
// round.
const KeyedTable DewPointTable{"DewPointTable", "dew point over saturation vapour pressure (the same pairs swapped)", "-", "mm Hg", "°C", 2, kVapourColumns, kDewPointTable,
    kDewPointRanges.column.Text(), kDewPointRanges.row.Text()};
// clang-format on
