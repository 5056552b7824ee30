#pragma once

// Whether a calculation's refusal only says that the surface needs no insulation: mode 2 when no
// condensation forms even on the bare surface. The design line and the record then say
// «изоляция не требуется» rather than call the calculation refused.
bool NoInsulationNeeded(const char* refusal);
