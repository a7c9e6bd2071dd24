// A random source that draws exactly the values a test gives it.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <vector>

#include "engine/deal.h"

namespace tessarine::test {

class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::deque<float> draws) : draws_(std::move(draws)) {}

    void seed(std::uint64_t) override {}
    void reseedFromClock() override { reseeded_ = true; }

    float next() override
    {
        EXPECT_TRUE(reseeded_) << "drew without re-seeding first";
        reseeded_ = false;
        if (draws_.empty()) {
            // A deal fed anything further might draw for ever: stop loudly.
            std::fputs("ScriptedRandom: more draws than were scripted\n", stderr);
            std::abort();
        }
        const float r = draws_.front();
        draws_.pop_front();
        return r;
    }

    // The draw that rounds to c on a board of `cells` cells; draws stay below 1.
    static float drawFor(int c, int cells)
    {
        if (c == cells)
            return std::nextafter(1.0f, 0.0f);
        return static_cast<float>(c) / static_cast<float>(cells);
    }

    // Queues the draws that deal exactly these values, in cell order.
    void deal(const std::vector<int>& values)
    {
        for (const int c : values)
            draws_.push_back(drawFor(c, static_cast<int>(values.size())));
    }
    void push(float draw) { draws_.push_back(draw); }

    std::size_t remaining() const { return draws_.size(); }

private:
    std::deque<float> draws_;
    bool reseeded_ = false;
};

} // namespace tessarine::test
