#include "recovery/herstelkopie.h"

#include "model/history.h"
#include "model/trussfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <vector>

namespace zd {

namespace {

const QString kVoorvoegsel = QStringLiteral("herstel-");

QString zonderTrm(const QString& pad)
{
    return pad.left(pad.size() - 4);
}

bool zelfde(const Herstelkopie::Inhoud& a, const Herstelkopie::Inhoud& b)
{
    return a.bestandsnaam == b.bestandsnaam && sameTruss(a.model, b.model);
}

} // namespace

Herstelkopie::Herstelkopie(Bron bron, QString map, int pauzeMs, QObject* parent)
    : QObject(parent), bron_(std::move(bron)), map_(std::move(map)), pauzeMs_(pauzeMs)
{
    if (map_.isEmpty())
        map_ = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Unique even when a crashed program's number comes round again, and
    // for two copies made in one millisecond by one program.
    static int volgnummer = 0;
    id_ = QStringLiteral("%1-%2-%3")
              .arg(QCoreApplication::applicationPid())
              .arg(QDateTime::currentMSecsSinceEpoch())
              .arg(++volgnummer);
    timer_ = new QTimer(this);
    timer_->setInterval(std::max(pauzeMs_, 500));
    connect(timer_, &QTimer::timeout, this, &Herstelkopie::tik);
    timer_->start();
}

// The copy stays: a program that ends without the user's decision (not by
// closing the window) leaves it for the next start. The lock goes with lock_.
Herstelkopie::~Herstelkopie() = default;

void Herstelkopie::setMap(const QString& map)
{
    verwijder();
    map_ = map;
}

QString Herstelkopie::pad() const
{
    return QDir(map_).filePath(kVoorvoegsel + id_ + QStringLiteral(".trm"));
}

void Herstelkopie::wijziging()
{
    const std::optional<Inhoud> inhoud = bron_ ? bron_() : std::nullopt;
    if (!inhoud) {
        verwijder();
        return;
    }
    if (geschreven_ && zelfde(*geschreven_, *inhoud))
        return;
    if (!sindsSchrijven_.isValid() || sindsSchrijven_.elapsed() >= pauzeMs_)
        schrijf(*inhoud);
}

void Herstelkopie::tik()
{
    const std::optional<Inhoud> inhoud = bron_ ? bron_() : std::nullopt;
    if (!inhoud) {
        if (geschreven_)
            verwijder();
        return;
    }
    if (!geschreven_ || !zelfde(*geschreven_, *inhoud))
        schrijf(*inhoud);
}

void Herstelkopie::schrijf(const Inhoud& inhoud)
{
    sindsSchrijven_.restart();
    if (!QDir().mkpath(map_))
        return;
    const QString trm = pad();
    const QString basis = zonderTrm(trm);
    if (!lock_) {
        lock_ = std::make_unique<QLockFile>(basis + QStringLiteral(".lock"));
        lock_->setStaleLockTime(0);
        lock_->tryLock(0);
    }
    const QByteArray naam = inhoud.bestandsnaam.toUtf8();
    // Without the copy there is nothing to offer; a failure is tried again
    // at the next change or tick.
    if (schrijfveilig((basis + QStringLiteral(".naam")).toStdString(), std::vector<std::uint8_t>(naam.begin(), naam.end()))
        || schrijffile(trm.toStdString(), inhoud.model))
        return;
    geschreven_ = inhoud;
}

void Herstelkopie::verwijder()
{
    const QString trm = pad();
    QFile::remove(trm);
    QFile::remove(zonderTrm(trm) + QStringLiteral(".naam"));
    lock_.reset();
    geschreven_.reset();
}

std::optional<Herstelkopie::Gevonden> Herstelkopie::zoek() const
{
    const QString eigen = pad();
    const QFileInfoList kopieen = QDir(map_).entryInfoList({kVoorvoegsel + QStringLiteral("*.trm")}, QDir::Files,
                                                           QDir::Time);
    for (const QFileInfo& f : kopieen) {
        const QString trm = f.absoluteFilePath();
        if (trm == QFileInfo(eigen).absoluteFilePath())
            continue;
        const QString basis = zonderTrm(trm);
        // A held lock belongs to a program still running: its copy is its own.
        QLockFile lock(basis + QStringLiteral(".lock"));
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0))
            continue;
        Gevonden g;
        g.pad = trm;
        g.geschreven = f.lastModified();
        if (leesfile(trm.toStdString(), g.model)) {
            verwijder(g);
            continue;
        }
        QFile naam(basis + QStringLiteral(".naam"));
        if (naam.open(QIODevice::ReadOnly))
            g.bestandsnaam = QString::fromUtf8(naam.readAll());
        return g;
    }
    return std::nullopt;
}

void Herstelkopie::verwijder(const Gevonden& g)
{
    QFile::remove(g.pad);
    QFile::remove(zonderTrm(g.pad) + QStringLiteral(".naam"));
}

} // namespace zd
