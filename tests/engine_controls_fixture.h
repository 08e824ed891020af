// The Ostrel2 module loaded fresh, so every test starts from the gauges'
// declared state, with its gauges placed under their own names.
#pragma once

#include <cstdint>
#include <string>

#include "module_fixture.h"

namespace test {

class EngineControls : public ModuleFixture {
  protected:
    EngineControls() : ModuleFixture("Ostrel2") {}

    const host::ElementState& element(const std::string& gauge, int number) {
        return updated(gauge, number);
    }
    std::int32_t image(const std::string& gauge, int number) {
        return element(gauge, number).image;
    }
};

}  // namespace test
