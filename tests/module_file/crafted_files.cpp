/*
 * Writes the little-endian bytes of module files the tests craft: DIBs, a 32-bit PE library with a
 * hand-built resource area, a 64-bit ELF shared object, and the bitmap store section.
 * append16/32/64 add bytes at the end, and write32 patches bytes already written. ResourceArea
 * grows one vector: directory and data_entry reserve room through data, which aligns to 4 and
 * returns the offset, and link or leaf fill entries later. A directory must therefore exist before
 * its entries are set. pe_file and elf64_file lay out headers, then section data, computing
 * offsets as they go.
 */
#include "crafted_files.h"

#include <algorithm>
#include <map>

namespace module_file_test {
namespace {

// The PE signature follows the 4-byte pointer at 0x3C, so it lands exactly at 0x40, the value
// written there.
constexpr std::uint32_t kPeHeaderOffset = 0x40;
// 96 bytes of PE32 fields plus 16 data directories of 8 bytes each.
constexpr std::uint32_t kOptionalHeaderSize = 224;
constexpr std::uint32_t kSectionHeaderSize = 40;
constexpr std::uint32_t kFileAlignment = 0x200;
// The high bit of an entry's target marks it as leading to another directory, not a data entry.
constexpr std::uint32_t kSubdirectory = 0x80000000;
constexpr std::uint32_t kDirectoryHeaderSize = 16;
constexpr std::uint32_t kDirectoryEntrySize = 8;
constexpr std::uint64_t kElfHeaderSize = 64;
constexpr std::uint64_t kElfSectionHeaderSize = 64;

std::size_t align(std::size_t value, std::size_t to) {
    // Rounds up to a multiple of `to`, e.g. align(9, 4) is 12 and align(8, 4) stays 8.
    return (value + to - 1) / to * to;
}

void pad_to(Bytes& out, std::size_t size) {
    // Only grows; a vector already at or past `size` is left as it is.
    out.resize(std::max(out.size(), size), 0);
}

}  // namespace

// Low byte first; bits above 16 are dropped.
void append16(Bytes& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void append32(Bytes& out, std::uint32_t value) {
    append16(out, value & 0xFFFF);
    append16(out, value >> 16);
}

void append64(Bytes& out, std::uint64_t value) {
    append32(out, static_cast<std::uint32_t>(value));
    append32(out, static_cast<std::uint32_t>(value >> 32));
}

void write32(Bytes& out, std::size_t at, std::uint32_t value) {
    // Uses at(), so writing past the end throws instead of growing the vector.
    for (std::size_t i = 0; i < 4; ++i)
        out.at(at + i) = static_cast<std::uint8_t>(value >> (8 * i));
}

Bytes dib(std::int32_t width, std::int32_t height, int bits,
          const std::vector<module_file::Rgb>& palette, const Bytes& rows) {
    Bytes out;
    append32(out, 40);
    append32(out, static_cast<std::uint32_t>(width));
    append32(out, static_cast<std::uint32_t>(height));
    append16(out, 1);
    append16(out, static_cast<std::uint32_t>(bits));
    append32(out, 0);
    // The image size is the byte count of the given rows, padding included. A negative height
    // keeps its two's-complement bits through the cast.
    append32(out, static_cast<std::uint32_t>(rows.size()));
    append32(out, 2835);
    append32(out, 2835);
    append32(out, static_cast<std::uint32_t>(palette.size()));
    append32(out, 0);
    for (const module_file::Rgb& c : palette) out.insert(out.end(), {c.b, c.g, c.r, 0});
    out.insert(out.end(), rows.begin(), rows.end());
    return out;
}

Bytes square_dib(std::int32_t side) {
    // 8-bit rows pad to 4 bytes, e.g. side 5 gives stride 8 and 40 zero bytes, all index 0 of the
    // one-colour palette.
    const std::size_t stride = align(static_cast<std::size_t>(side), 4);
    return dib(side, side, 8, {{0x20, 0x40, 0x60}}, Bytes(stride * side, 0));
}

std::uint32_t ResourceArea::directory(std::size_t count) {
    const std::uint32_t at = data(Bytes(kDirectoryHeaderSize + count * kDirectoryEntrySize, 0));
    // The count goes in the numbered-entry field at header bytes 14 and 15; the named count stays
    // zero.
    bytes_[at + 14] = static_cast<std::uint8_t>(count);  // numbered entries
    bytes_[at + 15] = static_cast<std::uint8_t>(count >> 8);
    return at;
}

void ResourceArea::set(std::uint32_t directory, std::size_t index, std::uint32_t id,
                       std::uint32_t target) {
    // Entries follow the 16-byte header, e.g. index 2 of a directory at 0x20 sits at 0x40.
    const std::size_t at = directory + kDirectoryHeaderSize + index * kDirectoryEntrySize;
    write32(bytes_, at, id);
    write32(bytes_, at + 4, target);
}

void ResourceArea::link(std::uint32_t directory, std::size_t index, std::uint32_t id,
                        std::uint32_t target) {
    set(directory, index, id, target | kSubdirectory);
}

void ResourceArea::leaf(std::uint32_t directory, std::size_t index, std::uint32_t id,
                        std::uint32_t data_entry) {
    set(directory, index, id, data_entry);
}

std::uint32_t ResourceArea::data_entry(std::uint32_t data_offset, std::uint32_t size) {
    Bytes entry;
    // The entry holds an RVA, so the area's RVA is added, e.g. 0x3000 and offset 0x48 give 0x3048.
    append32(entry, rva_ + data_offset);
    append32(entry, size);
    append32(entry, 0);  // code page
    append32(entry, 0);
    return data(entry);
}

std::uint32_t ResourceArea::data(const Bytes& bytes) {
    // Zero padding keeps every returned offset a multiple of 4.
    pad_to(bytes_, align(bytes_.size(), 4));
    const auto at = static_cast<std::uint32_t>(bytes_.size());
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return at;
}

Bytes pe_file(const std::vector<PeSection>& sections, std::uint32_t export_rva,
              std::uint32_t export_size, std::uint32_t resource_rva) {
    Bytes out{'M', 'Z'};
    pad_to(out, 0x3C);
    append32(out, kPeHeaderOffset);
    out.insert(out.end(), {'P', 'E', 0, 0});
    append16(out, 0x14C);  // i386
    append16(out, static_cast<std::uint32_t>(sections.size()));
    append32(out, 0);  // time stamp
    append32(out, 0);  // symbol table
    append32(out, 0);
    append16(out, kOptionalHeaderSize);
    append16(out, 0x2102);  // executable, 32-bit, DLL

    const std::size_t optional_at = out.size();
    append16(out, 0x10B);  // PE32
    // Fields between the magic and the directory count stay zero; the count sits at byte 92.
    pad_to(out, optional_at + 92);
    append32(out, 16);  // data directories
    append32(out, export_rva);
    append32(out, export_size);
    append32(out, 0);  // imports
    append32(out, 0);
    append32(out, resource_rva);
    // Whenever a resource RVA is given, the resource size is a fixed 0x1000, whatever the area's
    // real length.
    append32(out, resource_rva == 0 ? 0 : 0x1000);
    pad_to(out, optional_at + kOptionalHeaderSize);

    // Data starts at the first 0x200 boundary past the section table, e.g. two headers end at
    // 0x188, so data starts at 0x200.
    std::size_t data_at = align(out.size() + sections.size() * kSectionHeaderSize, kFileAlignment);
    std::vector<std::size_t> raw_offsets;
    for (const PeSection& section : sections) {
        Bytes header(section.name.begin(), section.name.end());
        header.resize(8, 0);
        const std::size_t raw_size = align(section.data.size(), kFileAlignment);
        append32(header, static_cast<std::uint32_t>(section.data.size()));
        append32(header, section.rva);
        append32(header, static_cast<std::uint32_t>(raw_size));
        append32(header, static_cast<std::uint32_t>(data_at));
        // Relocation and line-number fields stay zero up to characteristics at byte 36.
        pad_to(header, 36);
        append32(header, section.characteristics);
        out.insert(out.end(), header.begin(), header.end());
        raw_offsets.push_back(data_at);
        data_at += raw_size;
    }
    for (std::size_t i = 0; i < sections.size(); ++i) {
        // Padding to each recorded offset puts the data where its header says.
        pad_to(out, raw_offsets[i]);
        out.insert(out.end(), sections[i].data.begin(), sections[i].data.end());
        pad_to(out, align(out.size(), kFileAlignment));
    }
    return out;
}

Bytes elf64_file(const std::vector<ElfSection>& sections) {
    std::vector<ElfSection> all = sections;
    // The name table goes last, so its index is all.size() once the null section is counted.
    all.push_back({".shstrtab", kElfStringTable, {}, 0});
    // Offset 0 is the empty name, hence the leading zero byte.
    Bytes names{0};
    std::map<std::string, std::uint32_t> name_offsets;
    for (const ElfSection& section : all) {
        if (name_offsets.contains(section.name)) continue;
        name_offsets[section.name] = static_cast<std::uint32_t>(names.size());
        names.insert(names.end(), section.name.begin(), section.name.end());
        names.push_back(0);
    }
    // The table's contents are set only after every name, its own included, is collected.
    all.back().data = names;

    Bytes out{0x7F, 'E', 'L', 'F', 2, 1, 1};  // 64-bit, little-endian, version 1
    pad_to(out, 16);
    append16(out, 3);   // shared object
    append16(out, 62);  // x86-64
    append32(out, 1);
    pad_to(out, kElfHeaderSize);
    std::vector<std::uint64_t> offsets;
    for (const ElfSection& section : all) {
        // Each section starts on an 8-byte boundary, and the offsets are kept for the headers.
        pad_to(out, align(out.size(), 8));
        offsets.push_back(out.size());
        out.insert(out.end(), section.data.begin(), section.data.end());
    }
    pad_to(out, align(out.size(), 8));
    const std::uint64_t table = out.size();
    // Index 0 is the all-zero null section, which ElfSection::link counts.
    out.resize(out.size() + kElfSectionHeaderSize, 0);  // the null section
    for (std::size_t i = 0; i < all.size(); ++i) {
        const std::size_t at = out.size();
        append32(out, name_offsets.at(all[i].name));
        append32(out, all[i].type);
        // Flags and address stay zero; offset and size sit at 0x18 and 0x20.
        pad_to(out, at + 0x18);
        append64(out, offsets[i]);
        append64(out, all[i].data.size());
        append32(out, all[i].link);
        pad_to(out, at + kElfSectionHeaderSize);
    }
    Bytes header;
    append64(header, table);
    // e_shoff at 0x28 is patched once the table's position is known.
    std::copy(header.begin(), header.end(), out.begin() + 0x28);
    header.clear();
    append16(header, kElfHeaderSize);
    append16(header, 0);  // no program headers
    append16(header, 0);
    append16(header, kElfSectionHeaderSize);
    append16(header, static_cast<std::uint32_t>(all.size() + 1));
    append16(header, static_cast<std::uint32_t>(all.size()));  // names last
    // Patches six fields at 0x34: header size, program entry size and count, section header size,
    // section count and name-table index.
    std::copy(header.begin(), header.end(), out.begin() + 0x34);
    return out;
}

std::uint32_t store_data_offset(std::size_t entry_count) {
    // 16 header bytes plus 16 per entry, e.g. two entries put data at 48.
    return static_cast<std::uint32_t>(16 + 16 * entry_count);
}

Bytes bitmap_store(const std::vector<StoreEntry>& entries, const Bytes& data) {
    Bytes out{'G', 'A', 'U', 'G', 'E', 'B', 'M', 'P'};
    append32(out, 1);
    append32(out, static_cast<std::uint32_t>(entries.size()));
    for (const StoreEntry& entry : entries) {
        append32(out, entry.id);
        append32(out, 1033);
        append32(out, entry.offset);
        append32(out, entry.size);
    }
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

}  // namespace module_file_test
