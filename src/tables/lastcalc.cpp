/*
 * Number helpers for the load tables: turning a resultant and angle into h and v components and
 * back, rounding half to even, reading a number typed with a given decimal separator, and short
 * refusal texts. Results pass through round6, and a number read must also pass fitsReal6.
 */
#include "tables/lastcalc.h"

#include "tables/tablerows.h"

#include <charconv>
#include <cmath>

namespace zd {

namespace {
constexpr double kRadiaal = 0.017453292519943295;
constexpr double kGraden = 57.29577951308232;

bool isCijfer(char c) { return c >= '0' && c <= '9'; }

std::string teGroot(const std::string& tekst, char sep)
{
    return "'" + tekst + "' is te groot; een getal mag hoogstens ongeveer 1" + std::string(1, sep) + "7E38 zijn.";
}
}

// Rounds half to even: 2.5 gives 2, 3.5 gives 4, and -2.5 gives -2 (floor -3, rest 0.5, -3 odd).
int rondEven(double x)
{
    const double f = std::floor(x);
    const double rest = x - f;
    double r = f;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(f, 2.0) != 0.0))
        r = f + 1.0;
    return static_cast<int>(r);
}

Componenten componenten(double resultante, int hoekGraden)
{
    // The angle goes from degrees to radians and v is minus r·sin, so resultant 10 at 90 degrees
    // gives h 0 up to rounding and v -10.
    const double theta = round6(hoekGraden * kRadiaal);
    const double r = round6(resultante);
    return {round6(r * std::cos(theta)), round6(-r * std::sin(theta))};
}

double resultante(double h, double v)
{
    return round6(std::sqrt(h * h + v * v));
}

int resultantehoek(double h, double v)
{
    // 0 - v keeps a load without vertical part at +180 rather than -180.
    return rondEven(round6(std::atan2(0.0 - v, h) * kGraden));
}

std::optional<double> hulphoekVanStaaf(const Model& m, int s)
{
    // The bar and both its nodes must be in range and distinct before staafhoek is asked.
    if (s < 1 || s > m.aantalstaven || s > kSlots)
        return std::nullopt;
    const Staaf& st = m.staaf[s];
    const auto geldig = [&](int n) { return n >= 1 && n <= m.aantalknopen && n <= kSlots; };
    if (!geldig(st.begin) || !geldig(st.eind) || st.begin == st.eind)
        return std::nullopt;
    return staafhoek(m, s);
}

int loodrechtehoek(double hulphoek)
{
    // Example: hulphoek 30 gives -60.
    return rondEven(hulphoek - 90.0);
}

Getal leesgetal(const std::string& tekst, char sep)
{
    const Getal fout{std::nullopt, "'" + tekst + "' is geen geldig getal."};
    // Only spaces and tabs are trimmed; blank text is refused.
    std::size_t a = tekst.find_first_not_of(" \t");
    std::size_t b = tekst.find_last_not_of(" \t");
    if (a == std::string::npos)
        return fout;
    // Rebuild the number in the form from_chars reads: optional minus,
    // digits, '.', digits, exponent.
    std::string s;
    std::size_t i = a;
    const auto end = b + 1;
    // A leading plus is dropped.
    if (tekst[i] == '+' || tekst[i] == '-') {
        if (tekst[i] == '-')
            s += '-';
        ++i;
    }
    int cijfers = 0;
    while (i < end && isCijfer(tekst[i])) {
        s += tekst[i++];
        ++cijfers;
    }
    // Only sep counts as the decimal point: with sep ',' the text '3,5' becomes 3.5, while '3.5'
    // is refused.
    if (i < end && tekst[i] == sep) {
        s += '.';
        ++i;
        while (i < end && isCijfer(tekst[i])) {
            s += tekst[i++];
            ++cijfers;
        }
    }
    // Needs a digit before or after the separator; a lone sign or separator is refused.
    if (cijfers == 0)
        return fout;
    if (i < end && (tekst[i] == 'e' || tekst[i] == 'E')) {
        s += 'e';
        ++i;
        if (i < end && (tekst[i] == '+' || tekst[i] == '-'))
            s += tekst[i++];
        int expCijfers = 0;
        while (i < end && isCijfer(tekst[i])) {
            s += tekst[i++];
            ++expCijfers;
        }
        if (expCijfers == 0)
            return fout;
    }
    if (i != end)
        return fout;
    double waarde = 0.0;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), waarde);
    // Out of range of a double (huge or tiny exponent): tiny values are 0.
    if (ec == std::errc::result_out_of_range) {
        // A minus after the 'e' marks a tiny number; otherwise the value was too big.
        const std::size_t e = s.find('e');
        if (e != std::string::npos && s.find('-', e) != std::string::npos)
            return {0.0, {}};
        return {std::nullopt, teGroot(tekst, sep)};
    }
    if (ec != std::errc() || p != s.data() + s.size())
        return fout;
    // Values beyond fitsReal6 get the same too-large text.
    if (!fitsReal6(waarde))
        return {std::nullopt, teGroot(tekst, sep)};
    return {round6(waarde), {}};
}

std::string puntlastweigering(const Model& m)
{
    if (m.aantalknopen < 1)
        return "Er zijn nog geen knooppunten: plaats eerst knooppunten, daarna de puntlasten.";
    return {};
}

std::string geenstaafmelding(int s)
{
    return "Er is geen staaf met nummer " + std::to_string(s) + ".";
}

} // namespace zd
