#include "app/tform1.h"
#include "desktop/opdrachtregel.h"
#include "desktop/pictogram.h"
#include "desktop/qtvertaling.h"
#include "ui/userdialogs.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace {

// A command that trips over a broken invariant reports it instead of taking
// the program (and the unsaved truss) down.
class Application : public QApplication {
public:
    using QApplication::QApplication;
    void setDialogs(zd::UserDialogs* dialogs) { dialogs_ = dialogs; }
    bool notify(QObject* receiver, QEvent* e) override
    {
        try {
            return QApplication::notify(receiver, e);
        } catch (const std::exception& ex) {
            if (dialogs_)
                dialogs_->error(QStringLiteral("Deze opdracht kon niet worden uitgevoerd:\n%1")
                                    .arg(QString::fromUtf8(ex.what())));
        }
        return false;
    }

private:
    zd::UserDialogs* dialogs_ = nullptr;
};

} // namespace

int main(int argc, char** argv)
{
    // Help and version answer before any window, so also without a display.
    const zd::Opdrachtregel vooraf = zd::leesOpdrachtregel(std::vector<std::string>(argv + 1, argv + argc));
    if (vooraf.actie == zd::Opdrachtregel::Actie::Help) {
        std::fputs(zd::gebruikstekst().c_str(), stdout);
        return 0;
    }
    if (vooraf.actie == zd::Opdrachtregel::Actie::Versie) {
        std::fputs(zd::versietekst().c_str(), stdout);
        return 0;
    }

    Application app(argc, argv);
    // Names the user's data folder, where recovery copies are kept.
    QCoreApplication::setApplicationName(QStringLiteral("zavadidar"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZD_VERSIE));
    QGuiApplication::setDesktopFileName(QStringLiteral("zavadidar"));
    QGuiApplication::setWindowIcon(zd::programmaPictogram());
    zd::laadQtVertaling(app);

    // Qt has taken its own options (-platform, -style ...) out by now.
    std::vector<std::string> args;
    for (const QString& a : QCoreApplication::arguments().mid(1))
        args.push_back(a.toStdString());
    const zd::Opdrachtregel opdracht = zd::leesOpdrachtregel(args);
    if (opdracht.actie == zd::Opdrachtregel::Actie::Fout) {
        std::fprintf(stderr, "zavadidar: %s\nMeer uitleg: zavadidar --help\n", opdracht.melding.c_str());
        return 2;
    }

    zd::QtUserDialogs dialogs;
    zd::TForm1 form(dialogs);
    dialogs.setParent(&form);
    app.setDialogs(&dialogs);
    if (!opdracht.bestand.empty())
        form.openBijStart(QFileInfo(QString::fromStdString(opdracht.bestand)).absoluteFilePath());
    // Maximised; the explicit geometry serves desktops without a window manager.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        form.setGeometry(screen->availableGeometry());
    form.showMaximized();
    const int rc = app.exec();
    app.setDialogs(nullptr);
    return rc;
}
