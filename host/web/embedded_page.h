// The browser page's files (page/), built into the program: the server reads
// no file to serve them and serves nothing else.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace web {

struct EmbeddedFile {
    std::string_view name;  // "index.html"
    std::span<const unsigned char> bytes;
};

const std::vector<EmbeddedFile>& embedded_page();

}  // namespace web
