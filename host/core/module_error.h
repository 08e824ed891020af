// The error raised when a file cannot serve as a gauge module.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace host {

// Names the file and what is wrong with it, e.g.
// "gauges/Radios.so: export 'Linkage' missing".
class ModuleError : public std::runtime_error {
  public:
    ModuleError(const std::filesystem::path& file, const std::string& problem)
        : std::runtime_error(file.string() + ": " + problem) {}
};

// A module keeps fields the host writes in read-only memory; `problems` names
// each ("gauge 'Vsi', element 2 (needle): ... lies in read-only memory").
class ReadOnlyRecords : public ModuleError {
  public:
    ReadOnlyRecords(const std::filesystem::path& file, std::vector<std::string> problems)
        : ModuleError(file, summary(problems)), problems_(std::move(problems)) {}
    const std::vector<std::string>& problems() const { return problems_; }

  private:
    static std::string summary(const std::vector<std::string>& problems) {
        std::string text = problems.front();
        if (problems.size() > 1)
            text += " (and " + std::to_string(problems.size() - 1) + " more host fields)";
        return text;
    }

    std::vector<std::string> problems_;
};

}  // namespace host
