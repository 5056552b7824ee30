/*
 * Turns calculation records, product orders and installed-layer checks into JSON text. JsonWriter
 * appends straight to the caller's TextBuffer and decides about commas from the last character
 * written, so several writers can follow one another on one buffer. NameTexts keeps the escaped
 * names of quantities for reuse. The Append functions add to a buffer, and the functions returning
 * a string wrap them for a single object.
 */
#include "calc_record_json.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "text/json_string.h"
#include "text/shortest_number.h"

namespace {

// The members "key", "label" and "unit" of a quantity's name, as JSON. A record names the same
// quantities row after row, and its labels are long: each name's members are escaped once and
// then copied, found by where the name's three texts are, which saves about a sixth of the time
// of lavior-calc --explain. A record's texts are literals (see CalcRecord), so the same place
// always holds the same text.
class NameTexts {
 public:
  // All places are made at once and the vector never grows, so a reference returned by Of is not
  // moved by later names.
  NameTexts() : entries_(kEntries) {}

  // Finds the escaped members of a name, or makes them on first sight. The three pointers are
  // compared, not the characters, so equal text at another address merely takes a second place.
  // The key must not be null, since a null key marks a free place. The returned reference holds
  // until its place is refilled, so callers should copy the text at once.
  const std::string& Of(const QuantityName& name) {
    const auto at = [](const char* text) { return reinterpret_cast<std::uintptr_t>(text); };
    // Mixes the three addresses in 64 bits and keeps the top 8, which gives 0 to 255. The shift of
    // 56 therefore belongs to kEntries = 256, and one cannot change without the other.
    const std::size_t home =
        ((at(name.key) ^ (at(name.label) >> 3) ^ (at(name.unit) >> 6)) * 0x9E3779B97F4A7C15ULL) >> 56;
    // Tries neighbouring places in turn and wraps round: from home 254 it goes to 255, then 0.
    for (std::size_t probe = 0; probe < kEntries; ++probe) {
      Entry& entry = entries_[(home + probe) % kEntries];
      // A free place ends the search. Places are never emptied again, so a name stored earlier
      // cannot lie beyond it.
      if (entry.key == nullptr) return Fill(entry, name);
      if (entry.key == name.key && entry.label == name.label && entry.unit == name.unit) return entry.members;
    }
    return Fill(entries_[home], name);  // a full table: the name takes its first place
  }

 private:
  // The engine names some hundred quantities; 2^8 places keep the probes short.
  static constexpr std::size_t kEntries = 256;

  struct Entry {
    const char* key = nullptr;
    const char* label = nullptr;
    const char* unit = nullptr;
    std::string members;
  };

  const std::string& Fill(Entry& entry, const QuantityName& name) {
    // Replaces all four fields together, so pointers and escaped text cannot belong to different
    // names.
    entry = {name.key, name.label, name.unit, Members(name)};
    return entry.members;
  }

  // Builds the three members without braces, so that a caller can add more members, such as
  // "value", to the same object.
  static std::string Members(const QuantityName& name) {
    TextBuffer members;
    members.Append("\"key\":");
    AppendJsonString(members, name.key);
    members.Append(",\"label\":");
    AppendJsonString(members, name.label);
    members.Append(",\"unit\":");
    AppendJsonString(members, name.unit);
    return members.Text();
  }

  std::vector<Entry> entries_;
};

// Writes into a text of the caller's, so a long explanation is built in one buffer.
class JsonWriter {
 public:
  explicit JsonWriter(TextBuffer& out) : out_(out) {}

  void Put(char c) { out_.Append(c); }
  void Put(std::string_view piece) { out_.Append(piece); }
  void Null() { Put(std::string_view("null")); }

  // JSON has no form for infinity or NaN, so these become null and the text stays parseable.
  void Number(double value) {
    if (std::isfinite(value)) {
      // Room provides space at the end of the buffer and Advance takes the position where writing
      // stopped, so the digits need no copy through a temporary string.
      out_.Advance(WriteShortestNumber(out_.Room(kShortestNumberRoom), value));
    } else {
      Null();
    }
  }
  void Integer(int value) {
    // The longest 32-bit value, -2147483648, takes 11 characters, so the conversion fits and its
    // error code need not be looked at.
    constexpr std::size_t kRoom = 16;
    char* at = out_.Room(kRoom);
    out_.Advance(std::to_chars(at, at + kRoom, value).ptr);
  }
  void Bool(bool value) { Put(value ? std::string_view("true") : std::string_view("false")); }
  // Three states in one int: a negative value means no answer and gives null, while 0 and 1 are
  // written as they are.
  void Flag(int value) {
    if (value < 0) {
      Null();
    } else {
      Integer(value);
    }
  }
  void String(std::string_view value) { AppendJsonString(out_, value); }
  // "key": — with a comma before it unless it opens its object. Keys are our own snake_case
  // names, short and with nothing to escape, so they go in as one piece.
  void Key(std::string_view key) {
    // The 4 extra characters are the comma, two quotes and the colon. The key mode needs at most 4
    // + 4 = 8, as in ,"mode": with its comma.
    char* at = out_.Room(key.size() + 4);
    if (NeedsSeparator()) *at++ = ',';
    *at++ = '"';
    std::memcpy(at, key.data(), key.size());
    at += key.size();
    *at++ = '"';
    *at++ = ':';
    // Without a comma one reserved character stays unused; Advance gets the true end, so it does
    // not enter the text.
    out_.Advance(at);
  }
  // One table a thread: the window and a list may write records at the same time.
  void NameMembers(const QuantityName& name) {
    thread_local NameTexts names;
    // The cached text is copied into the output here, before another name could overwrite its
    // place.
    Put(names.Of(name));
  }
  void Separate() {
    if (NeedsSeparator()) Put(',');
  }
  // No nesting depth is kept: a comma is needed unless the text is empty or ends in an opening
  // brace, an opening bracket or a colon. A brace inside a string value does not mislead it,
  // because such a value ends with its closing quote. Only Key, Separate and Array ask this
  // question; Put, Number and String add no comma themselves.
  bool NeedsSeparator() const {
    if (out_.Empty()) return false;
    const char last = out_.Back();
    return last != '{' && last != '[' && last != ':';
  }

  void Name(const QuantityName& name) {
    Put('{');
    NameMembers(name);
    Put('}');
  }
  void Quantity(const ::Quantity& quantity) {
    Put('{');
    NameMembers(quantity.name);
    Key("value");
    Number(quantity.value);
    Put('}');
  }
  // The callback writes exactly one value per item and no comma, since Separate runs before it.
  // The first item follows the bracket and gets none; an empty list gives [].
  template <typename List, typename Write>
  void Array(const List& list, Write write) {
    Put('[');
    for (const auto& item : list) {
      Separate();
      write(item);
    }
    Put(']');
  }
  void Pair(const std::array<double, 2>& pair) {
    Put('[');
    Number(pair[0]);
    // Number adds no separator, so the comma is written by hand here.
    Put(',');
    Number(pair[1]);
    Put(']');
  }

 private:
  TextBuffer& out_;
};

// These strings are what readers of the JSON match on, so they should stay fixed even if an
// enumerator is renamed. The switch has no default, which lets a compiler warn about a new note
// without a case; a value outside the list gives an empty string.
const char* NoteKey(RecordNote note) {
  switch (note) {
    case RecordNote::NegativeThickness: return "negative_thickness";
    case RecordNote::PassLimitReached: return "pass_limit_reached";
    case RecordNote::RootFinished: return "root_finished";
    case RecordNote::NormBetweenRows: return "norm_between_rows";
    case RecordNote::NormBetweenColumns: return "norm_between_columns";
    case RecordNote::UncheckedNormCell: return "unchecked_norm_cell";
    case RecordNote::SurfaceLimitGoverns: return "surface_limit_governs";
    case RecordNote::SurfaceLimitExceeded: return "surface_limit_exceeded";
  }
  return "";
}

void WriteLookup(JsonWriter& json, const RecordedLookup& lookup) {
  json.Put('{');
  json.Key("table");
  json.String(lookup.table);
  json.Key("result");
  json.Name(lookup.result);
  json.Key("row_key");
  json.Number(lookup.rowKey);
  json.Key("column_key");
  json.Number(lookup.columnKey);
  json.Key("found");
  json.Bool(lookup.found);
  // Keys and cells hold data only for a lookup that hit the table. The other branch writes the
  // same three names as null, so the object has the same members in both cases.
  if (lookup.found) {
    json.Key("row_keys");
    json.Pair(lookup.rowKeys);
    json.Key("column_keys");
    json.Pair(lookup.columnKeys);
    json.Key("cells");
    // The cells form a 2 × 2 array, one inner pair for each of the two entries of lookup.cells.
    json.Put('[');
    json.Pair(lookup.cells[0]);
    json.Put(',');
    json.Pair(lookup.cells[1]);
    json.Put(']');
  } else {
    for (const char* key : {"row_keys", "column_keys", "cells"}) {
      json.Key(key);
      json.Null();
    }
  }
  json.Key("between_rows");
  json.Bool(lookup.betweenRows);
  json.Key("between_columns");
  json.Bool(lookup.betweenColumns);
  json.Key("value");
  json.Number(lookup.value);
  json.Put('}');
}

// Written only when the norm base is not the built-in one, so that the record of the default path
// keeps its keys.
void WriteNormBase(JsonWriter& json, const NormBaseRecord& base) {
  json.Put('{');
  json.Key("document");
  json.String(base.document);
  json.Key("code_table");
  json.String(base.codeTable);
  json.Key("file");
  json.String(base.fileName);
  json.Key("user_table");
  json.Bool(base.userTable);
  // Written only when true, so its absence means that no user table was refused.
  if (base.userTableRefused) {
    json.Key("user_table_refused");
    json.Bool(true);
  }
  json.Key("pipe_as_flat");
  json.Bool(base.pipeAsFlat);
  json.Key("coefficients");
  json.Array(base.coefficients, [&](const RecordedCoefficient& coefficient) {
    json.Put('{');
    json.Key("key");
    json.String(coefficient.name.key);
    json.Key("label");
    json.String(coefficient.name.label);
    json.Key("unit");
    json.String(coefficient.name.unit);
    json.Key("value");
    json.Number(coefficient.value);
    json.Key("source");
    json.String(coefficient.source);
    json.Key("source_key");
    json.String(coefficient.sourceKey);
    json.Put('}');
  });
  json.Key("cells_to_check");
  json.Array(base.cellsToCheck, [&](const RecordedCellToCheck& cell) {
    json.Put('{');
    json.Key("flat_row");
    json.Bool(cell.flatRow);
    json.Key("row_key");
    // The flat-surface row has no diameter to report, so its key is null and flat_row tells the
    // reader why.
    if (cell.flatRow) {
      json.Null();
    } else {
      json.Number(cell.rowKey);
    }
    json.Key("column_key");
    json.Number(cell.columnKey);
    json.Key("value");
    json.Number(cell.value);
    json.Put('}');
  });
  json.Put('}');
}

void WriteIteration(JsonWriter& json, const CalcRecord& record) {
  // A calculation without passes writes null, which keeps it apart from an iterated one whose list
  // of passes is empty.
  if (!record.iterated) {
    json.Null();
    return;
  }
  json.Put('{');
  json.Key("columns");
  json.Array(record.passColumns, [&](const QuantityName& name) { json.Name(name); });
  json.Key("passes");
  json.Array(record.passes, [&](const auto& pass) {
    json.Put('[');
    // The number of columns comes from passColumns, not from the size of the stored pass, so
    // unused places at its end stay out and each row matches the names in "columns".
    for (int column = 0; column < record.passColumns.count; ++column) {
      if (column > 0) json.Put(',');
      json.Number(pass[static_cast<std::size_t>(column)]);
    }
    json.Put(']');
  });
  json.Key("pass_count");
  json.Integer(record.passes.count);
  json.Key("settled");
  json.Bool(record.settled);
  json.Put('}');
}

}  // namespace

// Writes members without the surrounding braces, so the caller opens and closes the object and may
// put members of its own around them. If the buffer already ends in a finished member, the first
// Key supplies the comma.
void AppendCalcRecordMembers(TextBuffer& out, const CalcOutcome& outcome, int mode) {
  const CalcRecord& record = outcome.record;
  JsonWriter json(out);
  json.Key("mode");
  json.Integer(mode);
  json.Key("calculated");
  json.Bool(record.Calculated());
  // A mode never calculated stops after two members: mode 3 then reads
  // {"mode":3,"calculated":false}. Readers have to test "calculated" before they look for the
  // rest.
  if (record.Calculated()) {
    json.Key("flags");
    json.Put('{');
    json.Key("is_pipe");
    json.Flag(record.isPipe);
    json.Key("indoor");
    json.Flag(record.indoor);
    json.Key("metal_cover");
    json.Flag(record.metalCover);
    json.Key("long_service");
    json.Flag(record.longService);
    json.Put('}');
    if (record.normBase.document != nullptr) {
      json.Key("norm_base");
      WriteNormBase(json, record.normBase);
    }
    json.Key("inputs");
    json.Array(record.inputs, [&](const Quantity& q) { json.Quantity(q); });
    json.Key("lookups");
    json.Array(record.lookups, [&](const RecordedLookup& lookup) { WriteLookup(json, lookup); });
    json.Key("values");
    json.Array(record.values, [&](const Quantity& q) { json.Quantity(q); });
    json.Key("iteration");
    WriteIteration(json, record);
    json.Key("solver");
    json.Put('{');
    json.Key("calls");
    json.Integer(record.solverCalls);
    json.Key("damped_steps");
    json.Integer(record.solverSteps);
    json.Key("root_finished");
    json.Bool(record.rootFinished);
    json.Put('}');
    json.Key("results");
    json.Array(record.results, [&](const Quantity& q) { json.Quantity(q); });
    json.Key("shown_thickness");
    // The thickness, the boxes and the refusal come from the outcome, while the members around
    // them come from its record.
    json.Number(outcome.thickness);
    json.Key("boxes");
    json.Array(outcome.messages, [&](const OutcomeMessage& box) { json.String(box.text); });
    json.Key("refused");
    json.Bool(outcome.Refused());
    json.Key("notes");
    json.Array(record.notes, [&](RecordNote note) { json.String(NoteKey(note)); });
  }
}

std::string CalcRecordJson(const CalcOutcome& outcome, int mode) {
  TextBuffer text(4096);  // a record of a mode with passes takes about 3 kB
  text.Append('{');
  AppendCalcRecordMembers(text, outcome, mode);
  text.Append('}');
  return text.Text();
}

namespace {

// A missing value is written as null instead of being left out, so the set of keys does not depend
// on the calculation.
void OptionalNumber(JsonWriter& json, const std::optional<double>& value) {
  if (value) {
    json.Number(*value);
  } else {
    json.Null();
  }
}

// The null test has to come first, because building a string_view from a null pointer is not
// allowed.
void OptionalString(JsonWriter& json, const char* value) {
  if (value != nullptr) {
    json.String(value);
  } else {
    json.Null();
  }
}

// Readers match on these strings as well; a status without a case would come out as an empty
// string.
const char* OrderStatusKey(OrderStatus status) {
  switch (status) {
    case OrderStatus::Ordered: return "ordered";
    case OrderStatus::NothingToOrder: return "nothing_to_order";
    case OrderStatus::Refused: return "refused";
  }
  return "";
}

const char* CheckStatusKey(CheckStatus status) {
  switch (status) {
    case CheckStatus::Holds: return "holds";
    case CheckStatus::Fails: return "fails";
    case CheckStatus::NotChecked: return "not_checked";
  }
  return "";
}

}  // namespace

// Writes a complete object with its braces. It opens with Put, which adds no comma, so inside a
// larger object the caller must have written the key, or in a list the comma, beforehand.
void AppendProductOrderJson(TextBuffer& out, const ProductOrder& order) {
  JsonWriter json(out);
  json.Put('{');
  json.Key("status");
  json.String(OrderStatusKey(order.status));
  json.Key("message");
  OptionalString(json, order.message);
  json.Key("surface");
  json.String(order.surface == Surface::Pipe ? "pipe" : "flat");
  // The first entry names std::pair and so fixes the element type; the braced entries after it are
  // converted to that type. The order here is the order of the members in the output. The counts
  // of layers and pipes are written apart, through Integer.
  for (const auto& [key, value] : {std::pair{"thickness_mm", order.thicknessMm},
                                   {"compaction", order.compaction},
                                   {"required_mm", order.requiredMm},
                                   {"rounded_mm", order.roundedMm},
                                   {"ordered_mm", order.orderedMm},
                                   {"installed_mm", order.installedMm},
                                   {"material_per_unit_m3", order.materialPerUnit},
                                   {"cladding_per_unit_m2", order.claddingPerUnit},
                                   {"run", order.run},
                                   {"material_m3", order.material},
                                   {"cladding_m2", order.cladding}}) {
    json.Key(key);
    json.Number(value);
  }
  json.Key("layers");
  json.Integer(order.layers);
  json.Key("pipes");
  json.Integer(order.pipes);
  json.Key("stock");
  json.Array(order.stock, [&](const OrderedStock& kind) {
    json.Put('{');
    json.Key("layer_mm");
    json.Number(kind.thicknessMm);
    json.Key("count");
    json.Integer(kind.count);
    json.Key("material_per_unit_m3");
    json.Number(kind.materialPerUnit);
    json.Key("material_m3");
    json.Number(kind.material);
    json.Put('}');
  });
  json.Key("first_choice_mm");
  // Without a step up there is no separate first choice to tell, and null says so; a number here
  // means the order moved on from it.
  if (order.SteppedUp()) {
    json.Number(order.firstChoiceMm);
  } else {
    json.Null();
  }
  json.Put('}');
}

// Like the order, a whole object that relies on the caller for any key or comma before it.
void AppendInstalledCheckJson(TextBuffer& out, const InstalledCheck& check) {
  JsonWriter json(out);
  json.Put('{');
  json.Key("status");
  json.String(CheckStatusKey(check.status));
  json.Key("reason");
  OptionalString(json, check.reason);
  json.Key("installed_thickness");
  json.Number(check.installedThickness);
  json.Key("per_metre");
  json.Bool(check.perMetre);
  // These values are optional and go through OptionalNumber: a quantity that the check did not
  // produce appears as null under its usual key.
  for (const auto& [key, value] : {std::pair{"heat_flux", check.heatFlux},
                                   {"surface_temp", check.surfaceTemp},
                                   {"lambda", check.lambda},
                                   {"alpha", check.alpha},
                                   {"k_supports", check.supportFactor},
                                   {"hours_to_freezing_point", check.hoursToFreezingPoint},
                                   {"hours_to_allowed_ice", check.hoursToAllowedIce},
                                   {"supply_loss", check.supplyLoss},
                                   {"return_loss", check.returnLoss},
                                   {"channel_air_temp", check.channelAirTemp},
                                   {"surface_limit", check.surfaceLimit}}) {
    json.Key(key);
    OptionalNumber(json, value);
  }
  json.Key("limit");
  json.Number(check.limit);
  json.Key("limit_holds");
  json.Bool(check.limitHolds);
  json.Key("surface_limit_holds");
  json.Bool(check.surfaceLimitHolds);
  json.Key("surface_limit_decides");
  json.Bool(check.surfaceLimitDecides);
  json.Key("channel_too_narrow");
  json.Bool(check.channelTooNarrow);
  json.Key("channel_too_low");
  json.Bool(check.channelTooLow);
  json.Key("passes");
  json.Array(check.passes, [&](const auto& pass) {
    json.Put('[');
    // Here the whole pass is written, with no count of used columns as in WriteIteration.
    for (std::size_t i = 0; i < pass.size(); ++i) {
      if (i > 0) json.Put(',');
      json.Number(pass[i]);
    }
    json.Put(']');
  });
  json.Key("settled");
  json.Bool(check.settled);
  json.Put('}');
}

// Convenience for a caller that wants the object alone; one that builds a longer text can use
// AppendProductOrderJson on its own buffer and save the copy.
std::string ProductOrderJson(const ProductOrder& order) {
  TextBuffer text;
  AppendProductOrderJson(text, order);
  return text.Text();
}

std::string InstalledCheckJson(const InstalledCheck& check) {
  TextBuffer text;
  AppendInstalledCheckJson(text, check);
  return text.Text();
}
