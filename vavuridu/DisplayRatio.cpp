#include "vavuridu/DisplayRatio.h"

#include <QStringList>

#include <cmath>
#include <numeric>

namespace displayratio {

namespace {

/// The largest term typed; its hundredths still fit an int.
constexpr double MaxTerm = 1'000'000;

/// Rounded: 1.15 is 114.999... in binary and must not become 114.
int hundredths(double number)
{
    return int(std::lround(number * 100.0));
}

} // namespace

bool reduce(int& a, int& b)
{
    if (a <= 0 || b <= 0)
        return false;
    const int divisor = std::gcd(a, b);
    a /= divisor;
    b /= divisor;
    return true;
}

std::optional<QSize> parse(const QString& text)
{
    const QStringList terms = text.split(':');
    double width = 0, height = 0;
    if (terms.size() == 1 || (terms.size() == 2 && terms[1] == "1")) {
        if (terms[0] == "1.33")
            return QSize(4, 3);
        if (terms[0] == "1.77")
            return QSize(16, 9);
        width = terms[0].toDouble();
        height = 1;
    } else if (terms.size() == 2) {
        width = terms[0].toDouble();
        height = terms[1].toDouble();
    }
    // Also what no screen has, and what would not fit the record's terms.
    if (!(width > 0 && height > 0 && width <= MaxTerm && height <= MaxTerm && width / height <= 10 &&
          height / width <= 10))
        return std::nullopt;
    int a = hundredths(width), b = hundredths(height);
    if (!reduce(a, b) || a > 10 * b || b > 10 * a)
        return std::nullopt;
    return QSize(a, b);
}

std::optional<QSize> parseResolution(const QString& text)
{
    const QStringList size = text.split('*');
    if (size.size() != 2)
        return std::nullopt;
    const int width = size[0].toInt(), height = size[1].toInt();
    if (width % 2 || height % 2 || width < 64 || width > 1920 || height < 64 || height > 1280)
        return std::nullopt;
    return QSize(width, height);
}

} // namespace displayratio
