#include <gtest/gtest.h>

#include <string>

#include "engine/tables.h"
#include "text/number_format.h"

namespace {

// Each table's two range messages are fixed texts; they must name that table's own first and
// last keys exactly as printf("%1.0f") and printf("%5.3f") would.
TEST(TableRangeMessages, NameEachTablesOwnLimits) {
  for (const KeyedTable* table :
       {&NormOutdoorLong, &NormOutdoorShort, &NormIndoorLong, &NormIndoorShort, &ChannelNormOver5000,
        &ChannelNormUpTo5000, &VapourPressureTable, &DewPointTable}) {
    SCOPED_TRACE(table->name);
    const KeyedTable& g = *table;
    EXPECT_EQ(g.columnRangeMessage, "Температура теплоносителя\nдолжна быть от " +
                                        FormatFixed(g.At(0, 1), 1, 0) + "C до " +
                                        FormatFixed(g.At(0, g.columns - 1), 1, 0) + "C");
    EXPECT_EQ(g.rowRangeMessage, "Диаметр трубы должен быть от " + FormatFixed(g.At(1, 0), 5, 3) + "м до " +
                                     FormatFixed(g.At(g.rows - 1, 0), 5, 3) + "м");
  }
}

}  // namespace
