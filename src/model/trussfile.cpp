#include "model/trussfile.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace zd {

namespace {

class Reader {
public:
    explicit Reader(const std::vector<std::uint8_t>& b) : b_(b) {}
    bool u16(int& v)
    {
        if (pos_ + 2 > b_.size())
            return false;
        v = b_[pos_] | (b_[pos_ + 1] << 8);
        pos_ += 2;
        return true;
    }
    bool real(Real6& v)
    {
        if (pos_ + 6 > b_.size())
            return false;
        v = decodeReal6(&b_[pos_]);
        pos_ += 6;
        return true;
    }
    bool bytes(std::uint8_t* dst, std::size_t n)
    {
        if (pos_ + n > b_.size())
            return false;
        std::memcpy(dst, &b_[pos_], n);
        pos_ += n;
        return true;
    }

private:
    const std::vector<std::uint8_t>& b_;
    std::size_t pos_ = 0;
};

const char* const kTeKort = "Het bestand is te kort: er ontbreken gegevens.";

std::string nr(int v) { return std::to_string(v); }

void putU16(std::vector<std::uint8_t>& out, int v)
{
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

bool putReal(std::vector<std::uint8_t>& out, double v)
{
    if (!fitsReal6(v))
        return false;
    const Real6Bytes b = encodeReal6(v);
    out.insert(out.end(), b.begin(), b.end());
    return true;
}

} // namespace

std::optional<FileError> leesbytes(const std::vector<std::uint8_t>& bytes, Model& out, std::string* melding)
{
    Model m;
    initieren(m);
    Reader r(bytes);
    int n = 0, s = 0;
    if (!r.u16(m.rolknoop) || !r.u16(m.scharnierknoop) || !r.u16(n) || !r.u16(s))
        return kTeKort;
    if (n > kSlots)
        return "Het aantal knooppunten (" + nr(n) + ") is groter dan " + nr(kSlots) + ".";
    if (s > kSlots)
        return "Het aantal staven (" + nr(s) + ") is groter dan " + nr(kSlots) + ".";
    if (m.rolknoop > kSlots)
        return "De roloplegging staat op knooppunt " + nr(m.rolknoop) + "; het hoogste nummer is " + nr(kSlots) + ".";
    if (m.scharnierknoop > kSlots)
        return "De scharnieroplegging staat op knooppunt " + nr(m.scharnierknoop) + "; het hoogste nummer is " + nr(kSlots) + ".";
    m.aantalknopen = n;
    m.aantalstaven = s;
    for (int i = 1; i <= n; ++i) {
        if (!r.real(m.knoop[i].x) || !r.real(m.knoop[i].y))
            return kTeKort;
    }
    for (int i = 1; i <= s; ++i) {
        int b = 0, e = 0;
        if (!r.u16(b) || !r.u16(e))
            return kTeKort;
        if (b > kSlots || e > kSlots)
            return "Staaf " + nr(i) + " verwijst naar knooppunt " + nr(std::max(b, e)) + "; het hoogste nummer is " + nr(kSlots) + ".";
        m.staaf[i].begin = static_cast<std::uint16_t>(b);
        m.staaf[i].eind = static_cast<std::uint16_t>(e);
    }
    for (int i = 1; i <= n; ++i) {
        if (!r.real(m.last[i].h) || !r.real(m.last[i].v))
            return kTeKort;
    }
    for (int i = 1; i <= s; ++i) {
        if (!r.bytes(m.profielgegevens[i].data(), kProfielSize))
            return kTeKort;
    }
    if (!r.real(m.rolhoek) || !r.real(m.schaal))
        return kTeKort;

    // The supports move with their nodes; one left on a gap is removed and
    // the caller tells the user.
    const Knoopgaten gaten = sluitknoopgaten(m);
    // The bar range ends at the highest slot in use, so a gap inside the
    // table does not hide the bars after it.
    m.aantalstaven = 0;
    for (int i = 1; i <= kSlots; ++i) {
        if (m.staaf[i].begin != 0)
            m.aantalstaven = i;
    }
    out = m;
    if (melding)
        *melding = meldingOpleggingenWeg(gaten);
    return std::nullopt;
}

std::optional<FileError> leesfile(const std::string& path, Model& out, std::string* melding)
{
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        return "Het bestand bestaat niet.";
    if (std::filesystem::is_directory(path, ec))
        return "Dit is een map, geen bestand.";
    std::ifstream f(path, std::ios::binary);
    if (!f)
        return std::string("Het bestand kan niet worden geopend: ") + std::strerror(errno) + ".";
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (f.bad())
        return "Het bestand kan niet worden gelezen.";
    return leesbytes(bytes, out, melding);
}

std::optional<FileError> schrijfbytes(const Model& m, std::vector<std::uint8_t>& out)
{
    const char* const kTeGroot = "Een getal in het trelmon is te groot voor het bestandsformaat.";
    std::vector<std::uint8_t> b;
    const int n = m.aantalknopen;
    const int s = m.aantalstaven;
    b.reserve(static_cast<std::size_t>(20 + 24 * n + 89 * s));
    putU16(b, m.rolknoop);
    putU16(b, m.scharnierknoop);
    putU16(b, n);
    putU16(b, s);
    for (int i = 1; i <= n; ++i) {
        if (!putReal(b, m.knoop[i].x) || !putReal(b, m.knoop[i].y))
            return kTeGroot;
    }
    for (int i = 1; i <= s; ++i) {
        putU16(b, m.staaf[i].begin);
        putU16(b, m.staaf[i].eind);
    }
    for (int i = 1; i <= n; ++i) {
        if (!putReal(b, m.last[i].h) || !putReal(b, m.last[i].v))
            return kTeGroot;
    }
    for (int i = 1; i <= s; ++i)
        b.insert(b.end(), m.profielgegevens[i].begin(), m.profielgegevens[i].end());
    if (!putReal(b, m.rolhoek) || !putReal(b, m.schaal))
        return kTeGroot;
    out = std::move(b);
    return std::nullopt;
}

std::optional<FileError> schrijfveilig(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    namespace fs = std::filesystem;
    const fs::path target(path);
    fs::path tmp = target;
    tmp += ".zd-tmp";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        if (!f)
            return std::string("Het bestand kan niet worden aangemaakt: ") + std::strerror(errno) + ".";
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        f.flush();
        if (!f) {
            f.close();
            std::error_code ignore;
            fs::remove(tmp, ignore);
            return "Het bestand kan niet volledig worden geschreven (schijf vol?).";
        }
    }
    std::error_code ec;
    fs::rename(tmp, target, ec);
    if (ec) {
        std::error_code ignore;
        fs::remove(tmp, ignore);
        return "Het bestand kan niet worden vervangen: " + ec.message() + ".";
    }
    return std::nullopt;
}

std::optional<FileError> schrijffile(const std::string& path, const Model& m)
{
    std::vector<std::uint8_t> bytes;
    if (auto err = schrijfbytes(m, bytes))
        return err;
    return schrijfveilig(path, bytes);
}

} // namespace zd
