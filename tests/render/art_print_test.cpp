// The print table the artwork's generator writes: read back exactly, and a
// damaged table refused naming its line.
#include "art_print.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using panel_checks::parse_prints;

// Only the "bitmap\t" start of this header is checked by the parser.
constexpr const char* kHeader = "bitmap\tx0\ty0\tx1\ty1\tsize\ttext\n";

// The degree sign's bytes and the F that follows are split into two literals, because "\xb0F"
// would read F as one more hex digit of the escape.
TEST(PrintTable, ReadsEachPrintUnderItsBitmap) {
    const auto prints = parse_prints(std::string(kHeader) +
                                         "0x104\t194.00\t72.70\t211.00\t79.70\t9.00\tOIL\n"
                                         "0x104\t188.5\t83.5\t216.5\t90.5\t9\tOIL TEMP\n"
                                         "0x1A0\t1\t2\t3\t4\t5\t\xc2\xb0"
                                         "F\n",
                                     "t.tsv");
    ASSERT_EQ(prints.size(), 2u);
    ASSERT_EQ(prints.at(0x104).size(), 2u);
    EXPECT_EQ(prints.at(0x104)[1].text, "OIL TEMP");
    EXPECT_DOUBLE_EQ(prints.at(0x104)[0].box.y0, 72.7);
    EXPECT_DOUBLE_EQ(prints.at(0x104)[0].box.x1, 211.0);
    EXPECT_DOUBLE_EQ(prints.at(0x104)[1].size, 9.0);
    EXPECT_EQ(prints.at(0x1A0)[0].text,
              "\xc2\xb0"
              "F");
}

TEST(PrintTable, RefusesDamagedTablesNamingTheLine) {
    const struct {
        const char* table;
        const char* message;
    } cases[] = {
        {"", "t.tsv: empty"},
        {"x0\ty0\n", "t.tsv:1: no header line"},
        {"bitmap\tx0\ty0\tx1\ty1\tsize\ttext\n0x10\t1\t2\t3\t4\t5\n", "t.tsv:2: 6 fields"},
        {"bitmap\tx0\ty0\tx1\ty1\tsize\ttext\n101\t1\t2\t3\t4\t5\tA\n", "t.tsv:2: \"101\""},
        {"bitmap\tx0\ty0\tx1\ty1\tsize\ttext\n0x10\t1\tnan?\t3\t4\t5\tA\n", "t.tsv:2: \"nan?\""},
        {"bitmap\tx0\ty0\tx1\ty1\tsize\ttext\n0x10\t5\t2\t3\t4\t5\tA\n", "t.tsv:2: the ink box"},
        {"bitmap\tx0\ty0\tx1\ty1\tsize\ttext\n0x10\t1\t2\t3\t4\t5\tA\n0x1G\t1\t2\t3\t4\t5\tB\n",
         "t.tsv:3: \"0x1G\""},
    };
    for (const auto& c : cases) {
        try {
            parse_prints(c.table, "t.tsv");
            ADD_FAILURE() << "accepted: " << c.table;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

// One letter is enough, so "X 100" counts as a caption. Signs, digits and a lone degree sign do
// not.
TEST(PrintTable, CaptionsAreWordsNotNumerals) {
    EXPECT_TRUE(panel_checks::is_caption("OIL PRESS"));
    EXPECT_TRUE(panel_checks::is_caption("X 100"));
    EXPECT_TRUE(
        panel_checks::is_caption("\xc2\xb0"
                                 "C"));
    EXPECT_FALSE(panel_checks::is_caption("30"));
    EXPECT_FALSE(panel_checks::is_caption("-20"));
    EXPECT_FALSE(panel_checks::is_caption("\xc2\xb0"));
}

}  // namespace
