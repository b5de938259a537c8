#pragma once

#include <QtGlobal>

#include <cmath>
#include <cstdint>

// A small generator whose sequence depends on its seed alone (SplitMix64), so every machine and
// every run writes the same fixture bytes.
class FixtureRandom {
public:
    explicit FixtureRandom(std::uint64_t seed)
        : state(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // A whole number from low to high, both included.
    int between(int low, int high) { return low + int(next() % std::uint64_t(high - low + 1)); }

    // True with the given chance, in per cent.
    bool percent(int chance) { return between(0, 99) < chance; }

    // A whole number from low to high whose logarithm is spread evenly: short runs are common,
    // long ones rare, as soundings of a season are.
    int logBetween(int low, int high) {
        const double unit = double(next() >> 11) / double(1ULL << 53);
        const double value = double(low) * std::pow(double(high) / double(low), unit);
        return qBound(low, int(value), high);
    }

private:
    std::uint64_t state;
};
