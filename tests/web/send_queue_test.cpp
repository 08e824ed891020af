// One browser's queue: what is kept, dropped and sent whole again, case by
// case, and browsers that drain at their own pace on a panel that keeps
// changing, which must end showing what the panel shows.
#include "send_queue.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace {

using web::Outgoing;
using web::OutgoingPtr;
using web::SendQueue;
using Offer = SendQueue::Offer;

OutgoingPtr picture(int window, std::size_t bytes, bool whole = false) {
    return std::make_shared<const Outgoing>(
        Outgoing{true, window, whole, std::vector<std::uint8_t>(bytes)});
}
OutgoingPtr text(std::size_t bytes) {
    return std::make_shared<const Outgoing>(
        Outgoing{false, -1, false, std::vector<std::uint8_t>(bytes)});
}

TEST(SendQueue, KeepsDropsAndSkipsCaseByCase) {
    struct Step {
        OutgoingPtr message;
        Offer expected;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<int> due;  // then, with windows 0 to 3 open and nothing waiting
    };
    const Case cases[] = {
        {"within the bound", {{picture(0, 40), Offer::kept}, {picture(1, 60), Offer::kept}}, {}},
        {"past the bound: the waiting pictures go, their windows due",
         {{picture(0, 40), Offer::kept},
          {picture(1, 40), Offer::kept},
          {picture(2, 30), Offer::dropped},
          {picture(3, 10), Offer::kept}},
         {0, 1, 2}},
        {"a due window's rectangles are skipped, others kept",
         {{picture(0, 90), Offer::kept},
          {picture(1, 20), Offer::dropped},
          {picture(1, 5), Offer::skipped},
          {picture(0, 5), Offer::skipped},
          {picture(2, 5), Offer::kept}},
         {0, 1}},
        {"a whole picture that fits ends a window's wait",
         {{picture(0, 90), Offer::kept},
          {picture(1, 20), Offer::dropped},
          {picture(1, 50, true), Offer::kept},
          {picture(1, 5), Offer::kept}},
         {0}},
        {"texts are kept whatever the pictures do",
         {{picture(0, 100), Offer::kept}, {text(10), Offer::kept}, {text(10), Offer::kept}},
         {}},
        {"texts past twice the bound: too far behind",
         {{text(150), Offer::kept}, {text(60), Offer::kept}, {text(1), Offer::too_far_behind}},
         {}},
    };
    for (const Case& c : cases) {
        SendQueue queue(100);
        for (std::size_t at = 0; at < c.steps.size(); ++at)
            EXPECT_EQ(queue.offer(c.steps[at].message), c.steps[at].expected)
                << c.name << ", step " << at;
        while (queue.start_write()) queue.written();
        const int open[] = {0, 1, 2, 3};
        std::vector<int> due;
        while (const auto window = queue.due(open)) due.push_back(*window);
        EXPECT_EQ(due, c.due) << c.name;
    }
}

TEST(SendQueue, NeverDropsThePictureBeingWritten) {
    SendQueue queue(100);
    ASSERT_EQ(queue.offer(picture(0, 80)), Offer::kept);
    const OutgoingPtr writing = queue.start_write();
    ASSERT_EQ(queue.offer(picture(1, 90)), Offer::kept);  // the one written does not count
    EXPECT_EQ(queue.offer(picture(2, 20)), Offer::dropped);
    EXPECT_EQ(queue.start_write(), nullptr);  // still writing
    queue.written();
    EXPECT_TRUE(queue.empty());
    EXPECT_EQ(writing->window, 0);
}

TEST(SendQueue, AnArrivingBrowserGetsEachOpenWindowOnceOneByOne) {
    SendQueue queue(100);
    queue.all_due();
    EXPECT_EQ(queue.offer(text(30)), Offer::kept);  // the hello
    EXPECT_EQ(queue.offer(picture(0, 5)), Offer::skipped);
    const int open[] = {0, 4};
    EXPECT_EQ(queue.due(open), std::nullopt);  // the hello waits
    queue.start_write();
    queue.written();
    std::vector<int> sent;
    while (const auto window = queue.due(open)) {
        queue.catch_up(picture(*window, 500, true));  // five times the bound
        EXPECT_EQ(queue.due(open), std::nullopt) << "asked again before the first went";
        EXPECT_EQ(queue.offer(picture(*window, 10)), Offer::kept);
        while (queue.start_write()) queue.written();
        sent.push_back(*window);
    }
    EXPECT_EQ(sent, (std::vector<int>{0, 4}));
    EXPECT_EQ(queue.due(open), std::nullopt);
    // A whole picture waiting to go is neither counted nor dropped.
    queue.all_due();
    ASSERT_EQ(queue.due(open), 0);
    queue.catch_up(picture(0, 500, true));
    EXPECT_EQ(queue.offer(picture(4, 95)), Offer::skipped);  // 4 is still due
    EXPECT_EQ(queue.offer(picture(0, 95)), Offer::kept);
    EXPECT_EQ(queue.offer(picture(0, 10)), Offer::dropped);
    EXPECT_EQ(queue.start_write()->bytes.size(), 500u);
}

// A panel of windows made of cells, each picture some of a window's cells with
// their values; browsers paint what they get in order. The panel changes at
// every step and each browser drains a number of bytes per step.
struct Panel {
    std::map<int, std::vector<int>> cells;  // by window
    int next_value = 1;
};

struct Painted {
    int window;
    std::vector<std::pair<int, int>> cells;  // (cell, value)
};

struct SimulatedBrowser {
    SimulatedBrowser(std::size_t bound, std::size_t bytes_a_step)
        : queue(bound), drain(bytes_a_step) {}
    SendQueue queue;
    std::size_t drain;  // bytes a step
    std::map<int, std::vector<int>> shown;
    std::map<const Outgoing*, Painted> contents;
    int wholes = 0;
    int drops = 0;

    void offer(const OutgoingPtr& message, const Painted& painted) {
        contents[message.get()] = painted;
        const Offer result = queue.offer(message);
        if (result == Offer::dropped) ++drops;
        ASSERT_NE(result, Offer::too_far_behind);
    }
};

OutgoingPtr encoded(const Painted& painted, bool whole, std::size_t cell_bytes) {
    return picture(painted.window, 16 + painted.cells.size() * cell_bytes, whole);
}

void pump(SimulatedBrowser& browser, const Panel& panel, std::size_t cell_bytes) {
    std::vector<int> open;
    for (const auto& [window, cells] : panel.cells) open.push_back(window);
    std::size_t budget = browser.drain;
    while (budget > 0) {
        OutgoingPtr message = browser.queue.start_write();
        if (!message) {
            const auto window = browser.queue.due(open);
            if (!window) return;
            Painted whole{*window, {}};
            for (int cell = 0; cell < static_cast<int>(panel.cells.at(*window).size()); ++cell)
                whole.cells.emplace_back(cell, panel.cells.at(*window)[cell]);
            message = encoded(whole, true, cell_bytes);
            browser.contents[message.get()] = whole;
            browser.queue.catch_up(message);
            ++browser.wholes;
            message = browser.queue.start_write();
        }
        budget -= std::min(budget, message->bytes.size());
        const Painted& painted = browser.contents.at(message.get());
        auto& shown = browser.shown[painted.window];
        shown.resize(panel.cells.at(painted.window).size());
        for (const auto& [cell, value] : painted.cells) shown[cell] = value;
        browser.contents.erase(message.get());
        browser.queue.written();
    }
}

TEST(SendQueue, BrowsersOfEveryPaceEndShowingThePanel) {
    struct Case {
        const char* name;
        std::size_t bound;
        std::size_t cell_bytes;
        std::size_t fast_drain, slow_drain;  // bytes a step
        int slow_from, slow_until;           // steps when the slow one reads nothing
    };
    // Four windows of 64 cells: a whole window is 16 + 64 * cell_bytes, a
    // step's changes 4 * (16 + 3 * cell_bytes), within every bound.
    const Case cases[] = {
        {"pictures well within the bound", 100000, 10, 100000, 2000, 10, 60},
        {"a browser that stops reading", 4000, 10, 100000, 100000, 5, 80},
        {"whole windows larger than the bound", 1000, 40, 100000, 300, 10, 40},
        {"a slow browser behind at every step", 600, 30, 100000, 200, 0, 0},
    };
    for (const Case& c : cases) {
        Panel panel;
        for (const int window : {0, 1, 3, 7}) panel.cells[window] = std::vector<int>(64, 0);
        SimulatedBrowser fast(c.bound, c.fast_drain);
        SimulatedBrowser slow(c.bound, c.slow_drain);
        fast.queue.all_due();
        std::mt19937 random(7);
        const auto change = [&]() {
            for (auto& [window, cells] : panel.cells) {
                Painted painted{window, {}};
                for (int n = 0; n < 3; ++n) {
                    const int cell = static_cast<int>(random() % cells.size());
                    cells[cell] = panel.next_value++;
                    painted.cells.emplace_back(cell, cells[cell]);
                }
                for (SimulatedBrowser* browser : {&fast, &slow})
                    browser->offer(encoded(painted, false, c.cell_bytes), painted);
            }
        };
        for (int step = 0; step < 120; ++step) {
            if (step == 3) slow.queue.all_due();  // it arrives late
            change();
            pump(fast, panel, c.cell_bytes);
            if (step < c.slow_from || step >= c.slow_until) pump(slow, panel, c.cell_bytes);
        }
        for (int step = 0; step < 400; ++step) {  // the panel rests; both drain
            pump(fast, panel, c.cell_bytes);
            pump(slow, panel, c.cell_bytes);
        }
        EXPECT_EQ(fast.shown, panel.cells) << c.name << ": the browser that kept up";
        EXPECT_EQ(slow.shown, panel.cells) << c.name << ": the slow browser";
        // No loop of re-encoding: one whole picture a window on arriving, at
        // most one a window per fall behind.
        const int windows = static_cast<int>(panel.cells.size());
        EXPECT_LE(slow.wholes, windows * (1 + slow.drops)) << c.name;
        EXPECT_EQ(fast.wholes, windows) << c.name;
    }
}

}  // namespace
