// Keys as the desk's menus and key bars read them: one character, lower case counted as upper
// case by lowering every code above 90 by 32.
#pragma once

#include <string>

#include "platform/machine.h"

namespace kiro {

// The code of a one-character key, lowered by 32 when above 90; -1 for an extended or an
// empty key.
int key_code_upper(const std::string& key);

// Waits for a key (an empty one is read again) and gives key_code_upper of it.
int wait_key_upper(pc::Machine& machine);

}  // namespace kiro
