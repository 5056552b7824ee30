#include "fields/freezing_time_text.h"

#include "engine/physical_constants.h"
#include "fields/field_text.h"

std::string MarginedStopTime(double limitHours, const std::string& limitText) {
  // The check keeps only the product: the time as given is the limit over the margin.
  std::string stop = FormatValue("%1.2f", limitHours / physics::kTimeMargin);
  while (stop.ends_with('0')) stop.pop_back();
  if (stop.ends_with(',')) stop.pop_back();
  return stop + " ч × " + FormatValue("%1.2f", physics::kTimeMargin) + " = " + limitText + " ч";
}
