#pragma once

/// The volume of an effect record as the edit panels show it, in percent: 256 is 100 %.
namespace effectvolume {

constexpr int percentOf(int volume)
{
    return (volume * 100) >> 8;
}

/// Rounds up, so that every percent other than 0 is heard.
constexpr int fromPercent(int percent)
{
    return (percent * 256 + 99) / 100;
}

} // namespace effectvolume
