#pragma once
// The recovery copy of an unsaved truss, so that a crash loses at most a few
// seconds of work. Each running program keeps its own copy in the user's
// data folder: herstel-<id>.trm (the program's own file format, written
// through a temporary file), herstel-<id>.naam (the truss's file name, UTF-8)
// and herstel-<id>.lock, held while the program runs. A copy whose lock is
// free was left by a program that ended without cleaning up: that is the one
// offered at the next start.
#include "model/model.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QLockFile;
class QTimer;

namespace zd {

class Herstelkopie : public QObject {
    Q_OBJECT
public:
    struct Inhoud {
        Model model;
        QString bestandsnaam;   // empty for a truss without a name
    };
    // What to keep; nothing when there are no unsaved changes.
    using Bron = std::function<std::optional<Inhoud>()>;

    // `map` empty: QStandardPaths::AppDataLocation. `pauzeMs`: the least time
    // between two writes; the timer writes what came in between.
    explicit Herstelkopie(Bron bron, QString map = {}, int pauzeMs = 3000, QObject* parent = nullptr);
    ~Herstelkopie() override;

    void setMap(const QString& map);
    const QString& map() const { return map_; }

    // Called after every change: removes the copy when nothing is unsaved,
    // writes it when the truss differs from the copy and the pause is over.
    void wijziging();
    // The timer's check: writes any difference, whatever the pause.
    void tik();
    // Removes this program's copy (a clean exit).
    void verwijder();
    // This program's copy, empty while none is written.
    QString pad() const;

    struct Gevonden {
        Model model;
        QString bestandsnaam;
        QDateTime geschreven;
        QString pad;
    };
    // The newest readable copy left by a program that no longer runs. Copies
    // that cannot be read are removed.
    std::optional<Gevonden> zoek() const;
    // Removes a found copy once it has been restored or declined.
    static void verwijder(const Gevonden& g);

private:
    void schrijf(const Inhoud& inhoud);

    Bron bron_;
    QString map_;
    int pauzeMs_;
    QString id_;
    std::unique_ptr<QLockFile> lock_;
    std::optional<Inhoud> geschreven_;
    QElapsedTimer sindsSchrijven_;
    QTimer* timer_ = nullptr;
};

} // namespace zd
