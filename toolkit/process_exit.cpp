/*
 * Flushes every open C output stream, because _Exit skips cleanup.
 */
#include "toolkit/process_exit.h"

#include <cstdio>
#include <cstdlib>

void EndProcessNow() {
  std::fflush(nullptr);
  std::_Exit(EXIT_SUCCESS);
}
