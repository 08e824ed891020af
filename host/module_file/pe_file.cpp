// 32-bit PE dynamic-link libraries: exported names from the export directory,
// bitmaps and version from the resource directory.
#include "readers.h"

namespace module_file {
namespace {

constexpr std::uint32_t kPeSignature = 0x00004550;  // "PE\0\0"
// Optional header magics for PE32 and PE32+; only the first is accepted.
constexpr std::uint16_t kOptionalMagic32 = 0x10B;
constexpr std::uint16_t kOptionalMagic64 = 0x20B;
// Indexes into the data directory table: entry 0 holds exports and entry 2 holds resources.
constexpr std::uint32_t kExportDirectory = 0;
constexpr std::uint32_t kResourceDirectory = 2;
constexpr std::uint32_t kExecutable = 0x20000000 | 0x00000020;  // MEM_EXECUTE | CNT_CODE
// Type ids at the root of the resource tree: RT_BITMAP is 2 and RT_VERSION is 16.
constexpr std::uint32_t kResourceBitmap = 2;
constexpr std::uint32_t kResourceVersion = 16;
// In the target word the high bit marks a subdirectory, and in the id word it marks a named entry;
// the readers mask it off to get the value.
constexpr std::uint32_t kSubdirectory = 0x80000000;
constexpr std::uint32_t kNamedEntry = 0x80000000;
// The Windows loader refuses more; each section costs every address lookup.
constexpr std::uint16_t kMaxSections = 96;
// Each resource directory entry is two u32s: the id or name, then the offset.
constexpr std::uint64_t kDirectoryEntrySize = 8;

// One section table entry: virtual_address and virtual_size place it by RVA in memory, while
// raw_offset and raw_size place its data in the file.
struct Section {
    std::string name;
    std::uint32_t virtual_address{};
    std::uint32_t virtual_size{};
    std::uint32_t raw_size{};
    std::uint32_t raw_offset{};
    std::uint32_t characteristics{};
};

// The parsed headers. The Image holds a reference to the file view, so it must not outlive that
// ByteView. Directory slots the optional header does not list stay zero.
struct Image {
    const ByteView& file;
    std::vector<Section> sections;
    std::uint32_t directory_rva[16]{};
    std::uint32_t directory_size[16]{};

    const Section* section_of(std::uint32_t rva) const {
        for (const Section& s : sections) {
            // An RVA belongs to a section when it falls within the larger of the virtual and raw
            // sizes. Sections are tried in table order, and the first match wins. For example, a
            // section at 0x1000 with virtual size 0x200 and raw size 0x400 covers 0x1000 through
            // 0x13FF.
            const std::uint32_t extent = std::max(s.virtual_size, s.raw_size);
            if (rva >= s.virtual_address && rva - s.virtual_address < extent) return &s;
        }
        return nullptr;
    }

    // The file bytes of [rva, rva + size), which must lie in one section's data.
    ByteView at_rva(std::uint32_t rva, std::uint64_t size, const std::string& what) const {
        const Section* s = section_of(rva);
        if (s == nullptr) file.fail(what + " at RVA " + hex(rva) + " lies in no section");
        // `into` is the RVA's distance from the section's start, which is also its distance from
        // raw_offset in the file.
        const std::uint64_t into = rva - s->virtual_address;
        // Written as two comparisons so that no sum can wrap: `into` must not pass raw_size, and
        // `size` must fit in what remains. For example, with raw_size 0x400 and into 0x3F0, at
        // most 0x10 bytes are allowed.
        if (into > s->raw_size || size > s->raw_size - into) {
            file.fail(what + " at RVA " + hex(rva) + " (" + hex(size) +
                      " bytes) runs past the file data of section " + s->name);
        }
        // raw_offset is widened before the addition so the file offset cannot wrap at 32 bits.
        return file.sub(std::uint64_t{s->raw_offset} + into, size, what);
    }

    // From rva to the end of its section's file data.
    ByteView rest_of_section(std::uint32_t rva, const std::string& what) const {
        const Section* s = section_of(rva);
        if (s == nullptr) file.fail(what + " at RVA " + hex(rva) + " lies in no section");
        const std::uint64_t into = rva - s->virtual_address;
        // An RVA in the section's virtual tail, past its raw data, is refused because the tail has
        // no bytes in the file; into equal to raw_size counts as past.
        if (into >= s->raw_size) file.fail(what + " at RVA " + hex(rva) + " has no file data");
        // Used for data whose length is not known in advance, such as NUL-terminated names and the
        // resource tree, so later reads stay within this one section's file data.
        return at_rva(rva, s->raw_size - into, what);
    }
};

Image read_headers(const ByteView& file) {
    // Offset 0x3C of the DOS header holds the file offset of the PE signature, and the 20-byte
    // COFF header follows the signature.
    const std::uint32_t pe = file.u32(0x3C);
    if (file.u32(pe) != kPeSignature) file.fail("no PE signature at offset " + hex(pe));
    const ByteView coff = file.sub(pe + 4, 20, "COFF header");
    // The section count is at COFF offset 2. Capping it before the table is read also bounds the
    // scan that section_of makes on every lookup.
    const std::uint16_t section_count = coff.u16(2);
    if (section_count > kMaxSections) {
        file.fail("has " + std::to_string(section_count) + " sections; the Windows loader takes " +
                  std::to_string(kMaxSections) + " at most");
    }
    const std::uint16_t optional_size = coff.u16(16);
    // The optional header starts after the 4-byte signature and the 20-byte COFF header; widening
    // pe keeps this sum from wrapping.
    const std::uint64_t optional_at = std::uint64_t{pe} + 24;
    const ByteView optional = file.sub(optional_at, optional_size, "optional header");
    const std::uint16_t magic = optional.u16(0);
    if (magic == kOptionalMagic64) file.fail("is a 64-bit PE file; gauge modules are 32-bit");
    if (magic != kOptionalMagic32)
        file.fail("optional header magic " + hex(magic) + " is not PE32");

    Image image{file, {}, {}, {}};
    // NumberOfRvaAndSizes, at optional-header offset 92, may claim more than the 16 slots of the
    // arrays, so it is capped. The 8-byte RVA/size pairs start at offset 96.
    const std::uint32_t directories = std::min<std::uint32_t>(optional.u32(92), 16);
    const ByteView table = optional.records(96, directories, 8, "data directories");
    for (std::uint32_t i = 0; i < directories; ++i) {
        image.directory_rva[i] = table.u32(i * 8);
        image.directory_size[i] = table.u32(i * 8 + 4);
    }
    // The section table starts where the optional header's declared size ends. Each header is 40
    // bytes, and its name is up to 8 bytes; a full 8-byte name has no NUL, which is why the loop
    // stops at 8.
    const ByteView headers =
        file.records(optional_at + optional_size, section_count, 40, "section table");
    for (std::uint16_t i = 0; i < section_count; ++i) {
        const ByteView h = headers.sub(i * 40u, 40, "section header " + std::to_string(i));
        Section s;
        for (std::uint64_t c = 0; c < 8 && h.u8(c) != 0; ++c) s.name += static_cast<char>(h.u8(c));
        s.virtual_size = h.u32(8);
        s.virtual_address = h.u32(12);
        s.raw_size = h.u32(16);
        s.raw_offset = h.u32(20);
        s.characteristics = h.u32(36);
        // The resulting view is discarded; the call is made for its bounds check of each section's
        // file data against the file.
        file.sub(s.raw_offset, s.raw_size, "data of section " + s.name);
        image.sections.push_back(s);
    }
    return image;
}

std::vector<Export> read_exports(const Image& image, ReadBudget& budget) {
    std::vector<Export> exports;
    const std::uint32_t rva = image.directory_rva[kExportDirectory];
    const std::uint32_t size = image.directory_size[kExportDirectory];
    // A zero RVA means there is no export directory, so the module has no exports.
    if (rva == 0) return exports;
    // Export directory fields: NumberOfFunctions at 20 and NumberOfNames at 24, then the RVAs of
    // the address, name and ordinal tables at 28, 32 and 36.
    const ByteView directory = image.at_rva(rva, 40, "export directory");
    const std::uint32_t function_count = directory.u32(20);
    const std::uint32_t name_count = directory.u32(24);
    // The counts are widened before multiplying, so a count near 2^32 cannot wrap the table size
    // to something small.
    const ByteView functions =
        image.at_rva(directory.u32(28), std::uint64_t{function_count} * 4, "export address table");
    const ByteView names =
        image.at_rva(directory.u32(32), std::uint64_t{name_count} * 4, "export name table");
    const ByteView ordinals =
        image.at_rva(directory.u32(36), std::uint64_t{name_count} * 2, "export ordinal table");
    // Each name pairs with the u16 at the same index in the ordinal table, and that u16 picks its
    // entry in the address table.
    for (std::uint32_t i = 0; i < name_count; ++i) {
        // A name is read as a NUL-terminated string within the rest of its section's file data, so
        // the read is bounded by that section.
        const std::string name = image.rest_of_section(names.u32(i * 4), "export name").c_string(0);
        // Many name entries can point at one long string, so each copy counts against the budget
        // and the total stays bounded.
        budget.spend_on_text(name.size() + 1, "export name " + std::to_string(i));
        const std::uint16_t index = ordinals.u16(i * 2);
        if (index >= function_count) {
            image.file.fail("export " + name + " has ordinal index " + std::to_string(index) +
                            " beyond the " + std::to_string(function_count) +
                            " exported addresses");
        }
        const std::uint32_t target = functions.u32(index * 4u);
        // A target inside the export directory's own range is a forwarder string rather than an
        // address, so it is never marked as data.
        const bool forwarded = target >= rva && target - rva < size;
        const Section* section = image.section_of(target);
        // An export counts as data only when its section has neither the execute flag nor the code
        // flag. A target that lies in no section is not marked as data.
        const bool is_data =
            !forwarded && section != nullptr && (section->characteristics & kExecutable) == 0;
        exports.push_back({name, is_data});
    }
    return exports;
}

// One directory entry with its flag bits split off. `id` is a number, or a name offset when
// `named` is set. `offset` points at a subdirectory or a data entry and is relative to the
// resource area.
struct ResourceEntry {
    std::uint32_t id;
    bool named;
    bool subdirectory;
    std::uint32_t offset;
};

// The resource directories as the reader walks them. Directories that share no
// entries hold at most one entry for every 8 bytes of the resource area; a
// walk past that count means directories point back into one another or
// overlap, and a few bytes would make the reader visit a bitmap billions of
// times.
class ResourceWalk {
  public:
    // `limit_` allows one entry per 8 bytes of the area, counted over the whole tree. For example,
    // a 4096-byte resource area allows 512 entries walked in total. The walk keeps a reference to
    // the view, so that view must outlive it.
    explicit ResourceWalk(const ByteView& resources)
        : resources_(resources), limit_(resources.size() / kDirectoryEntrySize) {}

    const ByteView& resources() const { return resources_; }

    std::vector<ResourceEntry> entries(std::uint32_t offset, const std::string& what);

  private:
    const ByteView& resources_;
    std::uint64_t limit_;
    std::uint64_t walked_{};
};

std::vector<ResourceEntry> ResourceWalk::entries(std::uint32_t offset, const std::string& what) {
    // A directory header is 16 bytes; the named and numbered entry counts at offsets 12 and 14 are
    // summed, and the entries follow the header.
    const ByteView head = resources_.sub(offset, 16, what);
    const std::uint32_t count = std::uint32_t{head.u16(12)} + head.u16(14);
    const ByteView list = resources_.records(std::uint64_t{offset} + 16, count, kDirectoryEntrySize,
                                             what + " entries");
    // The running total is checked before any entries are returned, so a loop in the tree fails at
    // the first directory that pushes the total past the limit.
    walked_ += count;
    if (walked_ > limit_) {
        resources_.fail(what + " at offset " + hex(offset) + " brings the entries walked to " +
                        std::to_string(walked_) + ", more than the " +
                        std::to_string(resources_.size()) + "-byte resource area holds (" +
                        std::to_string(limit_) + "); its directories share entries");
    }
    std::vector<ResourceEntry> entries;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t name = list.u32(i * 8);
        const std::uint32_t target = list.u32(i * 8 + 4);
        // The high bit is stripped from both words: in the name word it marks a named entry, and
        // in the target word it marks a subdirectory.
        entries.push_back({name & ~kNamedEntry, (name & kNamedEntry) != 0,
                           (target & kSubdirectory) != 0, target & ~kSubdirectory});
    }
    return entries;
}

// Each resource of a type: name level, then language level, then the data.
void read_resources_of_type(const Image& image, ResourceWalk& walk, const ResourceEntry& type,
                            ModuleFile& module, ReadBudget& budget) {
    // Only types 2 and 16 reach here, so any type that is not a bitmap is the version type.
    const std::string type_name = type.id == kResourceBitmap ? "BITMAP" : "VERSIONINFO";
    if (!type.subdirectory)
        image.file.fail(type_name + " resource directory entry is not a directory");
    for (const ResourceEntry& name : walk.entries(type.offset, type_name + " resources")) {
        if (name.named) continue;  // the modules number their resources
        const std::string what = type_name + " resource " + hex(name.id);
        if (!name.subdirectory) image.file.fail(what + " has no language directory");
        // The third level holds one entry per language. Each must point at a 16-byte data entry
        // whose first two u32s are the data's RVA and size.
        for (const ResourceEntry& language : walk.entries(name.offset, what)) {
            if (language.subdirectory) image.file.fail(what + " nests past its language level");
            const ByteView entry = walk.resources().sub(language.offset, 16, what + " data entry");
            // Data entries give an RVA rather than a resource-area offset, so the data is located
            // through the section table.
            const ByteView data = image.at_rva(entry.u32(0), entry.u32(4), what + " data");
            if (type.id == kResourceBitmap) {
                // A new view over the same bytes, named after the file and the bitmap id, so
                // errors from decoding name the bitmap.
                const ByteView dib(data.bytes(), image.file.what() + ": bitmap " + hex(name.id));
                module.bitmaps.push_back(decode_dib(dib, name.id, language.id, budget));
            } else {
                budget.spend_on_text(data.size(), what);
                // Each language of each version resource is read in turn, and each read replaces
                // module.version, so the one walked last is kept.
                module.version = read_version_resource(data);
            }
        }
    }
}

void read_resources(const Image& image, ModuleFile& module, ReadBudget& budget) {
    const std::uint32_t rva = image.directory_rva[kResourceDirectory];
    if (rva == 0) return;
    // The resource tree is read from its RVA to the end of its section, and every entry offset
    // inside it is relative to this view.
    const ByteView resources = image.rest_of_section(rva, "resource directory");
    ResourceWalk walk(resources);
    for (const ResourceEntry& type : walk.entries(0, "resource directory")) {
        // Named types and types other than bitmap and version are skipped without walking their
        // subtrees, so their entries never count against the walk limit.
        if (!type.named && (type.id == kResourceBitmap || type.id == kResourceVersion)) {
            read_resources_of_type(image, walk, type, module, budget);
        }
    }
    // Bitmaps from every name and language are sorted once at the end, so two languages of one
    // bitmap id are rejected as a duplicate.
    sort_bitmaps(image.file, module.bitmaps);
}

}  // namespace

// The headers are read first because exports and resources both find their data through the
// section table; one budget covers both.
void read_pe(const ByteView& file, ModuleFile& module, ReadBudget& budget) {
    module.format = Format::kPe32;
    const Image image = read_headers(file);
    module.exports = read_exports(image, budget);
    read_resources(image, module, budget);
}

}  // namespace module_file
