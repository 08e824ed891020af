/*
 * Opens a gauge module's shared library, finds its ImportTable and Linkage exports and checks
 * their ids and every gauge header before anything else uses the module. The constructor walks
 * Linkage's gauge pointer list to its null end, checks each header with check_gauge and keeps it
 * in gauges_. Only after all checks pass does it write the services pointer into ImportTable.
 * find_gauge and root_of then read the kept headers, and every failure throws ModuleError naming
 * the file.
 */
#include "loaded_module.h"

#include <cstring>

#include "module_error.h"
#include "names.h"

namespace host {
namespace {

// memchr looks only this far for the gauge name's terminating null; a name with none in its first
// 256 bytes counts as missing.
constexpr std::size_t kMaxGaugeName = 256;

// A missing export throws instead of returning null, so callers use the result without a null
// check.
template <typename Record>
Record* exported(const DynamicLibrary& library, const char* name) {
    void* address = library.symbol(name);
    if (address == nullptr)
        throw ModuleError(library.file(), std::string("export '") + name + "' missing");
    return static_cast<Record*>(address);
}

void check_gauge(const std::filesystem::path& file, std::size_t index,
                 const gauge::GaugeHeader& header) {
    const std::string where = "gauge " + std::to_string(index + 1) + " of Linkage";
    if (header.version != 700 && header.version != 800)
        throw ModuleError(file, where + ": header version " + std::to_string(header.version) +
                                    ", expected 700 or 800");
    if (header.name == nullptr || memchr(header.name, '\0', kMaxGaugeName) == nullptr)
        throw ModuleError(file, where + ": no gauge name");
    // root_of later returns elements[0] unchecked, so a gauge without it is rejected here.
    if (header.elements == nullptr || header.elements[0] == nullptr)
        throw ModuleError(file, where + " ('" + header.name + "'): no root element");
}

}  // namespace

LoadedModule::LoadedModule(const std::filesystem::path& file, gauge::HostServices* services)
    : library_(file), name_(file.stem().string()) {
    auto* import_table = exported<gauge::ImportTableRecord>(library_, "ImportTable");
    linkage_ = exported<gauge::LinkageRecord>(library_, "Linkage");
    if (import_table->services_entry.id != gauge::kImportTableId)
        throw ModuleError(file, "ImportTable id " + hex(import_table->services_entry.id) +
                                    ", expected " + hex(gauge::kImportTableId));
    if (linkage_->module_id != gauge::kLinkageModuleId)
        throw ModuleError(file, "Linkage module id " + hex(linkage_->module_id) + ", expected " +
                                    hex(gauge::kLinkageModuleId));
    // The loop has no condition: it stops at the first null header or throws once index passes
    // kMaxGaugesPerModule. With a limit of 2, gauges at 0 and 1 and a null at 2 pass; a non-null
    // entry at 2 makes index 3 throw.
    for (std::size_t index = 0;; ++index) {
        if (index > gauge::kMaxGaugesPerModule)
            throw ModuleError(file, "Linkage gauge list has no end within " +
                                        std::to_string(gauge::kMaxGaugesPerModule) + " gauges");
        gauge::GaugeHeader* header = linkage_->gauges[index];
        if (header == nullptr) break;
        check_gauge(file, index, *header);
        gauges_.push_back(header);
    }
    // Written last, so a module that fails any check never receives the services pointer.
    import_table->services_entry.services = services;
}

gauge::GaugeHeader* LoadedModule::find_gauge(std::string_view gauge_name) const {
    // Returns the first header whose name matches, so a later gauge with a duplicate name is never
    // found; nullptr when none matches.
    for (gauge::GaugeHeader* header : gauges_)
        if (gauge_name == header->name) return header;
    return nullptr;
}

gauge::Element* root_of(const gauge::GaugeHeader& gauge) {
    return gauge.elements[0];
}

}  // namespace host
