# CLI11, Debian's header-only command-line parser (libcli11-dev), for every
# program's options, --help and --version. Its headers sit in /usr/include,
# which the Windows cross build must not search as a whole: that build sees
# them through a folder of the build tree that holds only CLI/.
find_path(CLI11_INCLUDE_DIR CLI/CLI.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH
          NO_DEFAULT_PATH)
if(NOT CLI11_INCLUDE_DIR)
  message(FATAL_ERROR "CLI11 not found: scripts/setup installs libcli11-dev")
endif()
set(cli11_only ${CMAKE_BINARY_DIR}/cli11-include)
file(MAKE_DIRECTORY ${cli11_only})
file(CREATE_LINK ${CLI11_INCLUDE_DIR}/CLI ${cli11_only}/CLI SYMBOLIC)
add_library(cli11 INTERFACE)
target_include_directories(cli11 SYSTEM INTERFACE ${cli11_only})
