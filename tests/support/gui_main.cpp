// main() of the widget tests: one QApplication for the whole program, C locale
// pinned so that numbers are written with a decimal point, and a data folder
// and settings (the recent files) of the run's own instead of the user's.
#include <QApplication>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // The user's data folder (recovery copies) is never touched by a test.
    QTemporaryDir gegevens;
    qputenv("XDG_DATA_HOME", gegevens.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QLocale::setDefault(QLocale::c());
    QTemporaryDir instellingen;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, instellingen.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, instellingen.path());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
