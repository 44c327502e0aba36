#pragma once
#include <string>

namespace zd {

// The program's fixed number format fixed(P, D): rounded to P significant
// digits (and to D decimals), written with exactly D decimals; when the
// integer part needs more than P digits, exponent form such as "1.5E3".
// Exact halves round away from zero; a value that rounds to zero has no sign.
std::string fixedFormat(double value, int precision, int decimals, char separator = '.');

// The one format of every force, support reaction and load the user sees
// (drawing, tables, the calculator's text): kilonewtons rounded to 0.01,
// trailing zeros after the separator dropped, never "-0":
//   7.5 -> "7,5"   13.52 -> "13,52"   20 -> "20"   -30.05 -> "-30,05"   -0.004 -> "0"
// (shown with ',' as separator). A value whose integer part needs more than
// seven digits is written as fixed(7, 0) writes it ("1,5E7"): a truss load
// never comes near, and the label stays short.
std::string krachtFormat(double kN, char separator = '.');

} // namespace zd
