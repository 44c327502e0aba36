#pragma once
// A main window in an empty working directory of its own, answering through
// scripted dialogs, with a drawing of 800 x 500 pixels (tekenhoogte 499).
#include "app/paintbox.h"
#include "app/tform1.h"
#include "support/scripteddialogs.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace zd::test {

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        oldCwd = QDir::currentPath();
        QDir::setCurrent(dir.path());
    }
    void TearDown() override
    {
        form.reset();
        QDir::setCurrent(oldCwd);
    }
    // Creates the window, shows it and runs the first activation (title
    // screen, example truss, or the file given as if on the command line).
    TForm1& start(bool tonen = true, const QString& startbestand = {})
    {
        form = std::make_unique<TForm1>(ui);
        form->setProgramDataDir(dir.filePath("programma"));
        form->setHerstelmap(herstelmap());
        form->setWindowState(Qt::WindowNoState);
        form->PaintBox1->setFixedSize(800, 500);
        if (!startbestand.isEmpty())
            form->openBijStart(startbestand);
        if (tonen)
            form->show();
        form->FormActivate();
        return *form;
    }
    QString herstelmap() const { return dir.filePath("herstel"); }
    Model& m() { return form->model(); }
    ViewState& v() { return form->view(); }
    int berichten() const { return int(ui.of(Asked::Warning).size() + ui.of(Asked::Information).size()); }
    void klik(int X, int Y, Qt::KeyboardModifiers mods = Qt::NoModifier, Qt::MouseButton b = Qt::LeftButton)
    {
        form->PaintBox1MouseDown(b, mods, b, X, Y);
        form->PaintBox1MouseUp(b, mods, Qt::NoButton, X, Y);
    }
    void sleep(Qt::MouseButton b, Qt::KeyboardModifiers mods, QPoint van, QPoint naar)
    {
        form->PaintBox1MouseDown(b, mods, b, van.x(), van.y());
        form->PaintBox1MouseMove(mods, b, naar.x(), naar.y());
        form->PaintBox1MouseUp(b, mods, Qt::NoButton, naar.x(), naar.y());
    }

    QTemporaryDir dir;
    QString oldCwd;
    ScriptedDialogs ui;
    std::unique_ptr<TForm1> form;
};

} // namespace zd::test
