// Night lighting: luminous elements (image flag 0x4: the annunciator lamps)
// keep their day colours at night, the rest of the panel darkens, and the
// panel lights give it a warm light back, dimmer than day. The words of
// gaugehost render ask for it.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "ids.h"
#include "panel_render.h"
#include "render_words.h"

namespace {

using render::Rgba;

struct Light {
    bool night;
    bool panel_lights;
};
constexpr Light kDay{false, false};
constexpr Light kNight{true, false};
constexpr Light kNightLit{true, true};

int brightness(const Rgba& pixel) {
    return pixel.r + pixel.g + pixel.b;
}

// The annunciator panel with its vacuum lamp lit.
class WarningLightsByNight : public testing::Test {
  protected:
    WarningLightsByNight() {
        host.load_module_named("Ostrel2", GAUGE_MODULE_DIR);
        warning = &host.place("Ostrel2", "Warning");
        host.variables().set_number(ids::token::kVacuumWarning, 1);
        host.update(*warning);
    }

    render::Image draw(Light light) {
        render::RenderOptions options;
        options.night = light.night;
        options.panel_lights = light.panel_lights;
        return renderer.draw(*warning, options);
    }

    // Where each element lies in the gauge's own pixels.
    std::vector<render::Box> boxes() {
        std::vector<render::ElementLook> looks;
        renderer.look(*warning, {}, {}, looks);
        std::vector<render::Box> all;
        for (const render::ElementLook& look : looks) all.push_back(look.box);
        return all;
    }

    host::Host host;
    render::GaugeRenderer renderer;
    host::Placement* warning = nullptr;
};

TEST_F(WarningLightsByNight, LuminousLampKeepsItsDayColour) {
    const render::Box lamp = boxes().at(1);  // the vacuum lamp, after the face
    const int x = (lamp.x0 + lamp.x1) / 2;
    const int y = (lamp.y0 + lamp.y1) / 2;
    const Rgba day = draw(kDay).pixel(x, y);
    ASSERT_GT(day.a, 0) << "the lit lamp draws at its centre";
    EXPECT_EQ(draw(kNight).pixel(x, y), day);
    EXPECT_EQ(draw(kNightLit).pixel(x, y), day);
}

TEST_F(WarningLightsByNight, PanelDarkensAndPanelLightsBrightenIt) {
    const std::vector<render::Box> elements = boxes();
    const render::Image day = draw(kDay);
    const render::Image night = draw(kNight);
    const render::Image lit = draw(kNightLit);
    // A face pixel away from the lamps, opaque and with some of every colour.
    std::optional<std::pair<int, int>> face;
    for (int y = 0; y < day.height() && !face; ++y)
        for (int x = 0; x < day.width() && !face; ++x) {
            const Rgba pixel = day.pixel(x, y);
            const bool on_lamp = std::any_of(elements.begin() + 1, elements.end(), [&](auto& box) {
                return x >= box.x0 && x < box.x1 && y >= box.y0 && y < box.y1;
            });
            if (!on_lamp && pixel.a == 255 && pixel.r > 60 && pixel.g > 60 && pixel.b > 60)
                face = {x, y};
        }
    ASSERT_TRUE(face) << "the face has a light pixel off the lamps";
    const auto [x, y] = *face;
    const Rgba by_day = day.pixel(x, y);
    const Rgba by_night = night.pixel(x, y);
    const Rgba by_lamps = lit.pixel(x, y);
    EXPECT_LT(brightness(by_night) * 3, brightness(by_day));
    EXPECT_GT(brightness(by_lamps), brightness(by_night));
    EXPECT_LT(brightness(by_lamps), brightness(by_day));
    // Dusk is a little blue, the lamps warm.
    EXPECT_GT(by_night.b * brightness(by_day), by_day.b * brightness(by_night));
    EXPECT_GT(by_lamps.r * brightness(by_day), by_day.r * brightness(by_lamps));
}

TEST(PanelByNight, WindowBackgroundDarkens) {
    auto draw = [](bool night) {
        host::Host host;
        render::GaugeRenderer renderer;
        render::RenderRequest request;
        request.subject = (std::filesystem::path(PANEL_DIR) / "systems" / "panel.cfg").string();
        request.modules = GAUGE_MODULE_DIR;
        request.window = "Lower panel";
        request.night = night;
        return render::render_picture(request, host, renderer).picture;
    };
    const render::Image day = draw(false);
    const render::Image night = draw(true);
    // The panel's corner holds no gauge.
    EXPECT_LT(brightness(night.pixel(2, 690)) * 3, brightness(day.pixel(2, 690)));
    EXPECT_GT(brightness(day.pixel(2, 690)), 0);
}

TEST(RenderWords, NightAndPanelLights) {
    const auto plain = render::parse_render_words({"panel.cfg", "--out", "p.png"});
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->request.night);
    EXPECT_FALSE(plain->request.panel_lights);
    const auto lit =
        render::parse_render_words({"panel.cfg", "--night", "--panel-lights", "--out", "p.png"});
    ASSERT_TRUE(lit);
    EXPECT_TRUE(lit->request.night);
    EXPECT_TRUE(lit->request.panel_lights);
}

}  // namespace
