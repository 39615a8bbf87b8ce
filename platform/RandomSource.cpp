#include "platform/RandomSource.h"

Mt19937RandomSource::Mt19937RandomSource()
{
    std::random_device device;
    std::seed_seq seq{device(), device(), device(), device()};
    engine_.seed(seq);
}

Mt19937RandomSource::Mt19937RandomSource(std::uint64_t seed)
    : engine_(seed)
{}

float Mt19937RandomSource::nextUnit()
{
    // 24 random bits fill a float's mantissa exactly: the result is always below 1.
    return static_cast<float>(engine_() >> 40) * 0x1.0p-24f;
}
