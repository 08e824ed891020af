// ELF shared objects, 32 and 64-bit little-endian: the exported symbols from
// .dynsym, bitmaps and version from the store sections.
#include <string_view>

#include "readers.h"
#include "store_format.h"

namespace module_file {
namespace {

// The class and data-encoding bytes of e_ident, at offsets 4 and 5.
constexpr std::uint8_t kClass32 = 1;
constexpr std::uint8_t kClass64 = 2;
constexpr std::uint8_t kLittleEndian = 1;
// Standard ELF values: the section types SHT_DYNSYM and SHT_NOBITS, SHN_UNDEF, the global and weak
// bindings, the function and GNU indirect-function types, and the hidden and internal
// visibilities.
constexpr std::uint32_t kSectionDynsym = 11;
constexpr std::uint32_t kSectionNoBits = 8;
constexpr std::uint16_t kUndefinedSection = 0;
constexpr std::uint8_t kBindGlobal = 1;
constexpr std::uint8_t kBindWeak = 2;
constexpr std::uint8_t kTypeFunction = 2;
constexpr std::uint8_t kTypeIndirectFunction = 10;
constexpr std::uint8_t kVisibilityHidden = 2;
constexpr std::uint8_t kVisibilityInternal = 1;

struct Section {
    std::string name;
    std::uint32_t type{};
    std::uint64_t offset{};
    std::uint64_t size{};
    // For the dynamic symbol table, this is the index of the section holding its names.
    std::uint32_t link{};
};

// Field offsets that differ between the two classes.
struct Layout {
    bool wide;
    std::uint64_t word(const ByteView& v, std::uint64_t at) const {
        // Offsets, addresses and sizes are 8 bytes wide in 64-bit objects and 4 bytes in 32-bit
        // ones.
        return wide ? v.u64(at) : v.u32(at);
    }
    // Elf64_Shdr is 64 bytes and Elf32_Shdr 40; Elf64_Sym is 24 bytes and Elf32_Sym 16.
    std::uint64_t section_header_size() const { return wide ? 64 : 40; }
    std::uint64_t symbol_size() const { return wide ? 24 : 16; }
};

std::vector<Section> read_sections(const ByteView& file, const Layout& layout, ReadBudget& budget) {
    // Reads e_shoff, then e_shentsize, e_shnum and e_shstrndx from the ELF header; a 64-bit object
    // keeps the table offset at 0x28 and the count at 0x3C.
    const std::uint64_t table = layout.word(file, layout.wide ? 0x28 : 0x20);
    const std::uint16_t entry_size = file.u16(layout.wide ? 0x3A : 0x2E);
    const std::uint16_t count = file.u16(layout.wide ? 0x3C : 0x30);
    const std::uint16_t names_index = file.u16(layout.wide ? 0x3E : 0x32);
    if (count == 0) file.fail("has no section headers");
    // A header size other than the class's would shift every field read below.
    if (entry_size != layout.section_header_size()) {
        file.fail("section header size " + std::to_string(entry_size) + "; " +
                  std::to_string(layout.section_header_size()) + " expected");
    }
    const ByteView headers = file.records(table, count, entry_size, "section header table");
    std::vector<Section> sections;
    std::vector<std::uint32_t> name_offsets;
    for (std::uint16_t i = 0; i < count; ++i) {
        const ByteView h = headers.sub(i * std::uint64_t{entry_size}, entry_size,
                                       "section header " + std::to_string(i));
        // Names are only offsets into the name table, which is itself one of these sections, so
        // they are resolved once all headers are read.
        name_offsets.push_back(h.u32(0));
        Section s;
        s.type = h.u32(4);
        // These are sh_offset, sh_size and sh_link, at 0x18, 0x20 and 0x28 in a 64-bit header and
        // at 0x10, 0x14 and 0x18 in a 32-bit one.
        s.offset = layout.word(h, layout.wide ? 0x18 : 0x10);
        s.size = layout.word(h, layout.wide ? 0x20 : 0x14);
        s.link = h.u32(layout.wide ? 0x28 : 0x18);
        sections.push_back(s);
    }
    // e_shstrndx is checked before it indexes the vector.
    if (names_index >= count) {
        file.fail("section name table index " + std::to_string(names_index) + " is not below " +
                  std::to_string(count));
    }
    const Section& names_section = sections[names_index];
    const ByteView names = file.sub(names_section.offset, names_section.size, "section name table");
    for (std::size_t i = 0; i < sections.size(); ++i) {
        sections[i].name = names.c_string(name_offsets[i]);
        // Each name is charged against the budget together with its terminating byte.
        budget.spend_on_text(sections[i].name.size() + 1, "name of section " + std::to_string(i));
    }
    return sections;
}

ByteView contents(const ByteView& file, const Section& section) {
    const std::string what = "section " + section.name;
    // A NOBITS section such as .bss occupies no bytes of the file, so its offset and size describe
    // no data to read.
    if (section.type == kSectionNoBits) file.fail(what + " has no data in the file");
    return file.sub(section.offset, section.size, what);
}

// The one dynamic symbol table an object may have; more would have the reader
// walk one large table again for each of thousands of section headers.
const Section* dynamic_symbols(const ByteView& file, const std::vector<Section>& sections) {
    const Section* found = nullptr;
    for (const Section& section : sections) {
        if (section.type != kSectionDynsym) continue;
        // A second table fails the whole file rather than being skipped.
        if (found != nullptr) {
            file.fail("has a second dynamic symbol table, " + section.name + ", after " +
                      found->name + "; an object has one at most");
        }
        found = &section;
    }
    return found;
}

std::vector<Export> read_exports(const ByteView& file, const Layout& layout,
                                 const std::vector<Section>& sections, ReadBudget& budget) {
    std::vector<Export> exports;
    if (const Section* found = dynamic_symbols(file, sections)) {
        const Section& section = *found;
        // The link comes from the file, so it is bounds-checked before it indexes the sections.
        if (section.link >= sections.size()) {
            file.fail("section " + section.name + " links to missing section " +
                      std::to_string(section.link));
        }
        const ByteView symbols = contents(file, section);
        const ByteView names = contents(file, sections[section.link]);
        // A trailing partial entry is dropped: 100 bytes of 64-bit symbols give 4 entries, of
        // which 3 are read after the null one.
        const std::uint64_t count = symbols.size() / layout.symbol_size();
        for (std::uint64_t i = 1; i < count; ++i) {  // entry 0 is the null symbol
            const ByteView symbol = symbols.sub(i * layout.symbol_size(), layout.symbol_size(),
                                                "symbol " + std::to_string(i));
            // st_info, st_other and st_shndx follow st_value and st_size in Elf32_Sym but come
            // right after st_name in Elf64_Sym, hence 12, 13 and 14 against 4, 5 and 6; st_name is
            // at 0 in both.
            const std::uint8_t info = symbol.u8(layout.wide ? 4 : 12);
            // The low two bits of st_other hold the visibility.
            const std::uint8_t visibility = symbol.u8(layout.wide ? 5 : 13) & 3;
            const std::uint16_t index = symbol.u16(layout.wide ? 6 : 14);
            const std::uint8_t binding = info >> 4;
            const std::uint8_t type = info & 15;
            // Imports, local symbols and hidden or internal ones are skipped; default and
            // protected global or weak definitions are exported.
            if (index == kUndefinedSection || (binding != kBindGlobal && binding != kBindWeak) ||
                visibility == kVisibilityHidden || visibility == kVisibilityInternal) {
                continue;
            }
            std::string name = names.c_string(symbol.u32(0));
            budget.spend_on_text(name.size() + 1, "name of symbol " + std::to_string(i));
            exports.push_back(
                {std::move(name), type != kTypeFunction && type != kTypeIndirectFunction});
        }
    }
    return exports;
}

const Section* find(const std::vector<Section>& sections, std::string_view name) {
    for (const Section& section : sections) {
        if (section.name == name) return &section;
    }
    return nullptr;
}

}  // namespace

void read_elf(const ByteView& file, ModuleFile& module, ReadBudget& budget) {
    const std::uint8_t elf_class = file.u8(4);
    if (elf_class != kClass32 && elf_class != kClass64) {
        file.fail("ELF class " + std::to_string(elf_class) + " is neither 32 nor 64-bit");
    }
    // Big-endian objects are refused before any multi-byte field is read.
    if (file.u8(5) != kLittleEndian) file.fail("is a big-endian ELF file");
    const Layout layout{elf_class == kClass64};
    module.format = layout.wide ? Format::kElf64 : Format::kElf32;

    const std::vector<Section> sections = read_sections(file, layout, budget);
    module.exports = read_exports(file, layout, sections, budget);
    // The store sections are optional; when one is absent, the module's bitmaps or version are
    // left as they were.
    if (const Section* store = find(sections, module_store::kBitmapSection)) {
        module.bitmaps = read_bitmap_store(contents(file, *store), budget);
    }
    if (const Section* store = find(sections, module_store::kVersionSection)) {
        // Unlike the bitmap store, the version store is read without the budget.
        module.version = read_version_store(contents(file, *store));
    }
}

}  // namespace module_file
