#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tessarine::assetgen {

// Integer hashing instead of a standard distribution: the same seed gives the
// same pictures on every standard library.
constexpr std::uint32_t hash32(std::uint32_t v)
{
    v ^= v >> 16;
    v *= 0x7feb352dU;
    v ^= v >> 15;
    v *= 0x846ca68bU;
    v ^= v >> 16;
    return v;
}

// A seeded stream of uniform numbers for scattering shapes.
class Scatter {
public:
    explicit Scatter(std::uint32_t seed) : state_(seed) {}

    // Uniform in [0, 1).
    double next()
    {
        state_ = hash32(state_ + 0x9e3779b9U);
        return (state_ >> 8) * (1.0 / 16777216.0);
    }
    double between(double low, double high) { return low + (high - low) * next(); }

private:
    std::uint32_t state_;
};

// Smooth value noise in [0, 1] on an integer lattice.
class ValueNoise {
public:
    explicit ValueNoise(std::uint32_t seed) : seed_(seed) {}

    double at(double x, double y) const
    {
        const double fx = std::floor(x);
        const double fy = std::floor(y);
        const auto ix = static_cast<std::int32_t>(fx);
        const auto iy = static_cast<std::int32_t>(fy);
        const double tx = fade(x - fx);
        const double ty = fade(y - fy);
        const double top = lerp(corner(ix, iy), corner(ix + 1, iy), tx);
        const double bottom = lerp(corner(ix, iy + 1), corner(ix + 1, iy + 1), tx);
        return lerp(top, bottom, ty);
    }

    // Octaves of halving amplitude; footprint is the size of one pixel in
    // lattice units, and octaves finer than a pixel fade to their mean so
    // that the far sea does not alias.
    double fractal(double x, double y, int octaves, double footprint = 0.0) const
    {
        double sum = 0.0;
        double weight = 0.0;
        double amplitude = 1.0;
        double frequency = 1.0;
        for (int i = 0; i < octaves; ++i) {
            const double detail = footprint * frequency;
            const double keep = std::clamp(1.6 - 2.0 * detail, 0.0, 1.0);
            const double offset = 17.31 * i;
            sum += amplitude *
                   (keep * at(x * frequency + offset, y * frequency - offset) + (1.0 - keep) * 0.5);
            weight += amplitude;
            amplitude *= 0.5;
            frequency *= 2.0;
        }
        return sum / weight;
    }

private:
    static double fade(double t) { return t * t * (3.0 - 2.0 * t); }
    static double lerp(double a, double b, double t) { return a + (b - a) * t; }
    double corner(std::int32_t x, std::int32_t y) const
    {
        const std::uint32_t h = hash32(static_cast<std::uint32_t>(x) * 0x27d4eb2dU ^
                                       hash32(static_cast<std::uint32_t>(y) + seed_));
        return (h >> 8) * (1.0 / 16777215.0);
    }

    std::uint32_t seed_;
};

} // namespace tessarine::assetgen
