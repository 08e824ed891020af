// Where the running program's file lies, and where it finds what ships with
// it: beside itself, in a build and when installed alike, with no option.
//
//   a build              build/native/bin/gaugehost
//                        build/native/gauges/                the modules
//                        build/native/share/ostrel-panel/    links to the panels and sample flight
//   installed (Debian)   /usr/bin/gaugehost
//                        /usr/lib/ostrel-panel/gauges/       the modules
//                        /usr/share/ostrel-panel/            the panels, state files, sample flight
//
// The installed places are found from the program's own folder too, so a
// package unpacked under any root (dpkg-deb -x) finds its own files.
#pragma once

#include <filesystem>

namespace programs {

// The folder of the running executable; the current folder if unknown.
std::filesystem::path program_folder();

// The gauge modules: ../gauges beside the program when that folder is there
// (a build), else ../lib/ostrel-panel/gauges (installed).
std::filesystem::path module_folder();

// The panels (panels/NAME/panel.cfg with their bitmaps and state files) and
// the sample flight (sample_flight.txt): ../share/ostrel-panel beside the
// program, which the native build links to the sources.
std::filesystem::path data_folder();

// The complete panel: panels/default/panel.cfg in data_folder().
std::filesystem::path default_panel();

}  // namespace programs
