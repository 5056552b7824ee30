#pragma once

struct Sp61Norms;

// The SP 61 norm tables the list's rows are computed with: those beside the program and the
// user's corrected copies, as lavior-calc loads them, read once on first use.
const Sp61Norms& ListNormTables();
