// Files whose entries share one part of the file: many resource entries or
// store entries naming one large bitmap, many names naming one long string,
// directories walked again and again. A little sharing reads; past the
// file's budget the reader refuses the file, naming it and what ran over,
// instead of decoding for hours.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crafted_files.h"
#include "read_budget.h"

namespace module_file_test {
namespace {

using module_file::Error;
using module_file::parse_module_file;

constexpr const char* kFixtureName = "shared.gau";
constexpr std::uint32_t kResourceRva = 0x1000;
constexpr std::uint32_t kExportRva = 0x1000;
constexpr std::uint32_t kBitmapType = 2;
constexpr std::uint32_t kVersionType = 16;
constexpr std::uint32_t kUsEnglish = 1033;
constexpr std::uint32_t kFirstId = 0x100;

// 512 x 512 pixels at 8 bits: 257 KiB in the file, 768 KiB decoded.
const Bytes& large_dib() {
    static const Bytes bytes = square_dib(512);
    return bytes;
}

void expect_refused(const Bytes& bytes, const std::string& complaint) {
    try {
        parse_module_file(bytes, kFixtureName);
        ADD_FAILURE() << "read without complaint";
    } catch (const Error& error) {
        const std::string message = error.what();
        EXPECT_EQ(message.rfind(std::string(kFixtureName) + ": ", 0), 0u) << message;
        EXPECT_NE(message.find(complaint), std::string::npos) << message;
    }
}

Bytes pe_with_resources(const ResourceArea& area) {
    return pe_file({{".rsrc", kResourceRva, area.bytes()}}, 0, 0, kResourceRva);
}

// Resources 0x100 onwards of `type`, `count` of them, whose one language each
// leads to `data`: through one shared language directory, or through a
// language directory and data entry of their own that name the same bytes.
enum class Sharing { kLanguageDirectory, kDataBytes };

Bytes pe_sharing(const Bytes& data, std::size_t count, Sharing sharing,
                 std::uint32_t type = kBitmapType) {
    ResourceArea area(kResourceRva);
    const std::uint32_t root = area.directory(1);
    const std::uint32_t names = area.directory(count);
    area.link(root, 0, type, names);
    const std::uint32_t bytes = area.data(data);
    const auto size = static_cast<std::uint32_t>(data.size());
    const std::uint32_t shared_languages = area.directory(1);
    area.leaf(shared_languages, 0, kUsEnglish, area.data_entry(bytes, size));
    for (std::size_t i = 0; i < count; ++i) {
        std::uint32_t languages = shared_languages;
        if (sharing == Sharing::kDataBytes) {
            languages = area.directory(1);
            area.leaf(languages, 0, kUsEnglish, area.data_entry(bytes, size));
        }
        area.link(names, i, kFirstId + static_cast<std::uint32_t>(i), languages);
    }
    return pe_with_resources(area);
}

// The bitmap store of an ELF file with `count` entries, 0x100 onwards, all
// naming the one DIB.
Bytes elf_sharing(const Bytes& dib_bytes, std::size_t count) {
    std::vector<StoreEntry> entries;
    for (std::size_t i = 0; i < count; ++i) {
        entries.push_back({kFirstId + static_cast<std::uint32_t>(i), store_data_offset(count),
                           static_cast<std::uint32_t>(dib_bytes.size())});
    }
    return elf64_file({{".gauge_bitmaps", kElfProgramBits, bitmap_store(entries, dib_bytes)}});
}

TEST(SharedParts, AFewEntriesSharingABitmapStillRead) {
    const Bytes small = square_dib(8);
    const std::vector<std::pair<std::string, Bytes>> files = {
        {"PE, one language directory", pe_sharing(small, 3, Sharing::kLanguageDirectory)},
        {"PE, one DIB", pe_sharing(small, 3, Sharing::kDataBytes)},
        {"ELF store", elf_sharing(small, 3)},
    };
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        const module_file::ModuleFile module = parse_module_file(bytes, kFixtureName);
        ASSERT_EQ(module.bitmaps.size(), 3u);
        for (std::uint32_t i = 0; i < 3; ++i) {
            const module_file::Bitmap& bitmap = module.bitmaps[i];
            EXPECT_EQ(bitmap.id, kFirstId + i);
            EXPECT_EQ(bitmap.language, kUsEnglish);
            EXPECT_EQ(bitmap.width, 8);
            EXPECT_EQ(bitmap.height, 8);
            EXPECT_EQ(bitmap.at(7, 7), (module_file::Rgb{0x20, 0x40, 0x60}));
        }
    }
}

// Unchecked, each of these decodes 768 KiB thousands of times: gigabytes
// from a file of a few hundred kilobytes.
TEST(SharedParts, ThousandsOfEntriesSharingALargeBitmapAreRefused) {
    const std::vector<std::pair<std::string, Bytes>> files = {
        {"PE, one language directory", pe_sharing(large_dib(), 5000, Sharing::kLanguageDirectory)},
        {"PE, one DIB", pe_sharing(large_dib(), 5000, Sharing::kDataBytes)},
        {"ELF store", elf_sharing(large_dib(), 5000)},
    };
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        const std::uint64_t limit = bytes.size() * module_file::ReadBudget::kBytesPerFileByte +
                                    module_file::ReadBudget::kAllowance;
        expect_refused(bytes, "bitmaps decode to more than " + std::to_string(limit) + " bytes");
    }
}

// Thousands of names share one language directory of thousands of entries,
// each a small bitmap: millions of bitmaps from some 32 KiB.
TEST(SharedParts, DirectoriesSharingEntriesAreRefused) {
    ResourceArea area(kResourceRva);
    const std::uint32_t root = area.directory(1);
    const std::uint32_t names = area.directory(2000);
    const std::uint32_t languages = area.directory(2000);
    const Bytes small = square_dib(1);
    const std::uint32_t entry =
        area.data_entry(area.data(small), static_cast<std::uint32_t>(small.size()));
    area.link(root, 0, kBitmapType, names);
    for (std::uint32_t i = 0; i < 2000; ++i) {
        area.link(names, i, kFirstId + i, languages);
        area.leaf(languages, i, kUsEnglish + i, entry);
    }
    expect_refused(pe_with_resources(area), "its directories share entries");
}

// A type entry leading back to the root: the walk stops at the third level.
TEST(SharedParts, ADirectoryLeadingBackToTheRootIsRefused) {
    ResourceArea area(kResourceRva);
    const std::uint32_t root = area.directory(1);
    area.link(root, 0, kBitmapType, root);
    expect_refused(pe_with_resources(area), "BITMAP resource 0x2 nests past its language level");
}

// VS_VERSIONINFO with its fixed information and nothing else, followed by
// zeros up to `size` bytes.
Bytes version_resource(std::size_t size) {
    Bytes out;
    append16(out, 92);
    append16(out, 52);
    append16(out, 0);
    for (char c : std::string("VS_VERSION_INFO")) append16(out, static_cast<std::uint8_t>(c));
    append16(out, 0);
    append16(out, 0);  // to a 4-byte boundary
    append32(out, 0xFEEF04BD);
    out.resize(size, 0);
    return out;
}

TEST(SharedParts, ThousandsOfVersionResourcesSharingOneAreRefused) {
    const Bytes version = version_resource(60000);
    const module_file::ModuleFile once =
        parse_module_file(pe_sharing(version, 1, Sharing::kDataBytes, kVersionType), kFixtureName);
    ASSERT_TRUE(once.version.has_value());
    expect_refused(pe_sharing(version, 3000, Sharing::kDataBytes, kVersionType),
                   "names and version texts come to more than");
}

// An export directory of `count` names, all naming one `length`-character name.
Bytes pe_exports_sharing_a_name(std::size_t count, std::size_t length) {
    const std::uint32_t functions = kExportRva + 40;
    const std::uint32_t names = functions + 4;
    const auto ordinals = static_cast<std::uint32_t>(names + 4 * count);
    const auto name = static_cast<std::uint32_t>(ordinals + 2 * count);
    Bytes data;
    append32(data, 0);
    data.resize(20, 0);
    append32(data, 1);  // function count
    append32(data, static_cast<std::uint32_t>(count));
    append32(data, functions);
    append32(data, names);
    append32(data, ordinals);
    append32(data, 0x2000);  // the one function, outside the directory
    for (std::size_t i = 0; i < count; ++i) append32(data, name);
    for (std::size_t i = 0; i < count; ++i) append16(data, 0);
    data.insert(data.end(), length, 'n');
    data.push_back(0);
    const auto size = static_cast<std::uint32_t>(data.size());
    return pe_file({{".edata", kExportRva, data}}, kExportRva, size, 0);
}

TEST(SharedParts, ThousandsOfNamesSharingALongOneAreRefused) {
    const module_file::ModuleFile once =
        parse_module_file(pe_exports_sharing_a_name(2, 50), kFixtureName);
    ASSERT_EQ(once.exports.size(), 2u);
    EXPECT_EQ(once.exports[1].name, std::string(50, 'n'));

    std::vector<ElfSection> sections;
    for (int i = 0; i < 4000; ++i)
        sections.push_back({std::string(4000, 's'), kElfProgramBits, {}, 0});

    Bytes symbol_names{0};
    symbol_names.insert(symbol_names.end(), 8000, 'y');
    symbol_names.push_back(0);
    Bytes symbols(24, 0);  // the null symbol
    for (int i = 0; i < 2000; ++i) {
        append32(symbols, 1);     // the one name
        symbols.push_back(0x12);  // global function
        symbols.push_back(0);     // default visibility
        append16(symbols, 1);     // defined in section 1
        append64(symbols, 0);
        append64(symbols, 0);
    }
    const std::vector<std::pair<std::string, Bytes>> files = {
        {"PE export names", pe_exports_sharing_a_name(3000, 4000)},
        {"ELF section names", elf64_file(sections)},
        {"ELF symbol names", elf64_file({{".dynsym", kElfDynamicSymbols, symbols, 2},
                                         {".dynstr", kElfStringTable, symbol_names, 0}})},
    };
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        expect_refused(bytes, "names and version texts come to more than");
    }
}

TEST(SharedParts, ASecondDynamicSymbolTableIsRefused) {
    const Bytes symbols(48, 0);
    const Bytes one_table = elf64_file(
        {{".dynsym", kElfDynamicSymbols, symbols, 2}, {".dynstr", kElfStringTable, {0}, 0}});
    EXPECT_TRUE(parse_module_file(one_table, kFixtureName).exports.empty());
    expect_refused(elf64_file({{".dynsym", kElfDynamicSymbols, symbols, 2},
                               {".dynstr", kElfStringTable, {0}, 0},
                               {".dynsym2", kElfDynamicSymbols, symbols, 2}}),
                   "has a second dynamic symbol table, .dynsym2, after .dynsym");
}

TEST(SharedParts, MoreSectionsThanTheWindowsLoaderTakesAreRefused) {
    const auto sections = [](std::size_t count) {
        std::vector<PeSection> list;
        for (std::size_t i = 0; i < count; ++i) {
            list.push_back({".d" + std::to_string(i), 0x1000 * static_cast<std::uint32_t>(i + 1),
                            Bytes(4, 0)});
        }
        return pe_file(list, 0, 0, 0);
    };
    EXPECT_EQ(parse_module_file(sections(96), kFixtureName).format, module_file::Format::kPe32);
    expect_refused(sections(97), "has 97 sections; the Windows loader takes 96 at most");
}

// The budget runs to its limit exactly; bitmaps and texts each have their own.
TEST(ReadBudget, RefusesTheFirstByteBeyondTheLimit) {
    const Bytes file(1000, 0);
    const module_file::ByteView view(file, kFixtureName);
    module_file::ReadBudget budget(view);
    const std::uint64_t limit = 1000 * 16 + (1 << 20);
    ASSERT_EQ(budget.limit(), limit);
    budget.spend_on_bitmap(limit - 1, 0x101);
    budget.spend_on_bitmap(1, 0x102);
    budget.spend_on_text(limit, "export name 0");
    try {
        budget.spend_on_bitmap(1, 0x103);
        ADD_FAILURE() << "spent past the limit";
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(),
                     "shared.gau: bitmaps decode to more than 1064576 bytes, passed at bitmap "
                     "0x103 (budget: 16 bytes for each of the file's 1000 bytes + 1 MiB); do "
                     "many entries share one part of the file?");
    }
    EXPECT_THROW(budget.spend_on_text(1, "export name 1"), Error);
}

}  // namespace
}  // namespace module_file_test
