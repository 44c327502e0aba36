#include "model/fixedformat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace zd {

namespace {

// Decimal digits of |v| rounded half away from zero to `keep` significant
// digits. Returns the digits and the decimal exponent of the first one.
std::string roundDigits(double v, int keep, int& exp10)
{
    // 40 digits are far more than a double carries, so the tail beyond the
    // cut tells ties from non-ties.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.40e", std::fabs(v));
    std::string digits;
    digits += buf[0];
    const char* p = buf + 2;
    while (*p != 'e')
        digits += *p++;
    exp10 = std::atoi(p + 1);
    if (keep <= 0) {
        // Every digit is cut: the result is 0, or 1 one place above the first digit.
        const bool up = keep == 0 && digits[0] >= '5';
        exp10 += 1;
        return up ? std::string("1") : std::string();
    }
    if (static_cast<int>(digits.size()) <= keep)
        return digits;
    const bool up = digits[static_cast<std::size_t>(keep)] >= '5';
    digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9')
            digits[static_cast<std::size_t>(i--)] = '0';
        if (i < 0) {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exp10;
        } else {
            ++digits[static_cast<std::size_t>(i)];
        }
    }
    return digits;
}

} // namespace

std::string fixedFormat(double value, int precision, int decimals, char sep)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    const bool negative = value < 0;
    std::string out;
    if (value != 0.0) {
        int e = 0;
        std::string d = roundDigits(value, precision, e);
        if (e + 1 > precision) {
            // Integer part too long: one digit, separator, the rest without trailing zeros.
            while (d.size() > 1 && d.back() == '0')
                d.pop_back();
            std::string s = negative ? "-" : "";
            s += d[0];
            if (d.size() > 1) {
                s += sep;
                s.append(d, 1);
            }
            s += 'E';
            s += std::to_string(e);
            return s;
        }
        // Keep no more than `decimals` places after the point.
        const int keep = std::min(precision, e + 1 + decimals);
        int e2 = 0;
        d = roundDigits(value, keep, e2);
        // Lay the digits out around the decimal point.
        std::string intPart, fracPart;
        for (int pos = std::max(e2, 0); pos >= -decimals; --pos) {
            const int idx = e2 - pos;
            const char c = (idx >= 0 && idx < static_cast<int>(d.size())) ? d[static_cast<std::size_t>(idx)] : '0';
            (pos >= 0 ? intPart : fracPart) += c;
        }
        if (d.empty())
            intPart.assign(1, '0');
        out = intPart;
        if (decimals > 0)
            out += sep + fracPart;
    } else {
        out.assign(1, '0');
        if (decimals > 0)
            out += sep + std::string(static_cast<std::size_t>(decimals), '0');
    }
    const bool allZero = out.find_first_not_of(std::string("0") + sep) == std::string::npos;
    return (negative && !allZero ? "-" : "") + out;
}

} // namespace zd

namespace zd {

std::string krachtFormat(double kN, char sep)
{
    constexpr int kHeleCijfers = 7;
    if (!std::isfinite(kN))
        return fixedFormat(kN, kHeleCijfers, 0, sep);
    std::string s = fixedFormat(kN, kHeleCijfers + 2, 2, sep);
    const std::size_t punt = s.find(sep);
    const std::size_t heel = (punt == std::string::npos ? s.size() : punt) - (s[0] == '-' ? 1 : 0);
    if (s.find('E') != std::string::npos || heel > kHeleCijfers)
        return fixedFormat(kN, kHeleCijfers, 0, sep);
    if (punt != std::string::npos) {
        while (s.back() == '0')
            s.pop_back();
        if (s.back() == sep)
            s.pop_back();
    }
    return s;
}

} // namespace zd
