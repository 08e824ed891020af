// Small module files written by the tests, byte by byte: a DIB, a 32-bit PE
// file with a resource area laid out by hand, and a 64-bit ELF file with the
// native bitmap store. Enough of each format for the readers, and freedom to
// make entries share parts of the file as no linker would.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "module_file.h"

namespace module_file_test {

using Bytes = std::vector<std::uint8_t>;

void append16(Bytes& out, std::uint32_t value);
void append32(Bytes& out, std::uint32_t value);
void append64(Bytes& out, std::uint64_t value);
void write32(Bytes& out, std::size_t at, std::uint32_t value);

// A DIB with a 40-byte header, the palette given (B, G, R, 0 each) and the
// stored rows as given, padding included.
Bytes dib(std::int32_t width, std::int32_t height, int bits,
          const std::vector<module_file::Rgb>& palette, const Bytes& rows);

// An 8-bit DIB of `side` x `side` pixels, all of the one colour of its palette.
Bytes square_dib(std::int32_t side);

// The resource area of a PE file as its section holds it, built from the
// leaves up; offsets are from the area's start, as directory entries give them.
class ResourceArea {
  public:
    explicit ResourceArea(std::uint32_t rva) : rva_(rva) {}

    // Room for a directory of `count` numbered entries; returns its offset.
    std::uint32_t directory(std::size_t count);
    // Sets entry `index` of the directory at `directory` to lead to another.
    void link(std::uint32_t directory, std::size_t index, std::uint32_t id, std::uint32_t target);
    // Sets it to lead to the data entry at `data_entry`.
    void leaf(std::uint32_t directory, std::size_t index, std::uint32_t id,
              std::uint32_t data_entry);
    // A data entry for `size` bytes at area offset `data`; returns its offset.
    std::uint32_t data_entry(std::uint32_t data, std::uint32_t size);
    // `bytes` at the next 4-byte boundary; returns their offset.
    std::uint32_t data(const Bytes& bytes);

    const Bytes& bytes() const { return bytes_; }

  private:
    void set(std::uint32_t directory, std::size_t index, std::uint32_t id, std::uint32_t target);

    std::uint32_t rva_;
    Bytes bytes_;
};

struct PeSection {
    std::string name;
    std::uint32_t rva{};
    Bytes data;
    std::uint32_t characteristics = 0x40000040;  // initialised, readable data
};

// A 32-bit PE dynamic-link library of these sections, with the export and
// resource directories at the RVAs given (0: none).
Bytes pe_file(const std::vector<PeSection>& sections, std::uint32_t export_rva,
              std::uint32_t export_size, std::uint32_t resource_rva);

struct ElfSection {
    std::string name;
    std::uint32_t type{};
    Bytes data;
    std::uint32_t link{};  // index of a related section, counting the null one as 0
};

constexpr std::uint32_t kElfProgramBits = 1;
constexpr std::uint32_t kElfStringTable = 3;
constexpr std::uint32_t kElfDynamicSymbols = 11;

// A 64-bit ELF shared object of the null section, these sections and the
// section name table. Sections of the same name share one name in the table.
Bytes elf64_file(const std::vector<ElfSection>& sections);

struct StoreEntry {
    std::uint32_t id{};
    std::uint32_t offset{};  // from the section's start
    std::uint32_t size{};
};

// A ".gauge_bitmaps" section of these entries (language 1033) followed by
// `data`; entry offsets count from the section's start, where the data begins
// at store_data_offset(entries.size()).
Bytes bitmap_store(const std::vector<StoreEntry>& entries, const Bytes& data);
std::uint32_t store_data_offset(std::size_t entry_count);

}  // namespace module_file_test
