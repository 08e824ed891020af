// The scenario runner: a wrong expectation fails with its file and line, and a
// malformed line is an error with its file and line. (The shipped scenarios run
// as tests of their own through the program.)
#include "scenario.h"

#include <gtest/gtest.h>

#include <sstream>

#include "host.h"
#include "ids.h"
#include "test_paths.h"

namespace {

// One run of a scenario text: its failure count and the runner's printed output.
struct Outcome {
    int failures;
    std::string output;
};

// Runs the text as "check.scn" with modules from test::kModuleFolder and no render command added,
// so render lines are skipped with a note.
Outcome run(const std::string& text) {
    std::ostringstream out;
    const int failures =
        host::run_scenario_text(text, "check.scn", {.module_folder = test::kModuleFolder}, out);
    return {failures, out.str()};
}

constexpr const char* kPlaced =
    "load Radios\n"
    "place Radios!RadioComNav1 as com1\n"
    "set 23 0x2250\n"
    "click com1 60 150   # power on\n"
    "update\n";

// The text "122.50" and the value 8784 both come from 0x2250. The variable is expected once by its
// name and once by number in the next test, so both forms name variable 23.
TEST(Scenario, HeldExpectationsPass) {
    const Outcome outcome = run(std::string(kPlaced) +
                                "expect text com1 3 \"122.50\"\n"
                                "expect value com1 3 8784\n"
                                "expect image com1 2 1\n"
                                "expect hidden com1 3 no\n"
                                "expect var \"COM 1 active frequency\" 0x2250\n"
                                "expect events none\n");
    EXPECT_EQ(outcome.failures, 0) << outcome.output;
}

// A line to append and a piece of the output it must produce.
struct WrongCase {
    const char* line;
    const char* report;
};

// Each report gives the file and line, what the line expected and what the host has. Numbers that
// a variable or event holds are shown in hex with their decimal value, and known ids with their
// names.
TEST(Scenario, WrongExpectationReportsFileLineExpectedAndGot) {
    const WrongCase cases[] = {
        {"expect text com1 3 \"122.55\"",
         "check.scn:6: text of com1 element 3: expected \"122.55\", got \"122.50\""},
        {"expect value com1 4 1", "check.scn:6: value of com1 element 4: expected 1, got 8784"},
        {"expect image com1 2 0", "check.scn:6: image of com1 element 2: expected 0, got 1"},
        {"expect var 23 0x2251",
         "check.scn:6: variable 23 (COM 1 active frequency): expected 0x2251 (8785), got 0x2250 "
         "(8784)"},
        {"expect event 0x100AB 0",
         "check.scn:6: key event: expected 0x100AB (COM 1 set active frequency) value 0x0 (0), got "
         "no more events"},
        {"expect cursor com1 40 150 5", "check.scn:6: cursor of com1 at 40,150: expected 5, got 2"},
        {"expect help com1 170 30 0",
         "check.scn:6: help of com1 at 170,30: expected 0x0, got 0xA710 (COM 1 tuning)"},
    };
    // A held expectation follows each wrong one, so the single failure counted is the case's own.
    for (const WrongCase& c : cases) {
        const Outcome outcome = run(std::string(kPlaced) + c.line + "\nexpect image com1 2 1\n");
        EXPECT_EQ(outcome.failures, 1) << c.line;
        EXPECT_NE(outcome.output.find(c.report), std::string::npos) << outcome.output;
    }
}

// Bad commands, bad usage, values a variable cannot hold, unknown names, wrong element kinds and
// out-of-range numbers are all errors that name the file and line.
TEST(Scenario, MalformedLinesStopWithFileAndLine) {
    const WrongCase cases[] = {
        {"frobnicate", "check.scn:6: error: unknown command 'frobnicate'"},
        {"expect text com1 3", "check.scn:6: error: usage: expect text ALIAS ELEMENT \"TEXT\""},
        {"set 23 1.5",
         "check.scn:6: error: 23 (COM 1 active frequency) holds 32-bit whole numbers"},
        {"set nothing 1", "check.scn:6: error: unknown host variable 'nothing'"},
        {"click com9 1 1", "check.scn:6: error: no gauge placed as 'com9'"},
        {"expect text com1 2 \"\"",
         "check.scn:6: error: element 2 of com1 is of kind icon, not string"},
        {"print \"open", "check.scn:6: error: unterminated quoted text"},
        {"load Nowhere", "check.scn:6: error: "},
        {"advance -1", "check.scn:6: error: bad time in seconds '-1'"},
        // Times and numbers beyond what a line may ask for are refused, not
        // overflowed.
        {"advance 9223372036854775807", "check.scn:6: error: bad time in seconds"},
        {"advance -9223372036854775808", "check.scn:6: error: bad time in seconds"},
        {"advance 1e300", "check.scn:6: error: bad time in seconds '1e300'"},
        {"advance inf", "check.scn:6: error: bad time in seconds 'inf'"},
        {"advance nan", "check.scn:6: error: bad time in seconds 'nan'"},
        {"hold com1 60 150 1e19", "check.scn:6: error: bad time in seconds '1e19'"},
        {"hold com1 60 150 -0.001", "check.scn:6: error: bad time in seconds '-0.001'"},
        {"click com1 4294967296 1", "check.scn:6: error: bad "},
        {"service com1 2147483648", "check.scn:6: error: bad service id '2147483648'"},
        {"expect image com1 9223372036854775807 1", "check.scn:6: error: bad element"},
    };
    // The line after the malformed one is a wrong expectation. A count of exactly 1 shows that the
    // run stops at the error and never reaches it.
    for (const WrongCase& c : cases) {
        const Outcome outcome =
            run(std::string(kPlaced) + c.line + "\nexpect text com1 3 \"wrong\"\n");
        EXPECT_EQ(outcome.failures, 1) << c.line;
        EXPECT_NE(outcome.output.find(c.report), std::string::npos) << outcome.output;
    }
}

// A click, press or hold where no rectangle takes one is noted, not failed:
// the expectations that follow tell whether it mattered.
TEST(Scenario, PointsThatNoAreaTakesAreNoted) {
    for (const char* line : {"click com1 2 2", "press com1 2 2", "hold com1 2 2 1.0"}) {
        const Outcome outcome = run(std::string(kPlaced) + line + "\n");
        EXPECT_EQ(outcome.failures, 0) << line;
        EXPECT_NE(outcome.output.find("check.scn:6: note: no rectangle takes a click there\n"),
                  std::string::npos)
            << line << "\n"
            << outcome.output;
    }
}

// run adds no render command, so the render line is noted as skipped and counts as no failure.
TEST(Scenario, PicturesAreSkippedWhereNoProgramDrawsThem) {
    const Outcome outcome = run(std::string(kPlaced) + "render com1 --out com1.png\n" +
                                "expect text com1 3 \"122.50\"\n");
    EXPECT_EQ(outcome.failures, 0) << outcome.output;
    EXPECT_NE(outcome.output.find("check.scn:6: render: this build draws no pictures; skipped"),
              std::string::npos)
        << outcome.output;
}

// No module is loaded: variables are set and read directly. NaN matches NaN, -inf and 1e300 keep
// their values, 0x10 reads back as 16, and "bits" writes and compares a raw 64-bit pattern on
// variable 23.
TEST(Scenario, VariablesTakeEveryValueForm) {
    const Outcome outcome =
        run("set 500 nan\nexpect var 500 nan\n"
            "set 500 -inf\nexpect var 500 -inf\n"
            "set 500 1e300\nexpect var 500 1e300\n"
            "set 500 0x10\nexpect var 500 16\n"
            "set 23 bits 0xFFF8000000002250\nexpect var 23 bits 0xFFF8000000002250\n"
            "set \"time base\" 2.5\nadvance 1\nexpect var 1 20.5\n");
    EXPECT_EQ(outcome.failures, 0) << outcome.output;
}

TEST(Scenario, UnexpectedHostErrorsFail) {
    std::ostringstream out;
    const int failures = host::run_scenario_text(
        "load HostFixture\nplace HostFixture!Shapes as s\nclick s 305 5\nexpect error \"slot 0\"\n",
        "errors.scn", {.module_folder = test::kFixtureFolder}, out);
    EXPECT_EQ(failures, 1);
    EXPECT_NE(out.str().find("errors.scn:4: host error: expected none, got \"module called "
                             "unknown host service slot 120\""),
              std::string::npos)
        << out.str();
}

}  // namespace

namespace {

// State files are the scenario language's set-up commands, read by the same
// runner: every value form a scenario takes, and nothing that checks or shows.
TEST(StateFiles, TakeTheScenarioSetUpCommandsAndNothingElse) {
    // A state file is applied to a host directly, without a runner. The module must already be
    // loaded and placed, since "load" is refused inside a state file.
    host::Host host;
    host.load_module_named("Radios", test::kModuleFolder);
    host.place("Radios", "RadioComNav1", "com1");
    host::apply_state_text(
        "# a situation\n"
        "set \"COM 1 active frequency\" 0x2250\n"
        "set 23 bits 0x2345   # the scenario's raw bits\n"
        "click com1 60 150\n"
        "update com1\n",
        "situation", host);
    // The raw-bits line comes after the line that sets the variable by name, so the later value,
    // 0x2345, is the one kept.
    EXPECT_EQ(host.variables().whole(ids::token::kCom1Active), 0x2345u);

    // Each text must throw a runtime_error containing its problem. Checking lines such as "expect"
    // are refused, as are "load" and values a variable cannot hold. A click where no rectangle
    // takes one, only a note in a scenario, is an error here.
    const struct {
        const char* text;
        const char* problem;
    } cases[] = {
        {"expect var 23 0x2250", "situation:1: unknown command 'expect' (set, click, update)"},
        {"update\nload Radios", "situation:2: unknown command 'load'"},
        {"set 23 -5", "situation:1: 23 (COM 1 active frequency) holds 32-bit whole numbers"},
        {"click com1 2 2", "situation:1: no rectangle takes a click there"},
        {"click nowhere 1 1", "no gauge placed as 'nowhere'"},
        {"set \"unclosed", "situation:1:"},
    };
    for (const auto& c : cases) {
        try {
            host::apply_state_text(c.text, "situation", host);
            // Reached only when apply_state_text accepted the text without throwing.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.problem), std::string::npos) << error.what();
        }
    }
}

}  // namespace
