// Text fields of the task record: UTF-16 units on disk, UTF-8 for everything else.
#pragma once

#include "tasks/task_record.h"

#include <string>
#include <string_view>

namespace tesmira {

// The text up to the first zero unit (the whole field when it has none), as UTF-8. Unpaired
// surrogates become U+FFFD.
std::string TaskTextToUtf8(const TaskText& field);

// Stores `utf8` followed by a zero unit, cut to kTaskTextCapacity units without splitting a
// surrogate pair; the units after the zero keep their old content. Invalid UTF-8 bytes become
// U+FFFD.
void SetTaskText(TaskText& field, std::string_view utf8);

} // namespace tesmira
