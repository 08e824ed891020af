/*
 * Plays scenario scripts and state files against a host. Each text is read line by line, split
 * into words, and dispatched on its first word either to host actions (load, place, set, click,
 * advance and others) or to expectations. Expectations compare what the host shows with what the
 * line states. One Runner carries the line number, the failure count, and cursors into the host
 * log's key events and errors, so each expectation consumes the next unchecked entry. Scenarios
 * count failures and stop at a line that cannot run; state runs accept only set, click, update and
 * extra commands, and throw at the first problem.
 */
#include "scenario.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "host.h"
#include "host_log.h"
#include "names.h"
#include "panel_config.h"
#include "scenario_aircraft.h"
#include "scenario_line.h"
#include "value_text.h"

namespace host {
namespace {

using Words = std::vector<std::string>;

// A line that is malformed or cannot run; it stops the scenario.
class LineError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Quoting makes empty texts and trailing blanks visible in messages.
std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// The whole word must parse as a decimal int32: "", "12x", "+3" and "3000000000" all throw with
// `what` naming the field.
std::int32_t parse_int(const std::string& word, const char* what) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || error != std::errc() || end != word.data() + word.size())
        throw LineError(std::string("bad ") + what + " '" + word + "'");
    return value;
}

// Values above 2^32 - 1 are rejected rather than truncated.
std::uint32_t parse_u32(const std::string& word, const char* what) {
    const auto value = parse_unsigned(word);
    if (!value || *value > UINT32_MAX)
        throw LineError(std::string("bad ") + what + " '" + word + "'");
    return static_cast<std::uint32_t>(*value);
}

// A host variable's value as a scenario writes it: raw bits, and whether it
// compares as a double (NaN equals any NaN) or bit for bit.
struct VariableValue {
    // The raw 64-bit pattern written to the host variable.
    std::uint64_t bits;
    // True when the bits hold a double and compare as a number.
    bool as_number;
};

// The commands a state file may hold (besides the extra ones it is given):
// they set up a situation and check nothing.
bool is_state_command(const std::string& command) {
    // Keep this in step with the list that state_commands() prints.
    return command == "set" || command == "click" || command == "update";
}

// Holds one run's state; which constructor is used decides whether it owns its host and whether
// only state commands are allowed.
class Runner {
  public:
    // A scenario on a host of its own.
    Runner(std::string label, const ScenarioOptions& options, std::ostream& out)
        : label_(std::move(label)),
          options_(options),
          out_(out),
          own_host_(std::make_unique<Host>()),
          host_(*own_host_) {}
    // A state file on a host that is already set up: only the state commands,
    // and the first problem stops it with an exception.
    Runner(std::string label, const ScenarioOptions& options, std::ostream& out, Host& host)
        : label_(std::move(label)), options_(options), out_(out), host_(host), state_only_(true) {}

    // A state file: the first problem throws "LABEL:LINE: PROBLEM".
    void run_state(std::istream& in) {
        // The message carries the number of the line that stopped the run.
        const std::optional<std::string> problem = run_lines(in);
        if (problem)
            throw std::runtime_error(label_ + ":" + std::to_string(line_) + ": " + *problem);
    }

    // A scenario: the number of failures, and one more for a line that stops it.
    int run(std::istream& in) {
        // One extra failure counts the stopping line: two failed expectations followed by an
        // unknown command return 3.
        if (const std::optional<std::string> problem = run_lines(in)) {
            out_ << label_ << ":" << line_ << ": error: " << *problem << "\n";
            return failures_ + 1;
        }
        // Host errors that no expectation consumed count as failures at the end.
        report_unexpected_errors();
        return failures_;
    }

  private:
    // Runs every line; the problem of a line that cannot run stops it.
    std::optional<std::string> run_lines(std::istream& in) {
        std::string text;
        while (std::getline(in, text)) {
            // The counter advances before parsing, so every message carries the 1-based number of
            // the current line.
            ++line_;
            try {
                std::string problem;
                const auto words = split_words(text, problem);
                // When splitting fails, for example on bad quoting, it returns no words and leaves
                // the reason in `problem`.
                if (!words) throw LineError(problem);
                // Lines that yield no words are skipped.
                if (words->empty()) continue;
                // The filter runs before execute, so a refused command never touches the host.
                if (state_only_ && !is_state_command(words->front()) &&
                    !options_.extra_commands.contains(words->front()))
                    throw LineError("unknown command '" + words->front() + "' (" +
                                    state_commands() + ")");
                if (options_.verbose) out_ << "> " << text << "\n";
                execute(*words);
            } catch (const std::exception& error) {
                // Any exception, including those thrown by host calls, becomes the stopping
                // problem; the remaining lines never run.
                return error.what();
            }
        }
        return std::nullopt;
    }

    // --- Commands ----------------------------------------------------------
    void execute(const Words& w) {
        // Dispatches on the first word. Built-in commands take precedence over the aircraft
        // commands, which take precedence over extra commands; "render" only prints a note unless
        // an extra command claims that name.
        const std::string& command = w[0];
        if (command == "load") {
            need(w, 2, "load MODULE");
            host_.load_module_named(w[1], options_.module_folder);
        } else if (command == "unload") {
            need(w, 2, "unload MODULE");
            host_.unload_module(w[1]);
        } else if (command == "place") {
            place(w);
        } else if (command == "set") {
            need_at_least(w, 3, "set VAR VALUE");
            const std::uint32_t token = variable(w[1]);
            // value_of decides from the token's kind how the value word is read.
            host_.variables().set_bits(token, value_of(token, w, 2).bits);
        } else if (command == "advance") {
            need(w, 2, "advance SECONDS");
            host_.advance_time_ms(milliseconds(w[1]));
        } else if (command == "update") {
            // A bare "update" updates every placement.
            if (w.size() == 1) {
                host_.update_all();
            } else {
                need(w, 2, "update [ALIAS]");
                host_.update(placement(w[1]));
            }
        } else if (command == "service") {
            need(w, 3, "service ALIAS ID");
            host_.send_service(placement(w[1]), parse_int(w[2], "service id"));
        } else if (command == "click" || command == "press") {
            need(w, 4, command + " ALIAS X Y");
            const Point point = point_of(w, 2);
            // A click is complete; a press leaves the button held until a later release or hold.
            const bool taken = command == "click" ? host_.click(placement(w[1]), point)
                                                  : host_.press(placement(w[1]), point);
            if (!taken) note_nothing_taken();
        } else if (command == "move") {
            need(w, 3, "move X Y");
            host_.move(point_of(w, 1));
        } else if (command == "release") {
            need(w, 1, "release");
            host_.release();
        } else if (command == "hold") {
            // The release runs even when the press found no rectangle.
            need(w, 5, "hold ALIAS X Y SECONDS");
            if (!host_.press(placement(w[1]), point_of(w, 2))) note_nothing_taken();
            host_.advance_time_ms(milliseconds(w[4]));
            host_.release();
        } else if (command == "clear") {
            need(w, 2, "clear events");
            if (w[1] != "events") throw LineError("usage: clear events");
            log_.clear_key_events();
            // The log is emptied, so both event cursors restart at 0.
            checked_events_ = shown_events_ = 0;
        } else if (command == "expect") {
            need_at_least(w, 2, "expect WHAT ...");
            expect(w);
        } else if (command == "panel") {
            need(w, 2, "panel PANEL_CFG");
            use_panel(w[1]);
        } else if (command == "show") {
            need(w, 2, "show ALIAS|events|windows");
            if (w[1] == "events")
                show_events();
            else if (w[1] == "windows")
                show_windows();
            else
                show(placement(w[1]));
        } else if (command == "print") {
            need(w, 2, "print \"TEXT\"");
            out_ << w[1] << "\n";
        } else if (run_aircraft_command(host_, w, out_)) {
            // flown by the aircraft model's commands (scenario_aircraft.h)
        } else if (const auto extra = options_.extra_commands.find(command);
                   extra != options_.extra_commands.end()) {
            // An extra command receives the host, all words, and the run's label.
            extra->second(host_, w, label_);
        } else if (command == "render") {
            // A build without the renderer (the Windows one) plays the same
            // scenarios: their pictures are the only thing it leaves out.
            out_ << label_ << ":" << line_ << ": render: this build draws no pictures; skipped\n";
        } else {
            throw LineError("unknown command '" + command + "'");
        }
    }

    void place(const Words& w) {
        if (w.size() < 2) throw LineError("usage: place MODULE!GAUGE [as ALIAS] [no-first-values]");
        const std::size_t bang = w[1].find('!');
        if (bang == std::string::npos) throw LineError("expected MODULE!GAUGE, got '" + w[1] + "'");
        std::string alias;
        PlacementOptions options;
        for (std::size_t at = 2; at < w.size(); ++at) {
            // An "as" with no following word falls through to the unknown-option error.
            if (w[at] == "as" && at + 1 < w.size()) {
                alias = w[++at];
            } else if (w[at] == "no-first-values") {
                options.send_first_values = false;
            } else {
                throw LineError("unknown placement option '" + w[at] + "'");
            }
        }
        // Without "as", the alias passed is empty.
        host_.place(w[1].substr(0, bang), w[1].substr(bang + 1), alias, options);
    }

    // The windows of a panel configuration, found beside the scenario.
    void use_panel(const std::string& file) {
        // The panel file is resolved against the directory of the label, so the label must be a
        // file path for this to find it.
        const panel::PanelConfig config =
            panel::read_panel_config(std::filesystem::path(label_).parent_path() / file);
        // Only the first problem of the configuration is reported.
        if (!config.problems.empty()) throw LineError(config.problems.front().text());
        host_.panel_windows().use(config);
    }

    void show_windows() {
        for (const PanelWindow& window : host_.panel_windows().windows()) {
            out_ << "window " << window.number << " \"" << window.title << "\" ident "
                 << (window.ident ? std::to_string(*window.ident) : "none") << ": "
                 << (window.open ? "open" : "closed") << "\n";
        }
    }

    // --- Expectations ------------------------------------------------------
    void expect(const Words& w) {
        const std::string& what = w[1];
        if (what == "text") {
            need(w, 5, "expect text ALIAS ELEMENT \"TEXT\"");
            const ElementState& state = element_of_kind(w, gauge::kString);
            // Both sides are quoted so differences in blanks show.
            check("text of " + w[2] + " element " + w[3], quoted(w[4]), quoted(state.text));
        } else if (what == "value") {
            expect_value(w);
        } else if (what == "image") {
            need(w, 5, "expect image ALIAS ELEMENT INDEX");
            const ElementState& state = element_of_kind(w, gauge::kIcon);
            // Both sides pass through integers, so "007" compares equal to 7.
            check("image of " + w[2] + " element " + w[3],
                  std::to_string(parse_int(w[4], "image index")), std::to_string(state.image));
        } else if (what == "hidden") {
            need(w, 5, "expect hidden ALIAS ELEMENT yes|no");
            if (w[4] != "yes" && w[4] != "no") throw LineError("expected yes or no, got " + w[4]);
            // Unlike text and image, hidden accepts an element of any kind.
            const ElementState& state = placement(w[2]).element(parse_int(w[3], "element"));
            check("hidden of " + w[2] + " element " + w[3], w[4], state.hidden ? "yes" : "no");
        } else if (what == "event") {
            need(w, 4, "expect event EVENT VALUE");
            expect_event(w);
        } else if (what == "events") {
            need(w, 3, "expect events none");
            if (w[2] != "none") throw LineError("usage: expect events none");
            const auto& events = log_.key_events();
            // This passes only when every logged event has been checked; with 3 events and 1
            // checked, it reports the second. Afterwards the cursor moves past them all.
            check("key events", "none",
                  checked_events_ >= events.size() ? "none" : event_text(events[checked_events_]));
            checked_events_ = events.size();
        } else if (what == "count") {
            need(w, 4, "expect count EVENT N");
            const auto id = parse_key_event(w[2]);
            if (!id) throw LineError("unknown key event '" + w[2] + "'");
            // Counts come from the host, not the log, so clear events does not reset them.
            check("count of " + key_event_label(*id), std::to_string(parse_u32(w[3], "count")),
                  std::to_string(host_.count(*id)));
        } else if (what == "cockpit") {
            need(w, 4, "expect cockpit CONTROL SETTING");
            const controls::Control control = cockpit_control(w[2]);
            const std::optional<double> expected = controls::parse_setting(control, w[3]);
            if (!expected) throw LineError("bad setting '" + w[3] + "' for " + w[2]);
            const double actual = controls::setting(control, host_.variables());
            if (!controls::same(control, *expected, actual))
                fail(w[2], controls::describe(control, *expected),
                     controls::describe(control, actual));
        } else if (what == "var") {
            need_at_least(w, 4, "expect var VAR VALUE");
            expect_variable(w);
        } else if (what == "cursor") {
            need(w, 6, "expect cursor ALIAS X Y CURSOR");
            check("cursor of " + w[2] + " at " + w[3] + "," + w[4],
                  std::to_string(parse_int(w[5], "cursor")),
                  std::to_string(placement(w[2]).mouse().cursor_at(point_of(w, 3))));
        } else if (what == "help") {
            need(w, 6, "expect help ALIAS X Y HELP");
            const auto help = parse_help_id(w[5]);
            if (!help) throw LineError("unknown help id '" + w[5] + "'");
            const std::uint32_t actual = placement(w[2]).mouse().help_at(point_of(w, 3));
            check("help of " + w[2] + " at " + w[3] + "," + w[4], help_id_label(*help),
                  help_id_label(actual));
        } else if (what == "window") {
            need(w, 4, "expect window IDENT open|closed");
            if (w[3] != "open" && w[3] != "closed")
                throw LineError("expected open or closed, got " + w[3]);
            const PanelWindow* window =
                host_.panel_windows().with_ident(parse_u32(w[2], "window identifier"));
            if (window == nullptr) throw LineError("no panel window has identifier " + w[2]);
            check("window " + w[2], w[3], window->open ? "open" : "closed");
        } else if (what == "error") {
            need(w, 3, "expect error \"TEXT\"");
            const auto& errors = log_.errors();
            // Each expect error matches a substring of the next unchecked error. The cursor
            // advances even on a failed match, but never past the end.
            const std::string actual =
                checked_errors_ < errors.size() ? errors[checked_errors_] : "no more errors";
            if (actual.find(w[2]) == std::string::npos)
                fail("host error", "one containing " + quoted(w[2]), quoted(actual));
            checked_errors_ = std::min(checked_errors_ + 1, errors.size());
        } else if (what == "errors") {
            need(w, 3, "expect errors none");
            if (w[2] != "none") throw LineError("usage: expect errors none");
            report_unexpected_errors();
        } else {
            throw LineError("unknown expectation '" + what + "'");
        }
    }

    void expect_value(const Words& all) {
        // The tolerance is stripped first, so the word counts below apply to the rest: "expect
        // value g 3 x 1.5 within 0.1" leaves 6 words.
        const auto [w, tolerance] = without_tolerance(all);
        if (w.size() != 5 && w.size() != 6)
            throw LineError("usage: expect value ALIAS ELEMENT [x|y|rotation] VALUE [within TOL]");
        const ElementState& state = placement(w[2]).element(parse_int(w[3], "element"));
        int index = 0;
        if (w.size() == 6) {
            const std::string& axis = w[4];
            // x, y and rotation select values 0, 1 and 2.
            index = axis == "x" ? 0 : axis == "y" ? 1 : axis == "rotation" ? 2 : -1;
            if (index < 0) throw LineError("unknown value '" + axis + "'");
        }
        // An element with one value rejects "y" (index 1) as an error that stops the run, not as a
        // failure.
        if (index >= state.value_count)
            throw LineError(std::string("element ") + w[3] + " (" +
                            element_kind_name(state.element->kind) + ") has " +
                            std::to_string(state.value_count) + " values");
        const auto expected = parse_number(w.back());
        if (!expected) throw LineError("bad value '" + w.back() + "'");
        const double actual = state.values[static_cast<std::size_t>(index)];
        if (!close_enough(*expected, actual, tolerance))
            fail("value of " + w[2] + " element " + w[3],
                 format_number(*expected) + tolerance_text(tolerance), format_number(actual));
    }

    // "... within TOL" at the end of an expectation: the words before it and
    // the tolerance (0 when there is none).
    static std::pair<Words, double> without_tolerance(const Words& w) {
        // The tolerance is recognised only when "within" is the second-to-last word.
        if (w.size() < 2 || w[w.size() - 2] != "within") return {w, 0.0};
        const auto tolerance = parse_number(w.back());
        if (!tolerance || !std::isfinite(*tolerance) || *tolerance < 0)
            throw LineError("bad tolerance '" + w.back() + "'");
        return {Words(w.begin(), w.end() - 2), *tolerance};
    }

    static bool close_enough(double expected, double actual, double tolerance) {
        // A zero tolerance means an exact match via same_number.
        if (tolerance == 0) return same_number(expected, actual);
        return std::fabs(expected - actual) <= tolerance;  // false for NaN
    }

    static std::string tolerance_text(double tolerance) {
        return tolerance == 0 ? "" : " within " + format_number(tolerance);
    }

    void expect_event(const Words& w) {
        const auto id = parse_key_event(w[2]);
        if (!id) throw LineError("unknown key event '" + w[2] + "'");
        // The expected event is built first so the failure message shows it in the same format as
        // the actual one.
        const KeyEvent expected{*id, parse_u32(w[3], "event value")};
        const auto& events = log_.key_events();
        const std::string actual = checked_events_ < events.size()
                                       ? event_text(events[checked_events_])
                                       : std::string("no more events");
        check("key event", event_text(expected), actual);
        // The cursor advances only past an event that exists, so later expectations keep reporting
        // "no more events".
        if (checked_events_ < events.size()) ++checked_events_;
    }

    void expect_variable(const Words& all) {
        const auto [w, tolerance] = without_tolerance(all);
        // Here VAR is w[2] and its value starts at w[3], one word later than in set.
        const std::uint32_t token = variable(w[2]);
        const VariableValue expected = value_of(token, w, 3);
        const std::uint64_t actual = host_.variables().bits(token);
        // A tolerance only makes sense for a value read as a double; whole and bits values refuse
        // it.
        if (tolerance > 0) {
            if (!expected.as_number) throw LineError("a tolerance needs a number variable");
            const double wanted = std::bit_cast<double>(expected.bits);
            if (!close_enough(wanted, std::bit_cast<double>(actual), tolerance))
                fail("variable " + token_label(token),
                     format_number(wanted) + tolerance_text(tolerance),
                     format_number(std::bit_cast<double>(actual)));
            return;
        }
        // Numbers compare by value; whole and bits values compare bit for bit.
        const bool same = expected.as_number ? same_number(std::bit_cast<double>(expected.bits),
                                                           std::bit_cast<double>(actual))
                                             : expected.bits == actual;
        if (!same)
            fail("variable " + token_label(token), variable_text(token, expected),
                 variable_text(token, {actual, expected.as_number}));
    }

    void check(const std::string& what, const std::string& expected, const std::string& actual) {
        if (expected != actual) fail(what, expected, actual);
    }

    void fail(const std::string& what, const std::string& expected, const std::string& actual) {
        // A failure is counted and printed but does not stop the run.
        ++failures_;
        out_ << label_ << ":" << line_ << ": " << what << ": expected " << expected << ", got "
             << actual << "\n";
    }

    void note_nothing_taken() {
        // A state file sets up a situation: a click that misses would leave it
        // other than written.
        if (state_only_) throw LineError("no rectangle takes a click there");
        out_ << label_ << ":" << line_ << ": note: no rectangle takes a click there\n";
    }

    std::string state_commands() const {
        // This must name the same commands as is_state_command.
        std::string names = "set, click, update";
        for (const auto& [name, command] : options_.extra_commands) names += ", " + name;
        return names;
    }

    void report_unexpected_errors() {
        const auto& errors = log_.errors();
        // Each leftover error counts as one failure and is marked checked, so it is not reported
        // twice.
        for (; checked_errors_ < errors.size(); ++checked_errors_)
            fail("host error", "none", quoted(errors[checked_errors_]));
    }

    // --- Output ------------------------------------------------------------
    void show(Placement& placed) {
        out_ << "[" << placed.alias() << "] " << placed.module().name() << "!"
             << placed.gauge().name << "\n";
        for (const ElementState& state : placed.elements()) {
            // Indentation is 2 blanks plus 2 per nesting depth.
            out_ << std::string(static_cast<std::size_t>(2 + 2 * state.depth), ' ') << state.number
                 << " " << element_kind_name(state.element->kind);
            if (state.element->kind == gauge::kString) out_ << ": " << quoted(state.text);
            if (state.element->kind == gauge::kIcon)
                out_ << ": image " << (state.image < 0 ? "none" : std::to_string(state.image));
            if (state.value_count > 0) {
                out_ << " (value";
                for (int index = 0; index < state.value_count; ++index)
                    out_ << " " << format_number(state.values[static_cast<std::size_t>(index)]);
                out_ << ")";
            }
            if (state.hidden) out_ << " hidden";
            out_ << "\n";
        }
    }

    void show_events() {
        const auto& events = log_.key_events();
        // show keeps its own cursor, separate from the one expectations use.
        if (shown_events_ >= events.size()) out_ << "  (no new key events)\n";
        for (; shown_events_ < events.size(); ++shown_events_)
            out_ << "  sent " << event_text(events[shown_events_]) << "\n";
    }

    static std::string event_text(const KeyEvent& event) {
        // The value is shown in hex and decimal.
        return key_event_label(event.id) + " value " + hex(event.value) + " (" +
               std::to_string(event.value) + ")";
    }

    static std::string variable_text(std::uint32_t token, const VariableValue& value) {
        if (value.as_number) return format_number(std::bit_cast<double>(value.bits));
        // Whole tokens within 32 bits show hex and decimal; any other pattern shows as raw bits.
        if (token_kind(token) == TokenKind::kWhole && value.bits <= UINT32_MAX)
            return hex(value.bits) + " (" + std::to_string(value.bits) + ")";
        return "bits " + hex(value.bits);
    }

    // --- Words -------------------------------------------------------------
    static void need(const Words& w, std::size_t count, const std::string& usage) {
        // An exact word count is required, so extra words are an error rather than being ignored.
        if (w.size() != count) throw LineError("usage: " + usage);
    }
    static void need_at_least(const Words& w, std::size_t count, const std::string& usage) {
        if (w.size() < count) throw LineError("usage: " + usage);
    }

    Placement& placement(const std::string& alias) {
        Placement* placed = host_.placement(alias);
        if (placed == nullptr) throw LineError("no gauge placed as '" + alias + "'");
        return *placed;
    }

    const ElementState& element_of_kind(const Words& w, std::uint32_t kind) {
        // The element number is w[3] of the gauge aliased w[2]; a kind mismatch stops the run.
        const ElementState& state = placement(w[2]).element(parse_int(w[3], "element"));
        if (state.element->kind != kind)
            throw LineError("element " + w[3] + " of " + w[2] + " is of kind " +
                            element_kind_name(state.element->kind) + ", not " +
                            element_kind_name(kind));
        return state;
    }

    static Point point_of(const Words& w, std::size_t at) {
        return {parse_int(w[at], "x"), parse_int(w[at + 1], "y")};
    }

    static std::int64_t milliseconds(const std::string& word) {
        const auto seconds = parse_number(word);
        // Times must be within 0 to 1e6 seconds and are rounded to whole milliseconds: 2.5 becomes
        // 2500, and 0.0004 becomes 0.
        if (!seconds || !std::isfinite(*seconds) || *seconds < 0 || *seconds > 1e6)
            throw LineError("bad time in seconds '" + word + "'");
        return std::llround(*seconds * 1000.0);
    }

    static std::uint32_t variable(const std::string& word) {
        const auto token = parse_token(word);
        if (!token) throw LineError("unknown host variable '" + word + "'");
        return *token;
    }

    // VALUE at w[at], or "bits HEX" at w[at], w[at + 1].
    static VariableValue value_of(std::uint32_t token, const Words& w, std::size_t at) {
        // "bits HEX" stores the pattern as given, for any token kind, and compares it bit for bit.
        if (w[at] == "bits") {
            if (w.size() != at + 2) throw LineError("usage: ... bits 0xHEX");
            const auto bits = parse_unsigned(w[at + 1]);
            if (!bits) throw LineError("bad bits '" + w[at + 1] + "'");
            return {*bits, false};
        }
        // Exactly one value word must follow the variable.
        if (w.size() != at + 1) throw LineError("one value expected after the variable");
        if (token_kind(token) == TokenKind::kWhole) {
            // Whole tokens take unsigned values up to 2^32 - 1.
            const auto whole = parse_unsigned(w[at]);
            if (!whole || *whole > UINT32_MAX)
                throw LineError(token_label(token) + " holds 32-bit whole numbers, not '" + w[at] +
                                "' (use bits for other patterns)");
            return {*whole, false};
        }
        // Any other token stores the double's bits, e.g. "1.5" stores the bit pattern of 1.5
        // marked as a number.
        const auto number = parse_number(w[at]);
        if (!number) throw LineError("bad number '" + w[at] + "'");
        return {std::bit_cast<std::uint64_t>(*number), true};
    }

    std::string label_;
    ScenarioOptions options_;
    std::ostream& out_;
    // Null for a state run, which uses a host it does not own.
    std::unique_ptr<Host> own_host_;
    // Declared after own_host_ so the owning constructor can bind it to the new host.
    Host& host_;
    // Declared after host_, so it is constructed once host_ refers to a host.
    HostLog log_{host_};
    bool state_only_ = false;
    int line_ = 0;
    int failures_ = 0;
    // Next event to be checked by expectations.
    std::size_t checked_events_ = 0;
    // Next event to be printed by show events.
    std::size_t shown_events_ = 0;
    // Next error to be matched or reported.
    std::size_t checked_errors_ = 0;
};

}  // namespace

int run_scenario_text(const std::string& text, const std::string& file_label,
                      const ScenarioOptions& options, std::ostream& out) {
    std::istringstream in(text);
    // A fresh host for each scenario text.
    return Runner(file_label, options, out).run(in);
}

void apply_state_text(const std::string& text, const std::string& label, Host& host,
                      const std::map<std::string, ScenarioCommand>& extra_commands) {
    std::istringstream in(text);
    // Output is discarded; a state run reports only by throwing.
    std::ostringstream unused;
    ScenarioOptions options;
    options.extra_commands = extra_commands;
    Runner(label, options, unused, host).run_state(in);
}

void apply_state_file(const std::filesystem::path& file, Host& host,
                      const std::map<std::string, ScenarioCommand>& extra_commands) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read state file " + file.string());
    std::ostringstream text;
    // The whole file is read into memory and run as text, with the path as the label.
    text << in.rdbuf();
    apply_state_text(text.str(), file.string(), host, extra_commands);
}

int run_scenario_file(const std::filesystem::path& file, const ScenarioOptions& options,
                      std::ostream& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        // An unreadable scenario returns 1, like a run that stops at its first line.
        out << file.string() << ": error: cannot read the scenario file\n";
        return 1;
    }
    return Runner(file.string(), options, out).run(in);
}

}  // namespace host
