#include "app/tform1.h"
#include "ui/userdialogs.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <cstdio>
#include <exception>

namespace {

// A command that trips over a broken invariant reports it instead of taking
// the program (and the unsaved truss) down.
class Application : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* e) override
    {
        try {
            return QApplication::notify(receiver, e);
        } catch (const std::exception& ex) {
            QMessageBox::critical(nullptr, QStringLiteral("Fout"),
                                  QStringLiteral("Deze opdracht kon niet worden uitgevoerd:\n%1")
                                      .arg(QString::fromUtf8(ex.what())));
        }
        return false;
    }
};

} // namespace

int main(int argc, char** argv)
{
    Application app(argc, argv);
    // Names the user's data folder, where recovery copies are kept.
    QCoreApplication::setApplicationName(QStringLiteral("zavadidar"));
    zd::QtUserDialogs dialogs;
    zd::TForm1 form(dialogs);
    dialogs.setParent(&form);
    // Maximised; the explicit geometry serves desktops without a window manager.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        form.setGeometry(screen->availableGeometry());
    form.showMaximized();
    return app.exec();
}
