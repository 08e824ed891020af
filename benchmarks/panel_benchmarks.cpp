// The benchmarks, each on the panel of bench_panel.h. Every one that has a
// steady state reports the allocations it makes per iteration ("allocs").
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "allocation_counter.h"
#include "bench_panel.h"
#include "services_table.h"

namespace bench {
namespace {

// One panel for every benchmark: the modules are loaded once in the process,
// and two hosts would share the modules' own records.
struct Shared {
    BenchPanel panel;
    // The same windows drawn at twice the size.
    std::vector<std::unique_ptr<render::WindowFrame>> frames_2x;
    // Pictures of the windows' sizes for the blit floor.
    std::vector<render::Image> blit_targets;
    // What stands for each window's surface on the screen in the viewer
    // frame: the damaged rectangles are copied into it.
    std::vector<std::vector<std::uint32_t>> screens;
    MovingNeedle needle;

    Shared() {
        for (const auto& frame : panel.frames) {
            frames_2x.push_back(std::make_unique<render::WindowFrame>(frame->window(), 2.0));
            panel.scene->paint_frame(*frames_2x.back(), panel.options);
            blit_targets.emplace_back(frame->image().width(), frame->image().height());
            screens.emplace_back(static_cast<std::size_t>(frame->image().width()) *
                                 frame->image().height());
        }
        needle = panel.find_moving_needle();
    }
};

Shared& shared() {
    static Shared instance;
    return instance;
}

// Runs `body` with the shared panel, or reports why there is none.
template <typename Body>
void with_panel(benchmark::State& state, Body&& body) {
    try {
        body(shared());
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

// An update pass does the same work whatever the values, and lasts about a
// microsecond: pausing the clock around each change of the variables would
// cost more than the pass. The flight moves on every so many passes instead,
// within the timing, alike for the pass and its floor.
constexpr std::uint64_t kVaryEvery = 64;

void report_allocations(benchmark::State& state, std::uint64_t allocations) {
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void load_modules(benchmark::State& state) {
    try {
        const panel::PanelConfig config = panel::read_panel_config(panel_file());
        const std::vector<std::string> names = modules_of(config);
        for (auto _ : state) {
            host::Host host;
            for (const std::string& name : names) host.load_module_named(name, module_folder());
        }
        state.counters["modules"] = static_cast<double>(names.size());
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

// Passes enough for a trimmed log to reach its largest size (twice HostLog::kKeep
// entries of each kind) before it is measured.
constexpr int kWarmUpPasses = 2 * static_cast<int>(host::HostLog::kKeep);

void update_pass(benchmark::State& state) {
    with_panel(state, [&](Shared& shared) {
        BenchPanel& panel = shared.panel;
        std::uint64_t step = 0;
        std::uint64_t allocations = 0;
        // Logged and trimmed between frames, as a program that runs for hours does:
        // its log has grown to its steady size before the passes are counted.
        host::HostLog log(panel.host);
        for (int pass = 0; pass < kWarmUpPasses; ++pass) {
            panel.host.update_all();
            log.trim();
        }
        for (auto _ : state) {
            if (++step % kVaryEvery == 0) panel.vary(step / kVaryEvery);
            const AllocationCount count;
            panel.host.update_all();
            allocations += count.total();
            log.trim();
        }
        report_allocations(state, allocations);
        state.counters["gauges"] = static_cast<double>(panel.host.placements().size());
    });
}

// Every element callback and gauge callback of the pass, called directly:
// what an update pass cannot do without.
void call_callbacks(gauge::Element* element) {
    using namespace gauge;
    switch (element->kind) {
        case kNeedle:
            if (auto callback = as<Needle>(element)->callback)
                benchmark::DoNotOptimize(callback(element));
            break;
        case kString:
            if (auto callback = as<String>(element)->callback)
                benchmark::DoNotOptimize(callback(element));
            break;
        case kIcon:
            if (auto callback = as<Icon>(element)->callback)
                benchmark::DoNotOptimize(callback(element));
            break;
        case kMovingImage: {
            auto* moving = as<MovingImage>(element);
            if (moving->x_callback) benchmark::DoNotOptimize(moving->x_callback(element));
            if (moving->y_callback) benchmark::DoNotOptimize(moving->y_callback(element));
            break;
        }
        default:
            break;
    }
}

void bare_callbacks(benchmark::State& state) {
    with_panel(state, [&](Shared& shared) {
        BenchPanel& panel = shared.panel;
        const std::vector<host::Placement*> placements = panel.host.placements();
        std::uint64_t step = 0;
        for (auto _ : state) {
            if (++step % kVaryEvery == 0) panel.vary(step / kVaryEvery);
            // Module code may call the host's services (lookup_var).
            host::ActiveHostScope scope(panel.host);
            for (host::Placement* placement : placements) {
                gauge::GaugeHeader& header = placement->gauge();
                if (header.callback != nullptr)
                    header.callback(&header, gauge::kServiceBeforeDraw, 0);
                for (host::ElementState& element : placement->elements())
                    call_callbacks(element.element);
            }
        }
        std::size_t elements = 0;
        for (host::Placement* placement : placements) elements += placement->elements().size();
        state.counters["elements"] = static_cast<double>(elements);
    });
}

void full_frame(benchmark::State& state) {
    with_panel(state, [&](Shared& shared) {
        BenchPanel& panel = shared.panel;
        std::uint64_t step = 0;
        std::uint64_t allocations = 0;
        double pixels = 0;
        for (auto _ : state) {
            state.PauseTiming();
            panel.vary(++step);
            for (auto& frame : panel.frames) panel.scene->update_window(frame->window());
            state.ResumeTiming();
            const AllocationCount count;
            for (auto& frame : panel.frames) {
                frame->invalidate();
                panel.scene->paint_frame(*frame, panel.options);
            }
            allocations += count.total();
        }
        for (auto& frame : panel.frames) pixels += frame->image().width() * frame->image().height();
        report_allocations(state, allocations);
        state.counters["pixels"] = pixels;
    });
}

// Every visible element's pixels blended once where they lie, the window's
// background copied under them: no turning, no scaling, no bookkeeping.
void blit_floor(benchmark::State& state) {
    with_panel(state, [&](Shared& shared) {
        BenchPanel& panel = shared.panel;
        std::vector<render::ContextPtr> contexts;
        for (const render::Image& target : shared.blit_targets)
            contexts.push_back(target.context());
        for (auto _ : state) {
            for (std::size_t at = 0; at < panel.frames.size(); ++at) {
                const render::WindowFrame& frame = *panel.frames[at];
                cairo_t* cr = contexts[at].get();
                cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
                cairo_set_source_surface(cr, frame.image().surface(), 0, 0);
                cairo_paint(cr);
                cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
                for (std::size_t gauge = 0; gauge < frame.gauge_count(); ++gauge)
                    for (const render::ElementLook& look : frame.looks(gauge)) {
                        if (!look.drawn()) continue;
                        const render::Image& picture = *look.picture;
                        const double x = std::round(look.matrix.x0);
                        const double y = std::round(look.matrix.y0);
                        cairo_set_source_surface(cr, picture.surface(), x, y);
                        cairo_rectangle(cr, x, y, picture.width(), picture.height());
                        cairo_fill(cr);
                    }
                cairo_surface_flush(shared.blit_targets[at].surface());
            }
        }
    });
}

void one_needle_frame(benchmark::State& state) {
    with_panel(state, [&](Shared& shared) {
        BenchPanel& panel = shared.panel;
        const MovingNeedle& needle = shared.needle;
        std::uint64_t step = 0;
        std::uint64_t allocations = 0;
        double damaged = 0;
        for (auto _ : state) {
            state.PauseTiming();
            panel.host.variables().set_number(needle.token, needle.values[++step % 2]);
            for (auto& frame : panel.frames) panel.scene->update_window(frame->window());
            state.ResumeTiming();
            const AllocationCount count;
            for (auto& frame : panel.frames)
                for (const render::Box& box : panel.scene->paint_frame(*frame, panel.options))
                    damaged += box.width() * box.height();
            allocations += count.total();
        }
        report_allocations(state, allocations);
        state.counters["damaged_pixels"] =
            benchmark::Counter(damaged, benchmark::Counter::kAvgIterations);
        state.SetLabel(needle.placement->alias() + " element " + std::to_string(needle.element));
    });
}

// Copies the box of the picture into the screen, row by row, as the viewer
// copies a damaged rectangle into its window's surface.
void copy_box(const render::Image& picture, const render::Box& box, std::uint32_t* screen) {
    cairo_surface_t* surface = picture.surface();
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* pixels = cairo_image_surface_get_data(surface);
    for (int y = box.y0; y < box.y1; ++y)
        std::memcpy(screen + static_cast<std::ptrdiff_t>(y) * picture.width() + box.x0,
                    pixels + static_cast<std::ptrdiff_t>(y) * stride + 4 * box.x0,
                    4 * static_cast<std::size_t>(box.width()));
}

// What the viewer does at each of its 18 updates a second with the flight
// moving: the windows' gauges updated, what changed painted (no
// invalidate), and the damaged rectangles copied to the screen.
void viewer_frame(benchmark::State& state) {
    with_panel(state, [&](Shared& shared) {
        BenchPanel& panel = shared.panel;
        std::uint64_t step = 0;
        std::uint64_t allocations = 0;
        double damaged = 0;
        for (auto _ : state) {
            state.PauseTiming();
            panel.vary(++step);
            state.ResumeTiming();
            const AllocationCount count;
            for (std::size_t at = 0; at < panel.frames.size(); ++at) {
                render::WindowFrame& frame = *panel.frames[at];
                panel.scene->update_window(frame.window());
                for (const render::Box& box : panel.scene->paint_frame(frame, panel.options)) {
                    copy_box(frame.image(), box, shared.screens[at].data());
                    damaged += box.width() * box.height();
                }
            }
            allocations += count.total();
        }
        report_allocations(state, allocations);
        state.counters["damaged_pixels"] =
            benchmark::Counter(damaged, benchmark::Counter::kAvgIterations);
    });
}

void frame_2x(benchmark::State& state) {
    with_panel(state, [&](Shared& shared) {
        BenchPanel& panel = shared.panel;
        std::uint64_t step = 0;
        std::uint64_t allocations = 0;
        for (auto _ : state) {
            state.PauseTiming();
            panel.vary(++step);
            for (auto& frame : shared.frames_2x) panel.scene->update_window(frame->window());
            state.ResumeTiming();
            const AllocationCount count;
            for (auto& frame : shared.frames_2x) {
                frame->invalidate();
                panel.scene->paint_frame(*frame, panel.options);
            }
            allocations += count.total();
        }
        report_allocations(state, allocations);
    });
}

}  // namespace

// Registered in this order, which is the order they run in: the modules are
// loaded afresh before the shared panel keeps them loaded.
BENCHMARK(load_modules)->Unit(benchmark::kMillisecond);
BENCHMARK(update_pass)->Unit(benchmark::kMicrosecond);
BENCHMARK(bare_callbacks)->Unit(benchmark::kMicrosecond);
BENCHMARK(full_frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(blit_floor)->Unit(benchmark::kMicrosecond);
BENCHMARK(one_needle_frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(frame_2x)->Unit(benchmark::kMicrosecond);
BENCHMARK(viewer_frame)->Unit(benchmark::kMicrosecond);

}  // namespace bench
