/*
 * Looks a result column's captions up and hands back the description alone.
 */
#include "pipelist/result_captions.h"

#include "batch/column_captions.h"

const char* ResultColumnCaption(std::string_view name) { return ResultColumnCaptions(name).description; }
