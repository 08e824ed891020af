// A listing of a module's gauges for people: element trees with everything
// they declare, and mouse rectangle lists with their nesting.
#pragma once

#include <filesystem>
#include <ostream>

#include "loaded_module.h"

namespace host {

// Reads the declarations only; calls nothing in the module.
void describe_module(const LoadedModule& module, std::ostream& out);

// `gaugehost inspect`: loads the module as the simulator would (module init
// runs) and describes it. A module whose host fields lie in read-only memory
// cannot be loaded so; it is described as it stands after the list of those
// fields, and the result is false. Throws ModuleError for other faults.
bool inspect_module_file(const std::filesystem::path& file, std::ostream& out);

}  // namespace host
