#pragma once

// Ends the process at once with exit code 0: standard output and error are flushed, and no
// window is closed, no event loop is finished and no destructor runs. The program keeps
// nothing on disk, so nothing is lost.
[[noreturn]] void EndProcessNow();
