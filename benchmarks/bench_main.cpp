// gauge_bench: the benchmarks of panel_benchmarks.cpp, then the goals they are
// held to, as ratios of figures (CPU time) measured in the same run.
//
//   gauge_bench [Google Benchmark options, e.g. --benchmark_filter=frame]
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>

#include "bench_panel.h"

namespace {

// One benchmark's result as the goals read it.
struct Figure {
    // CPU seconds per iteration: the benchmarks are single-threaded, and on a
    // machine shared with other work the CPU time varies far less than the
    // wall-clock time.
    double seconds = 0;
    // User counters by name; no_allocations reads "allocs" from here.
    std::map<std::string, double> counters;
};

// The console report as usual, and each benchmark's figure kept for the goals.
class CollectingReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Only plain iteration runs that did not fail are kept, so aggregates such as mean or
            // median are ignored, and a skipped benchmark leaves no figure.
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            Figure figure;
            // The adjusted CPU time is in the unit the benchmark was registered with; dividing by
            // that unit's multiplier gives seconds, e.g. 250 us / 1e6 = 0.00025 s, so microsecond
            // and millisecond figures can be compared.
            figure.seconds =
                run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            for (const auto& [name, counter] : run.counters) figure.counters[name] = counter.value;
            // Keyed by the bare function name, which is how Goals looks them up; a later run of
            // the same function replaces the earlier one.
            figures[run.run_name.function_name] = figure;
        }
        // The figures are taken first, and the base class still prints the usual console lines.
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, Figure> figures;
};

// Checks ratios between figures of the same run and prints one line per goal; a goal that is unmet
// or was not measured clears all_met_.
class Goals {
  public:
    explicit Goals(const std::map<std::string, Figure>& figures) : figures_(figures) {}

    // numerator / denominator, met when at most `limit` (below, for `strictly`).
    void ratio(const char* what, const char* numerator, const char* denominator, double limit,
               bool percent, bool strictly = false) {
        const auto top = seconds(numerator);
        const auto bottom = seconds(denominator);
        // A benchmark that did not run, or a zero denominator, counts as not met instead of
        // dividing.
        if (!top || !bottom || *bottom <= 0) return missing(what);
        const double value = *top / *bottom;
        // With strictly, a ratio equal to the limit fails: 0.05 against the 5 % one-needle goal is
        // not met.
        const bool met = strictly ? value < limit : value <= limit;
        if (percent)
            std::printf("  %-36s %8.2f %%   goal %s %g %%   %s\n", what, 100 * value,
                        strictly ? "<" : "<=", 100 * limit, met ? "met" : "NOT MET");
        else
            std::printf("  %-36s %8.2f     goal %s %g      %s\n", what, value,
                        strictly ? "<" : "<=", limit, met ? "met" : "NOT MET");
        // Goals only ever clear the flag, so a single failure stays recorded.
        all_met_ &= met;
    }

    void informative(const char* what, const char* numerator, const char* denominator) {
        const auto top = seconds(numerator);
        const auto bottom = seconds(denominator);
        if (!top || !bottom || *bottom <= 0) return missing(what);
        std::printf("  %-36s %8.2f     (no goal)\n", what, *top / *bottom);
    }

    void no_allocations(const char* benchmark) {
        const std::string what = std::string("allocations per ") + benchmark;
        const auto found = figures_.find(benchmark);
        // A benchmark without an "allocs" counter is treated as missing, since it cannot show
        // zero.
        if (found == figures_.end() || !found->second.counters.contains("allocs"))
            return missing(what.c_str());
        const double allocations = found->second.counters.at("allocs");
        std::printf("  %-36s %8.4g     goal 0          %s\n", what.c_str(), allocations,
                    allocations == 0 ? "met" : "NOT MET");
        all_met_ &= allocations == 0;
    }

    bool all_met() const { return all_met_; }

  private:
    std::optional<double> seconds(const char* benchmark) const {
        const auto found = figures_.find(benchmark);
        if (found == figures_.end()) return std::nullopt;
        return found->second.seconds;
    }
    void missing(const char* what) {
        std::printf("  %-36s not measured in this run\n", what);
        all_met_ = false;
    }

    // A reference, so the reporter's map must outlive this object, as it does in main.
    const std::map<std::string, Figure>& figures_;
    bool all_met_ = true;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Arguments the library did not consume stop the program before any benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    std::printf("panel: %s\n", bench::panel_file().string().c_str());
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // The goals are judged after Shutdown from the collected figures; main returns 0 either way,
    // so the printed verdict is the only outcome.
    std::printf("\nGoals, from the figures of this run:\n");
    Goals goals(reporter.figures);
    goals.ratio("update pass / bare callbacks", "update_pass", "bare_callbacks", 2, false);
    goals.ratio("full frame / blit floor", "full_frame", "blit_floor", 2, false);
    // A one-needle frame must cost strictly under 5 % of a full frame, printed as a percentage.
    goals.ratio("one-needle frame / full frame", "one_needle_frame", "full_frame", 0.05, true,
                true);
    goals.informative("frame at 2x / full frame", "frame_2x", "full_frame");
    goals.informative("viewer frame / full frame", "viewer_frame", "full_frame");
    goals.no_allocations("update_pass");
    goals.no_allocations("full_frame");
    goals.no_allocations("one_needle_frame");
    goals.no_allocations("frame_2x");
    goals.no_allocations("viewer_frame");
    std::printf(goals.all_met() ? "Every goal is met.\n" : "Not every goal is met.\n");
    return 0;
}
