#pragma once

#include "pipelist/list_print.h"

// The organisation, engineer and project the user has set, for the printed title block; the
// date is today's. The list's name is left to the caller.
TitleBlock TitleBlockFromSettings();
