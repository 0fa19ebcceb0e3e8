#include "tools/host/Numbers.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace vusk_host
{
std::optional<double> parse_number(const juce::String& text)
{
    const auto trimmed = text.trim();
    const auto unsigned_text = trimmed.startsWithChar('+') ? trimmed.substring(1) : trimmed;
    // Only digits, points, signs and exponents: no blank inside, one sign in front at most, no "inf", "nan" or hex.
    if (unsigned_text.isEmpty() || !unsigned_text.containsOnly("0123456789.-+eE") || unsigned_text.startsWithChar('+')
        || (unsigned_text != trimmed && unsigned_text.startsWithChar('-')))
        return std::nullopt;

    const auto utf8 = unsigned_text.toStdString();
    char* stop = nullptr;
    errno = 0;
    const double value = std::strtod(utf8.c_str(), &stop);
    if (errno != 0 || stop != utf8.c_str() + utf8.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}
} // namespace vusk_host
