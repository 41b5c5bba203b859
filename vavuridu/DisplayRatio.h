#pragma once

#include <QSize>
#include <QString>

#include <optional>

/// The display ratios and resolutions that users type, read the same way wherever they are typed.
namespace displayratio {

/// Divides both terms by their greatest common divisor. False, with nothing changed, when either is not positive.
bool reduce(int& a, int& b);

/// "16:9", "2.35:1" or "1.85": each term counts in hundredths, rounded (1.15 is 23:20), and the result is reduced;
/// 1.33 and 1.77 stand for 4:3 and 16:9. Empty when the text gives no two positive terms, or a ratio beyond 10:1 or
/// 1:10.
std::optional<QSize> parse(const QString& text);

/// "WIDTH*HEIGHT" with even terms within 64*64 and 1920*1280; empty otherwise.
std::optional<QSize> parseResolution(const QString& text);

} // namespace displayratio
