#include "model/trussfile.h"

#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The largest file the writer makes: 100 nodes and 100 bars. A little more is
// read (bytes after the scale are ignored), nothing beyond.
constexpr std::size_t kMaxBestandsgrootte = 20 + 24 * kSlots + 89 * kSlots;
constexpr std::size_t kSpeling = 4096;

std::string kleineLetter(std::string s)
{
    if (!s.empty() && s[0] >= 'A' && s[0] <= 'Z')
        s[0] = static_cast<char>(s[0] - 'A' + 'a');
    return s;
}

// Coordinates and scale each fit the format, but their product need not: a
// length in millimetres that no 6-byte real holds could only be shown as
// "INF" in the tables and on the drawing. Neither read nor written.
std::optional<FileError> lengtefout(const Model& m)
{
    for (int i = 1; i <= m.aantalstaven; ++i) {
        if (m.staaf[i].begin != 0 && m.staaf[i].eind != 0 && !std::isfinite(staaflengte(m, i)))
            return "Staaf " + nr(i) + " is te lang: de lengte in millimeters (schaal maal lengte) is te groot "
                   "voor het bestandsformaat.";
    }
    return std::nullopt;
}

// Whether the user may replace the file: the access check for the user, and
// for the superuser (whom that check always lets through) the permission
// bits: a file without any write bit is read-only for everyone.
bool magSchrijven(const std::filesystem::path& p, const struct stat& st)
{
    if (::faccessat(AT_FDCWD, p.c_str(), W_OK, AT_EACCESS) != 0)
        return false;
    return ::geteuid() != 0 || (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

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

FileError systeemfout(int fout)
{
    switch (fout) {
    case ENOENT: return "Het bestand bestaat niet.";
    case ENOTDIR: return "Een deel van de padnaam is geen map.";
    case EACCES:
    case EPERM: return "Geen toegang: u hebt niet de rechten voor dit bestand of voor de map waarin het staat.";
    case ENAMETOOLONG: return "De bestandsnaam is te lang.";
    case ELOOP: return "De padnaam bevat te veel (of kringvormige) symbolische koppelingen.";
    case EISDIR: return "Dit is een map, geen bestand.";
    case ENOSPC: return "De schijf is vol.";
    case EDQUOT: return "Uw schijfruimte (quotum) is op.";
    case EFBIG: return "Het bestand wordt groter dan het systeem toestaat.";
    case EROFS: return "Het bestandssysteem is alleen-lezen.";
    case EIO: return "Er is een lees- of schrijffout van het apparaat opgetreden.";
    case ETXTBSY:
    case EBUSY: return "Het bestand is in gebruik.";
    case EMFILE:
    case ENFILE: return "Er zijn te veel bestanden tegelijk geopend.";
    case ENOMEM: return "Er is niet genoeg geheugen.";
    case ENXIO:
    case ENODEV: return "Het apparaat bestaat niet of is niet bereikbaar.";
    case EXDEV: return "Het bestand en zijn tijdelijke kopie staan op verschillende bestandssystemen.";
    case EINVAL: return "De bestandsnaam is ongeldig.";
    default: return "Systeemfout nummer " + std::to_string(fout) + ".";
    }
}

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
    if (auto fout = lengtefout(m))
        return fout;
    out = m;
    if (melding)
        *melding = meldingOpleggingenWeg(gaten);
    return std::nullopt;
}

std::optional<FileError> leesfile(const std::string& path, Model& out, std::string* melding)
{
    if (path.empty())
        return "Er is geen bestandsnaam opgegeven.";
    // Non-blocking, so that opening a pipe does not wait for a writer; only
    // regular files are read, and never more than a truss file can hold.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return systeemfout(errno);
    struct Sluiter {
        int fd;
        ~Sluiter() { ::close(fd); }
    } sluiter{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return systeemfout(errno);
    if (S_ISDIR(st.st_mode))
        return "Dit is een map, geen bestand.";
    if (!S_ISREG(st.st_mode))
        return "Dit is geen gewoon bestand (maar bijvoorbeeld een apparaat of een pijp) en kan dus geen trelmon zijn.";
    const std::size_t grens = kMaxBestandsgrootte + kSpeling;
    const auto teGroot = [&] {
        return "Het bestand is te groot voor een trelmonbestand (meer dan " + std::to_string(grens) + " bytes).";
    };
    if (st.st_size < 0 || static_cast<std::uintmax_t>(st.st_size) > grens)
        return teGroot();
    // One byte more than allowed tells a file that grew while being read.
    std::vector<std::uint8_t> bytes(grens + 1);
    std::size_t gelezen = 0;
    while (gelezen < bytes.size()) {
        const ssize_t r = ::read(fd, bytes.data() + gelezen, bytes.size() - gelezen);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            return systeemfout(errno);
        }
        if (r == 0)
            break;
        gelezen += static_cast<std::size_t>(r);
    }
    if (gelezen > grens)
        return teGroot();
    bytes.resize(gelezen);
    return leesbytes(bytes, out, melding);
}

std::optional<FileError> schrijfbytes(const Model& m, std::vector<std::uint8_t>& out)
{
    const char* const kTeGroot = "Een getal in het trelmon is te groot voor het bestandsformaat.";
    if (auto fout = lengtefout(m))
        return fout;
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
    if (path.empty())
        return "Er is geen bestandsnaam opgegeven.";
    // A link is saved through: the file it points to gets the new contents
    // and the link stays a link.
    fs::path target(path);
    for (int sprongen = 0;; ++sprongen) {
        struct stat ls {};
        if (::lstat(target.c_str(), &ls) != 0 || !S_ISLNK(ls.st_mode))
            break;
        if (sprongen == 40)
            return systeemfout(ELOOP);
        std::error_code ec;
        const fs::path naar = fs::read_symlink(target, ec);
        if (ec)
            return systeemfout(ec.value());
        target = naar.is_absolute() ? naar : target.parent_path() / naar;
    }

    struct stat oud {};
    const bool bestaat = ::stat(target.c_str(), &oud) == 0;
    if (!bestaat && errno != ENOENT)
        return systeemfout(errno);
    if (bestaat) {
        if (S_ISDIR(oud.st_mode))
            return "Dit is een map, geen bestand.";
        if (!S_ISREG(oud.st_mode))
            return "Dit is geen gewoon bestand (maar bijvoorbeeld een apparaat of een pijp); er wordt niets in geschreven.";
        if (!magSchrijven(target, oud))
            return "U hebt geen schrijfrechten voor dit bestand (het is alleen-lezen): het is niet overschreven.";
    }

    // A name of its own beside the target: short, so that any name the
    // target may have still leaves room, and created fresh, so that no file
    // already there (whatever its name) is touched. Then given the old file's
    // permissions before anything is written.
    static std::atomic<unsigned> volgnummer{0};
    fs::path tmp;
    int fd = -1;
    for (int poging = 0; fd < 0; ++poging) {
        tmp = target.parent_path() /
              (".zd-" + std::to_string(::getpid()) + "-" + std::to_string(volgnummer++) + ".zd-tmp");
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0 && (errno != EEXIST || poging == 100))
            return "Het bestand kan niet worden aangemaakt: " + kleineLetter(systeemfout(errno));
    }
    const auto mislukt = [&](int fout, const char* wat) -> FileError {
        ::close(fd);
        ::unlink(tmp.c_str());
        return std::string(wat) + kleineLetter(systeemfout(fout));
    };
    if (bestaat) {
        if (::fchmod(fd, oud.st_mode & 07777) != 0)
            return mislukt(errno, "De rechten van het bestand kunnen niet worden behouden: ");
        // Keeps owner and group where the system allows it (a file saved by
        // its owner already has them).
        if (::fchown(fd, oud.st_uid, oud.st_gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), oud.st_gid) != 0) {
            // Owned by the saving user from now on; the contents are saved all the same.
        }
    }
    std::size_t geschreven = 0;
    while (geschreven < bytes.size()) {
        const ssize_t w = ::write(fd, bytes.data() + geschreven, bytes.size() - geschreven);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            return mislukt(errno, "Het bestand kan niet volledig worden geschreven: ");
        }
        geschreven += static_cast<std::size_t>(w);
    }
    // On disk before the old file is replaced, so that a crash leaves one of
    // the two complete.
    if (::fsync(fd) != 0)
        return mislukt(errno, "Het bestand kan niet volledig worden geschreven: ");
    if (::close(fd) != 0) {
        const int fout = errno;
        ::unlink(tmp.c_str());
        return "Het bestand kan niet volledig worden geschreven: " + kleineLetter(systeemfout(fout));
    }
    if (::rename(tmp.c_str(), target.c_str()) != 0) {
        const int fout = errno;
        ::unlink(tmp.c_str());
        return "Het bestand kan niet worden vervangen: " + kleineLetter(systeemfout(fout));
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
