#pragma once

#include <algorithm>
#include <array>

// How the number of one calculation came about, written by the mode routine as it computes:
// the inputs as read, the table lookups with the cells they used, the coefficients, the values
// of each pass, the solver's part, the results and notes. The status, the thickness shown and
// the message boxes are the outcome's (calc_outcome.h), which holds the record. A plain value:
// texts are literals and lists have fixed room, so writing it allocates nothing.

// A list with fixed room; what does not fit is dropped (the room covers every mode).
template <typename T, int Room>
struct FixedList {
  // Left uninitialised: only the first count items are ever read, and a fresh engine per
  // batch row would otherwise clear some kilobytes of records it never reads.
  std::array<T, Room> items;
  int count = 0;

  FixedList() = default;
  // A copy takes the items in use, not the whole room: an outcome handed back by value is a
  // few hundred bytes to copy, not kilobytes.
  FixedList(const FixedList& other) : count(other.count) { CopyItems(other); }
  FixedList& operator=(const FixedList& other) {
    if (this != &other) {
      count = other.count;
      CopyItems(other);
    }
    return *this;
  }

  void Add(const T& item) {
    if (count < Room) items[static_cast<std::size_t>(count++)] = item;
  }
  const T* begin() const { return items.data(); }
  const T* end() const { return items.data() + count; }
  bool empty() const { return count == 0; }
  void Clear() { count = 0; }

 private:
  void CopyItems(const FixedList& other) {
    std::copy(other.items.begin(), other.items.begin() + count, items.begin());
  }
};

// A named quantity: key for machines (snake_case), label with the symbol of the method, unit.
struct QuantityName {
  const char* key;
  const char* label;
  const char* unit;
};

struct Quantity {
  QuantityName name;
  double value;
};

// One table lookup: the keys asked for, the two rows and two columns the value lies between
// (row or column 0 being the keys themselves at the table's first row or column), the four
// cells, and the value found. The engine makes it whole as one value (RecordedLookup{}); with no
// member initialisers the two places in a record's list cost nothing when a fresh engine is
// made for each batch row.
struct RecordedLookup {
  const char* table;    // the table's name
  QuantityName result;  // what the value is
  double rowKey;
  double columnKey;
  bool found;
  std::array<double, 2> rowKeys;
  std::array<double, 2> columnKeys;
  std::array<std::array<double, 2>, 2> cells;  // [row][column]
  bool betweenRows;
  bool betweenColumns;
  double value;
};

// A coefficient of the norm base and where its value comes from.
struct RecordedCoefficient {
  QuantityName name;
  double value;
  const char* source;     // in words: the code's table and the case it applies to, or the user
  const char* sourceKey;  // the same for machines
};

// A norm cell that took part in the calculation while it still waits to be compared with the
// official text of the code.
struct RecordedCellToCheck {
  bool flatRow;      // the flat-surface row
  double rowKey;     // outer diameter, m; unused in the flat-surface row
  double columnKey;  // coolant temperature, °C
  double value;
};

// The norm base of modes 1 and 5 when it is not the built-in one.
struct NormBaseRecord {
  const char* document = nullptr;   // nullptr: the built-in tables and method
  const char* codeTable = nullptr;  // the table of the code the norm was read in
  const char* fileName = nullptr;   // the data file that holds it
  bool userTable = false;           // read from the user's corrected copy
  bool userTableRefused = false;    // the user's corrected copy could not be read: the shipped one was used
  bool pipeAsFlat = false;          // a pipe above the tables' largest bore, sized per m² of its surface
  FixedList<RecordedCoefficient, 3> coefficients;
  FixedList<RecordedCellToCheck, 4> cellsToCheck;

  // Keeps the lists' room uninitialised, as the rest of the record does.
  void Clear() {
    document = codeTable = fileName = nullptr;
    userTable = userTableRefused = pipeAsFlat = false;
    coefficients.Clear();
    cellsToCheck.Clear();
  }
};

// Notes that change nothing on the result line or in the message boxes.
enum class RecordNote {
  NegativeThickness,     // no insulation is needed for this condition
  PassLimitReached,      // the iteration stopped at its pass limit, unsettled
  RootFinished,          // the damped steps did not settle; the solver bisected the root itself
  NormBetweenRows,       // the norm was interpolated between two diameters
  NormBetweenColumns,    // the norm was interpolated between two temperatures
  UncheckedNormCell,     // a norm cell still to compare with the official text took part
  SurfaceLimitGoverns,   // the surface limit asks for a thicker layer than the norm: it is taken
  SurfaceLimitExceeded,  // the layer of the built-in norms leaves the surface above its limit
};

struct CalcRecord {
  static constexpr int kMaxPassValues = 10;
  static constexpr int kMaxPasses = 30;

  int mode = 0;  // 0: this mode has not been calculated yet

  // Option flags as read; -1 where the mode does not read the flag.
  int isPipe = -1;
  int indoor = -1;
  int metalCover = -1;
  int longService = -1;

  NormBaseRecord normBase;  // modes 1 and 5 under a norm base other than the built-in one

  FixedList<Quantity, 10> inputs;
  FixedList<RecordedLookup, 2> lookups;
  FixedList<Quantity, 12> values;  // coefficients and derived quantities, in the order computed

  // The iteration of modes 1 and 5: what each pass computed, in these columns.
  FixedList<QuantityName, kMaxPassValues> passColumns;
  FixedList<std::array<double, kMaxPassValues>, kMaxPasses> passes;
  bool iterated = false;
  bool settled = false;  // met its tolerance; false: stopped at its pass limit

  // The outer-diameter solver, over all its calls in this calculation.
  int solverCalls = 0;
  int solverSteps = 0;  // damped steps, all calls together
  bool rootFinished = false;

  FixedList<Quantity, 6> results;  // the thickness first, then what else the mode reports
  FixedList<RecordNote, 6> notes;

  bool Calculated() const { return mode != 0; }

  // Empties the record for a new calculation in the given mode, keeping its storage.
  void Start(int calculatedMode) {
    mode = calculatedMode;
    isPipe = indoor = metalCover = longService = -1;
    normBase.Clear();
    inputs.Clear();
    lookups.Clear();
    values.Clear();
    passColumns.Clear();
    passes.Clear();
    iterated = settled = false;
    solverCalls = solverSteps = 0;
    rootFinished = false;
    results.Clear();
    notes.Clear();
  }
  void Note(RecordNote note) {
    for (RecordNote present : notes) {
      if (present == note) return;
    }
    notes.Add(note);
  }
};
