// Every click area of the radio stack, probed on all four sides, and the
// displays given values between the named cases.
#include <gtest/gtest.h>

#include "probe.h"

namespace {

using namespace click_areas;

// Every probe and reading in this file loads this module afresh.
constexpr const char* kModule = "Radios";
// Cursor values the probe expects inside each area: kUp and kDown on the two sides of a stepper or
// knob, kHand on buttons.
constexpr std::int32_t kNone = -1, kUp = 1, kDown = 2, kHand = 5;
// Mouse flags the probe expects: kRepeat on every stepper and digit wheel, kClick on switches and
// buttons.
constexpr std::uint32_t kClick = 0x20000000, kRepeat = 0x20200000;

// A COM/NAV unit: elements 1 face, 2 power knob, 3 COM active, 4 COM standby,
// 5 NAV active, 6 NAV standby. The first update copies COM 122.50 and NAV
// 110.90 into the standby frequencies; then the active ones become 123.75 and
// 111.05, so that a transfer shows.
struct Unit {
    // The two units share every box. They differ only in the tokens holding their active
    // frequencies and in the key events their transfer buttons send.
    const char* gauge;
    std::uint32_t com_token, nav_token, com_transfer, nav_transfer;
};

// Builds one unit's table. Neighbouring boxes leave a one-pixel gap (power off ends before x = 55
// and power on starts at 56; COM MHz down ends at 188 and up starts at 190), so no area names a
// neighbour beyond any side.
GaugeAreas unit_areas(const Unit& unit) {
    // The update between the two pairs of sets is the first update, which copies 0x2250 (122.50)
    // and 0x1090 (110.90) into standby. The later sets make the active frequencies differ from
    // standby, so swapping them changes what is shown.
    const Scene scene{{set_whole(unit.com_token, 0x2250), set_whole(unit.nav_token, 0x1090),
                       [](host::Host& host, host::Placement& placed) { host.update(placed); },
                       set_whole(unit.com_token, 0x2375), set_whole(unit.nav_token, 0x1105)}};
    // The unit starts unpowered, so clicking power on changes the knob to image 1 and fills all
    // four windows: active 0x2375 as "123.75", standby 0x2250 as "122.50".
    const Action power_on = shows({{.element = 2, .image = 1},
                                   {.element = 3, .text = "123.75"},
                                   {.element = 4, .text = "122.50"},
                                   {.element = 5, .text = "111.05"},
                                   {.element = 6, .text = "110.90"}});
    // Power off only shows a change once the unit is on, which is why its area below first clicks
    // {68, 150} inside the power on box.
    const Action power_off = shows({{.element = 2, .image = 0},
                                    {.element = 3, .text = ""},
                                    {.element = 4, .text = ""},
                                    {.element = 5, .text = ""},
                                    {.element = 6, .text = ""}});
    // Steppers change only the standby value, in the same hex-digit form as the token. From
    // 0x2250, MHz down gives 0x2150, kHz down 0x2247 and kHz up 0x2252.
    auto com_standby = [](double v) { return shows({{.element = 4, .value = v}}); };
    auto nav_standby = [](double v) { return shows({{.element = 6, .value = v}}); };
    return {unit.gauge,
            scene,
            {
                {"power off", {30, 120, 25, 60}, kDown, kClick, power_off, {}, {}, {{68, 150}}},
                {"power on", {56, 120, 25, 60}, kUp, kClick, power_on},
                {"COM MHz down", {160, 20, 29, 44}, kDown, kRepeat, com_standby(0x2150)},
                {"COM MHz up", {190, 20, 29, 44}, kUp, kRepeat, com_standby(0x2350)},
                {"COM kHz down", {240, 20, 19, 44}, kDown, kRepeat, com_standby(0x2247)},
                {"COM kHz up", {260, 20, 19, 44}, kUp, kRepeat, com_standby(0x2252)},
                {"COM transfer",
                 {100, 90, 45, 30},
                 kHand,
                 kClick,
                 sends_and_shows(unit.com_transfer, 0x2250, {{.element = 4, .value = 0x2375}})},
                {"NAV MHz down", {465, 20, 29, 44}, kDown, kRepeat, nav_standby(0x0990)},
                {"NAV MHz up", {495, 20, 29, 44}, kUp, kRepeat, nav_standby(0x1190)},
                {"NAV kHz down", {545, 20, 19, 44}, kDown, kRepeat, nav_standby(0x1087)},
                {"NAV kHz up", {565, 20, 19, 44}, kUp, kRepeat, nav_standby(0x1092)},
                {"NAV transfer",
                 {412, 90, 45, 30},
                 kHand,
                 kClick,
                 sends_and_shows(unit.nav_transfer, 0x1090, {{.element = 6, .value = 0x1105}})},
            }};
}

// The second unit reads different tokens (870, 27) and sends different transfer events, yet its
// table is the same.
TEST(RadiosClickAreas, ComNavUnits) {
    probe(kModule, unit_areas({"RadioComNav1", 23, 24, 0x100AB, 0x100AC}));
    probe(kModule, unit_areas({"RadioComNav2", 870, 27, 0x1038A, 0x100AD}));
}

// Elements: 1 face, 2 to 5 wheels of digits 4 to 1, 6 reply light, 7 mode
// knob. One click up first: SBY, so both knob halves show.
TEST(RadiosClickAreas, Transponder) {
    // The scene's click at {45, 40} lands in mode up (x 30 to 59), putting the knob one step up
    // before each probe. Mode down (x 10 to 29) and mode up adjoin at x = 30, so each names the
    // other as the area beyond. The four digit wheels are 58 pixels apart and each sends its own
    // event.
    probe(kModule, {"RadioTrans",
                    {{click_at({45, 40})}},
                    {
                        {"mode down",
                         {10, 15, 20, 50},
                         kDown,
                         kClick,
                         shows({{.element = 7, .image = 0}}),
                         {nullptr, "mode up", nullptr, nullptr}},
                        {"mode up",
                         {30, 15, 30, 50},
                         kUp,
                         kClick,
                         shows({{.element = 7, .image = 2}, {.element = 6, .image = 0}}),
                         {"mode down", nullptr, nullptr, nullptr}},
                        {"digit 1", {120, 30, 24, 24}, kUp, kRepeat, sends(0x10073)},
                        {"digit 2", {178, 30, 24, 24}, kUp, kRepeat, sends(0x10074)},
                        {"digit 3", {236, 30, 24, 24}, kUp, kRepeat, sends(0x10075)},
                        {"digit 4", {294, 30, 24, 24}, kUp, kRepeat, sends(0x10076)},
                    }});
}

// Elements: 1 face, 2 power knob, 3 frequency window.
TEST(RadiosClickAreas, AdfReceiver) {
    // Per the digit layout checked in AdfDigits, tokens 16 = 0x0345 and 18 = 0x0105 give thousands
    // 1, hundreds 3, tens 4, units 5 and tenths 5, hence "1345.5". The point {405, 84} clicked
    // before power off lies inside the power on box, so the receiver is on when it is switched
    // off. Only the tenths wheel uses the hand cursor.
    probe(kModule, {"RadioAdf",
                    {{set_whole(16, 0x0345), set_whole(18, 0x0105)}},
                    {
                        {"power off",
                         {350, 59, 20, 50},
                         kDown,
                         kClick,
                         shows({{.element = 2, .image = 0}, {.element = 3, .text = ""}}),
                         {},
                         {},
                         {{405, 84}}},
                        {"power on",
                         {380, 59, 50, 50},
                         kUp,
                         kClick,
                         shows({{.element = 2, .image = 1}, {.element = 3, .text = "1345.5"}})},
                        {"hundreds", {176, 13, 15, 44}, kUp, kRepeat, sends(0x10070)},
                        {"tens", {192, 13, 15, 44}, kUp, kRepeat, sends(0x10071)},
                        {"units", {208, 13, 15, 44}, kUp, kRepeat, sends(0x10072)},
                        {"tenths", {240, 13, 15, 44}, kHand, kRepeat, sends(0x10395)},
                    }});
}

// No scene is needed: each area only sends a key event, and because the aircraft carries none out,
// nothing shown changes. The altitude halves leave a two-pixel gap (x 350 to 351), and UP and DN
// share a column with rows 58 to 72 between them.
TEST(RadiosClickAreas, Autopilot) {
    probe(kModule, {"RadioAP",
                    {},
                    {
                        {"NAV", {164, 92, 34, 20}, kHand, kClick, sends(0x100C1)},
                        {"APR", {234, 92, 34, 20}, kHand, kClick, sends(0x100BC)},
                        {"REV", {310, 92, 34, 20}, kHand, kClick, sends(0x100C0)},
                        {"AP", {20, 92, 34, 20}, kHand, kClick, sends(0x1002C)},
                        {"ALT", {388, 92, 34, 20}, kHand, kClick, sends(0x10107)},
                        {"HDG", {88, 92, 34, 20}, kHand, kClick, sends(0x10106)},
                        {"altitude down", {310, 20, 40, 25}, kDown, kRepeat, sends(0x10165)},
                        {"altitude up", {352, 20, 40, 25}, kUp, kRepeat, sends(0x10164)},
                        {"UP", {446, 35, 35, 23}, kUp, kRepeat, sends(0x10166)},
                        {"DN", {446, 73, 35, 23}, kDown, kRepeat, sends(0x10167)},
                    }});
}

// Elements: 1 face, 2 power switch, 3 receiver selector, 4 distance, 5 speed.
TEST(RadiosClickAreas, Dme) {
    // Tokens 31 and 32 are what the powered-on windows show: 12.5 becomes " 12.5 NM" and 120
    // becomes " 120 KT".
    const Scene scene{
        {set_number(31, 12.5), set_number(32, 120), set_number(35, 45.25), set_number(36, 200)}};
    // The pre-click at {325, 100} lies in the power on box (x 315 to 334), which switches the set
    // on before power off is probed. Power off ends at x = 309, leaving x 310 to 314 to neither
    // area.
    probe(kModule,
          {"RadioDME",
           scene,
           {
               {"power off",
                {290, 78, 20, 60},
                kDown,
                kClick,
                shows({{.element = 2, .image = 0},
                       {.element = 4, .text = ""},
                       {.element = 5, .text = ""}}),
                {},
                {},
                {{325, 100}}},
               {"power on",
                {315, 78, 20, 60},
                kUp,
                kClick,
                shows({{.element = 2, .image = 1},
                       {.element = 4, .text = " 12.5 NM"},
                       {.element = 5, .text = " 120 KT"}})},
               {"selector", {366, 30, 50, 60}, kHand, kClick, shows({{.element = 3, .image = 1}})},
           }});
}

// All seven buttons send a key event each; DME sits one row higher (y = 21) than the rest.
TEST(RadiosClickAreas, AudioPanel) {
    probe(kModule, {"RadioAudio",
                    {},
                    {
                        {"COM 1", {154, 22, 16, 24}, kHand, kClick, sends(0x1039F)},
                        {"COM 2", {197, 22, 16, 24}, kHand, kClick, sends(0x103A0)},
                        {"NAV 1", {241, 22, 16, 24}, kHand, kClick, sends(0x10132)},
                        {"NAV 2", {285, 22, 16, 24}, kHand, kClick, sends(0x10133)},
                        {"DME", {330, 21, 16, 24}, kHand, kClick, sends(0x10134)},
                        {"MKR", {375, 22, 16, 24}, kHand, kClick, sends(0x103AD)},
                        {"ADF", {420, 22, 16, 24}, kHand, kClick, sends(0x10136)},
                    }});
}

}  // namespace

namespace {

// COM/NAV unit 1. The first click powers the unit on and, being the first,
// brings the copy of the active frequencies into the standby ones; the steps
// keep only the low 16 bits.
TEST(RadiosValues, ComNavDigitsAndSteps) {
    // Each point lies inside the matching box of unit_areas, for example {174, 40} in COM MHz down
    // (x 160 to 188, y 20 to 63).
    constexpr host::Point kPowerOn{68, 150}, kComMhzDown{174, 40}, kComMhzUp{204, 40},
        kComKhzDown{249, 40}, kComKhzUp{269, 40}, kNavMhzDown{479, 40};
    // One reading: set the active token 23, click once, update, then expect standby (element 4) to
    // hold the stepped value. That single click is the unit's first, so it copies the active
    // frequency's low 16 bits into standby before the step. For example, 0x12250 becomes 0x2250,
    // and MHz up then gives 0x2350.
    auto stepped = [&](std::uint32_t active, host::Point click, double standby) {
        return std::vector<Reading>{
            {{whole(23, active)}, {.element = 4, .value = standby}, {click}}};
    };
    // MHz wraps within 118 to 135: from 135 up gives 118, and from 118 down gives 135. Outside
    // that band, up from 140 jumps to 118, up from 105 goes to 106, and down from 105 goes to 135.
    // kHz wraps without touching the MHz digits, so 0x2297 up gives 0x2200. The first case checks
    // both outputs: the text uses the low 16 bits ("123.45"), while the value stays 0x12345.
    const std::vector<ReadingCase> cases = {
        {"active 0x12345 shows its low 16 bits",
         {{{whole(23, 0x12345)}, {.element = 3, .text = "123.45", .value = 0x12345}, {kPowerOn}}}},
        {"active 0x0101 shows 101.01",
         {{{whole(23, 0x0101)}, {.element = 3, .text = "101.01"}, {kPowerOn}}}},
        {"MHz up clears bits above 15", stepped(0x12250, kComMhzUp, 0x2350)},
        {"kHz up clears bits above 15", stepped(0x12250, kComKhzUp, 0x2252)},
        {"kHz up from .x3 changes no digit", stepped(0x2253, kComKhzUp, 0x2253)},
        {"kHz down from .x3 changes no digit", stepped(0x12253, kComKhzDown, 0x2253)},
        {"kHz up from .95 to .97", stepped(0x2295, kComKhzUp, 0x2297)},
        {"kHz up from .97 to .00", stepped(0x2297, kComKhzUp, 0x2200)},
        {"kHz down from .02 to .00", stepped(0x2202, kComKhzDown, 0x2200)},
        {"kHz down from .00 to .97", stepped(0x2200, kComKhzDown, 0x2297)},
        {"MHz up from 134 to 135", stepped(0x3450, kComMhzUp, 0x3550)},
        {"MHz up from 135 to 118", stepped(0x3550, kComMhzUp, 0x1850)},
        {"MHz down from 119 to 118", stepped(0x1950, kComMhzDown, 0x1850)},
        {"MHz down from 118 to 135", stepped(0x1850, kComMhzDown, 0x3550)},
        {"MHz up from 140, above the band, to 118", stepped(0x4050, kComMhzUp, 0x1850)},
        {"MHz up from 105, below the band, to 106", stepped(0x0550, kComMhzUp, 0x0650)},
        {"MHz down from 105, below the band, to 135", stepped(0x0550, kComMhzDown, 0x3550)},
        {"NAV MHz down from 100 to 117",
         {{{whole(24, 0x0050)}, {.element = 6, .value = 0x1750}, {kPowerOn, kNavMhzDown}}}},
    };
    // No scene, so each case's first update and first click come from its own reading.
    read_cases(kModule, "RadioComNav1", {}, cases);
}

// Transponder elements: 2 to 5 wheels of digits 4 to 1 (y value), 6 reply
// light, 7 mode knob. Time base token 1.
TEST(RadiosValues, TransponderDigitsAndTiming) {
    // For each code, four readings check one wheel each: digit d is element 6 - d, on its y value.
    // For code 0x1234, element 5 shows 1 and element 2 shows 4. Digits above 7 pass unchanged, so
    // 0xABCD gives 10 to 13.
    auto digits = [](std::uint32_t code, std::array<double, 4> shown) {
        std::vector<Reading> steps;
        for (int digit = 1; digit <= 4; ++digit)
            steps.push_back(
                {{whole(38, code)}, {.element = 6 - digit, .value = shown[digit - 1], .axis = 1}});
        return steps;
    };
    // Each reading sets time token 1 to times[i] and expects images[i] on the element, so images
    // must be at least as long as times.
    auto light = [](std::vector<double> times, std::vector<std::int32_t> images, int element) {
        std::vector<Reading> steps;
        for (std::size_t i = 0; i < times.size(); ++i)
            steps.push_back({{number(1, times[i])}, {.element = element, .image = images[i]}});
        return steps;
    };
    read_cases(kModule, "RadioTrans", {},
               {
                   {"code 0x1234", digits(0x1234, {1, 2, 3, 4})},
                   {"code 0x11234: bits above 15 ignored", digits(0x11234, {1, 2, 3, 4})},
                   {"code 0x0101", digits(0x0101, {0, 1, 0, 1})},
                   {"code 0xABCD passed unchanged", digits(0xABCD, {10, 11, 12, 13})},
               });
    // ON: lit for differences 0 to 24, dark from 25; 80 ends the cycle.
    const Scene on{{click_at({45, 40}), click_at({45, 40}), set_number(1, 100)}};
    // The scene's two clicks leave the knob at ON and take time 100 as the start. Each reading
    // compares the new time with that start. 124.9 gives 24 (lit, image 0) and 125 gives 25 (dark,
    // -1); 180 gives 80 and starts a new cycle. Differences keep 8 bits: 366 gives 266, that is
    // 10, lit; 400 gives 300, that is 44, dark; 228 gives 128, read as -128, lit.
    read_cases(kModule, "RadioTrans", on,
               {
                   {"lit to 24, dark from 25", light({100, 124.9, 125, 179.9}, {0, 0, -1, -1}, 6)},
                   {"80 starts a new cycle", light({100, 180, 180.5}, {0, -1, 0}, 6)},
                   {"the difference keeps 8 bits: 266 is 10", light({100, 366}, {0, 0}, 6)},
                   {"the difference keeps 8 bits: 128 is -128", light({100, 228}, {0, 0}, 6)},
                   {"the difference keeps 8 bits: 300 is 44", light({100, 400}, {0, -1}, 6)},
               });
    // TST: back to ALT when the difference comes to 24.
    const Scene test{{click_at({45, 40}), click_at({45, 40}), click_at({45, 40}),
                      click_at({45, 40}), set_number(1, 10)}};
    // Four clicks bring the knob to TST (image 4) with time 10 as the start. 33.9 gives 23 and TST
    // holds, while 34 gives 24 and the knob returns to image 3. 289 gives 279, kept as 23, held;
    // 290 gives 280, kept as 24, returned.
    read_cases(kModule, "RadioTrans", test,
               {
                   {"TST held until 24", light({10, 33.9, 34}, {4, 4, 3}, 7)},
                   {"TST difference keeps 8 bits", light({10, 289, 290}, {4, 4, 3}, 7)},
               });
}

// ADF element 3, powered on: thousands from token 18 bits 8-11, tenths from
// its bits 0-3; hundreds, tens, units from token 16 bits 8-11, 4-7, 0-3.
TEST(RadiosValues, AdfDigits) {
    // The scene clicks power on. With 0x1345 and 0x1275, token 16 gives 3, 4, 5 and token 18 gives
    // thousands 2 and tenths 5, hence "2345.5". Token 18's 7 in bits 4 to 7 and each token's top
    // digit are ignored.
    read_cases(kModule, "RadioAdf", {{click_at({405, 84})}},
               {
                   {"bits above each digit ignored",
                    {{{whole(16, 0x1345), whole(18, 0x1275)}, {.element = 3, .text = "2345.5"}}}},
                   {"0x0101 and 0x0101",
                    {{{whole(16, 0x0101), whole(18, 0x0101)}, {.element = 3, .text = "1101.1"}}}},
               });
}

// Autopilot elements: 2 AP lamp, 8 heading, 9 lateral, 10 altitude, 11 vertical speed.
TEST(RadiosValues, AutopilotThresholds) {
    // Altitude -0.9 truncates toward zero and shows as five zeros. Vertical speed -700.5 becomes
    // -700, padded to four digits after the sign.
    read_cases(
        kModule, "RadioAP", {},
        {
            {"lamp given 2 is not lit", {{{number(103, 2)}, {.element = 2, .image = 1}}}},
            {"lamp given 1 is lit", {{{number(103, 1)}, {.element = 2, .image = 0}}}},
            {"heading 0.5 shows HDG", {{{number(106, 0.5)}, {.element = 8, .text = "HDG"}}}},
            {"heading -1 shows blanks", {{{number(106, -1)}, {.element = 8, .text = "   "}}}},
            {"NAV -1 with APR 0.5 shows APR",
             {{{number(105, -1), number(112, 0.5)}, {.element = 9, .text = "APR"}}}},
            {"REV 0.1 shows BC", {{{number(113, 0.1)}, {.element = 9, .text = "BC "}}}},
            {"altitude -0.9 truncates to 0",
             {{{number(109, -0.9)}, {.element = 10, .text = "ALT 00000"}}}},
            {"vertical speed -700.5",
             {{{number(120, -700.5)}, {.element = 11, .text = "VS  -0700"}}}},
        });
}

// DME elements, powered on: 4 distance, 5 speed (low 16 bits of the truncated
// speed, shown for 0 < S < 650).
TEST(RadiosValues, DmeThresholds) {
    // The speed is truncated, then its low 16 bits are kept, and only 1 to 649 is shown. 0.5
    // truncates to 0 and shows dashes; 65541 keeps 5; 65536 keeps 0 and shows dashes; 65536 + 649
    // shows 649.
    const std::pair<double, const char*> speeds[] = {
        {649.9, " 649 KT"}, {650, "---- KT"},   {0.5, "---- KT"}, {1, "   1 KT"},
        {65541, "   5 KT"}, {65536, "---- KT"}, {-1, "---- KT"},  {65536 + 649, " 649 KT"},
    };
    std::vector<ReadingCase> cases;
    // std::to_string gives six decimals, so labels read like "speed 649.900000".
    for (const auto& [speed, text] : speeds)
        cases.push_back({"speed " + std::to_string(speed),
                         {{{number(32, speed)}, {.element = 5, .text = text}}}});
    // A negative distance shows dashes in place of the digits.
    cases.push_back(
        {"distance -1 is the dashes", {{{number(31, -1)}, {.element = 4, .text = "---.- NM"}}}});
    // The click at {325, 100} powers the set on before each case, because the windows are blank
    // when it is off.
    read_cases(kModule, "RadioDME", {{click_at({325, 100})}}, cases);
}

// Audio elements: 2 marker lamps (3 images), 3 COM 1 lamp.
TEST(RadiosValues, AudioLamps) {
    // A marker value of 4 gives image 3, though the element has only three images (0 to 2), so
    // that state shows none of the lamps. The COM 1 lamp given 2 shows image 1, the unlit image.
    read_cases(
        kModule, "RadioAudio", {},
        {
            {"marker 4 is past the three lamps", {{{number(354, 4)}, {.element = 2, .image = 3}}}},
            {"button lamp given 2 is not lit", {{{number(874, 2)}, {.element = 3, .image = 1}}}},
        });
}

}  // namespace
