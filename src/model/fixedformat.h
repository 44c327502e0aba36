#pragma once
#include <string>

namespace zd {

// The program's fixed number format fixed(P, D): rounded to P significant
// digits (and to D decimals), written with exactly D decimals; when the
// integer part needs more than P digits, exponent form such as "1.5E3".
// Exact halves round away from zero; a value that rounds to zero has no sign.
std::string fixedFormat(double value, int precision, int decimals, char separator = '.');

} // namespace zd
