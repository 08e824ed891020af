/*
 * Finds FlightGear's data folder and writes the generated protocol file into its Protocol folder.
 * find_flightgear_root tries the candidates in order and notes each rejected one for the failure
 * message. install_protocol then leaves an identical file alone, or writes the file directly. Off
 * Windows, when that fails, it stages the file in the temporary folder and copies it in with sudo.
 */
#include "flightgear_install.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "live_feed.h"

namespace feed {
namespace {

namespace fs = std::filesystem;

// A candidate counts only when it has a Protocol folder; an error such as a missing or unreadable
// path counts as no.
bool has_protocol_folder(const fs::path& root) {
    std::error_code ignored;
    return fs::is_directory(root / "Protocol", ignored);
}

// The FG_ROOT=... line of `fgfs --version`; Qt's offscreen platform lets it
// answer without a display. Empty when FlightGear is not found.
std::string root_from_fgfs() {
#ifdef _WIN32
    // On Windows fgfs is never asked.
    return {};
#else
    for (const char* fgfs : {"fgfs", "/usr/games/fgfs"}) {
        // timeout bounds the wait at 20 seconds and stdin comes from /dev/null, so a hanging or
        // prompting fgfs cannot stall the search.
        const std::string command = std::string("QT_QPA_PLATFORM=offscreen timeout 20 ") + fgfs +
                                    " --version 2>/dev/null </dev/null";
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr) continue;
        std::string text;
        std::array<char, 512> buffer{};
        while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) text += buffer.data();
        pclose(pipe);
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("FG_ROOT=", 0) == 0) return line.substr(8);
    }
    return {};
#endif
}

#ifndef _WIN32
// A path quoted for the shell.
std::string quoted(const std::string& text) {
    std::string out = "'";
    // Each single quote becomes '\'' so that the shell takes it literally: it's becomes 'it'\''s'.
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}
#endif

bool write_file(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    // Success means the stream stayed good through opening, writing and closing.
    return static_cast<bool>(out);
}

}  // namespace

std::optional<FoundRoot> find_flightgear_root(const std::optional<fs::path>& given,
                                              std::string& problem) {
    // Tried in turn; fgfs is asked only when the variable does not say.
    std::string tried;
    const auto found = [&](const fs::path& folder, const char* how) {
        if (has_protocol_folder(folder)) return true;
        // Each rejected candidate is appended to tried, with how it was found, for the failure
        // message.
        tried += (tried.empty() ? "" : ", ") + folder.string() + " (" + how + ")";
        return false;
    };
    if (given) {
        // A given folder is the only candidate: when it lacks a Protocol folder, the environment,
        // fgfs and Debian's place are not tried.
        if (found(*given, "--fg-root")) return FoundRoot{*given, "--fg-root"};
    } else {
        const char* variable = std::getenv("FG_ROOT");
        // An empty FG_ROOT counts as unset.
        if (variable != nullptr && *variable && found(variable, "FG_ROOT"))
            return FoundRoot{variable, "FG_ROOT"};
        if (const std::string root = root_from_fgfs();
            !root.empty() && found(root, "fgfs --version"))
            return FoundRoot{root, "fgfs --version"};
        const fs::path debian{std::string(kDebianFlightGearRoot)};
        if (found(debian, "Debian's place")) return FoundRoot{debian, "Debian's place"};
    }
    problem = "no FlightGear data folder with a Protocol folder: tried " + tried +
              "; is FlightGear installed? Name its data folder with --fg-root";
    return std::nullopt;
}

int install_protocol(const std::optional<fs::path>& given, std::ostream& out, std::ostream& error) {
    std::string problem;
    const std::optional<FoundRoot> root = find_flightgear_root(given, problem);
    if (!root) {
        error << "gaugehost feed: " << problem << "\n";
        return 1;
    }
    const fs::path target = root->folder / "Protocol" / std::string(kProtocolFileName);
    const std::string text = protocol_xml();
    {
        std::ifstream old(target, std::ios::binary);
        std::ostringstream had;
        had << old.rdbuf();
        // The whole existing file is compared with the new text; a missing file leaves the stream
        // failed, and writing goes ahead.
        if (old && had.str() == text) {
            out << target.string() << " is already up to date (FlightGear's data folder from "
                << root->how << ")\n";
            return 0;
        }
    }
    if (write_file(target, text)) {
        out << "installed " << target.string() << " (FlightGear's data folder from " << root->how
            << ")\n";
        return 0;
    }
#ifndef _WIN32
    // A folder of the system's: the file goes there through sudo.
    std::error_code ignored;
    const fs::path staged = fs::temp_directory_path(ignored) / "ostrel-protocol.xml";
    if (write_file(staged, text)) {
        out << target.string() << " is not writable here; installing it with sudo\n";
        // Flushed so that the message appears before sudo asks for a password.
        out.flush();
        const std::string command =
            "sudo install -m 0644 " + quoted(staged.string()) + " " + quoted(target.string());
        const int status = std::system(command.c_str());
        // The staged copy is removed whether or not sudo succeeded.
        fs::remove(staged, ignored);
        if (status == 0) {
            out << "installed " << target.string() << " (FlightGear's data folder from "
                << root->how << ")\n";
            return 0;
        }
    }
#endif
    error << "gaugehost feed: cannot write " << target.string()
          << "; as an administrator: gaugehost feed --install-protocol\n";
    return 1;
}

}  // namespace feed
