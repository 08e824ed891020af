// The fields of a module's records that belong to the host: the simulator
// writes them (module variable values, string text buffer pointers, the degrees
// of each nonlinearity table entry, its own fields of the gauge header), so a
// module must keep them in writable memory. The host checks them all at load,
// then writes them as the simulator does.
#pragma once

#include <string>
#include <vector>

#include "declared_lists.h"
#include "loaded_module.h"

namespace host {

// Every host field of every gauge of the module that lies in memory the host
// may not write (or a table too long to walk), one line each:
// "gauge 'Vsi', element 2 (needle): nonlinearity table entry 1 degrees lies in
// read-only memory". Gauges whose element tree cannot be walked are left to
// the placement, which reports them.
std::vector<std::string> read_only_host_fields(const LoadedModule& module);

// Writes each needle table entry's degrees: the angle, clockwise from twelve
// o'clock about the needle's pivot, at which its point lies (the angle the
// renderer turns the needle to for that entry's value). Call only for a module
// without read-only host fields.
void fill_table_degrees(const LoadedModule& module);

}  // namespace host
